/*
 * Turns curve parameters, given in full or by a named curve's id, into an ECDomain with its own
 * copies of the byte strings, and gives it a multiply function when the field is prime.
 */
#include "crypto/math/ECDomain.h"

#include "crypto/core/InfoDescriptor.h"
#include "crypto/core/Operation.h"

namespace crypto {
namespace {

void ECBindPrimeMethods(ECDomain& domain) {
    domain.multiply = ECMultiplyPoint;
}

CryptoStatus ECParamsStore(ResourceList& resources, InfoValue& value) {
    const auto* parameter = std::get_if<const ECDomainParameters*>(&value);
    if (!parameter || !*parameter) return CryptoStatus::BadInfoParameter;
    const ECDomainParameters& given = **parameter;
    auto* domain = resources.Make<ECDomain>();
    if (!domain) return CryptoStatus::OutOfMemory;

    const ECDomainParameters* named = ECNamedCurveLookup(given.curve);
    // The id must be saved here: the named record copied below has the kind of field in `curve`,
    // which the prime-field test then reads.
    if (named) domain->curveId = given.curve;
    ECDomainParameters& kept = domain->parameters;
    kept = named ? *named : given;
    for (ByteView* item : {&kept.field, &kept.a, &kept.b, &kept.basePoint, &kept.order, &kept.cofactor})
        CRYPTO_TRY(resources.TrackCopy(*item));
    if (kept.curve == kPrimeField) ECBindPrimeMethods(*domain);

    // Replaced only once every step has succeeded; a failure leaves the caller's pointer in place.
    value = domain;
    return CryptoStatus::Ok;
}

// The object only holds parameters: its operation belongs to no family, so it refuses every call.
Owned<OperationObject> ECParamsBuild(const InfoValue&) {
    return MakeOwned<OperationObject>();
}

}  // namespace

constinit const InfoDescriptor AlgInfoECParameters{.store = ECParamsStore, .build = ECParamsBuild};

}  // namespace crypto

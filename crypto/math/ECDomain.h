#pragma once

#include "crypto/math/ECMultiply.h"
#include "crypto/math/ECParameters.h"

namespace crypto {

// The value of an object bound to AlgInfoECParameters. It and its bytes last as long as the object.
class ECDomain {
public:
    static constexpr uint32_t kExplicitCurve = 12203;

    ECDomainParameters parameters;                  // in full, also for a named curve
    decltype(&ECMultiplyPoint) multiply = nullptr;  // null unless the field is prime
    uint32_t curveId = kExplicitCurve;
};

}  // namespace crypto

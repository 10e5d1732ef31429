/*
 * Turns the result of an algorithm into the status that a public call returns. The two
 * enumerations are numbered independently, so a cast would give a wrong value and the pairs are
 * spelled out: BadData, for instance, goes from 5 to 524. No state is kept between calls.
 */
#include "crypto/Status.h"

namespace crypto {

CryptoStatus MethodStatusToCryptoStatus(MethodStatus status) {
    switch (status) {
        case MethodStatus::Ok: return CryptoStatus::Ok;
        case MethodStatus::Cancelled: return CryptoStatus::Cancelled;
        case MethodStatus::Reserved3: return CryptoStatus::Reserved521;
        case MethodStatus::Reserved4: return CryptoStatus::Reserved522;
        case MethodStatus::BadData: return CryptoStatus::BadData;
        case MethodStatus::BadLength: return CryptoStatus::BadLength;
        case MethodStatus::ModulusTooLong: return CryptoStatus::ModulusTooLong;
        case MethodStatus::NotSupported: return CryptoStatus::NotSupported;
        case MethodStatus::OutputTooSmall: return CryptoStatus::OutputTooSmall;
        case MethodStatus::NotReady: return CryptoStatus::MethodNotReady;
        case MethodStatus::BadKeyLength: return CryptoStatus::BadKeyLength;
        case MethodStatus::WrongKeyForm: return CryptoStatus::WrongKeyForm;
        case MethodStatus::BadParameter: return CryptoStatus::BadInfoParameter;
        case MethodStatus::OutOfMemory: return CryptoStatus::OutOfMemory;
        case MethodStatus::BadPublicExponent: return CryptoStatus::BadPublicExponent;
        case MethodStatus::Fatal: return CryptoStatus::MethodFatal;
        case MethodStatus::Reserved19: return CryptoStatus::Reserved550;
        case MethodStatus::Reserved20: return CryptoStatus::Reserved551;
        // MethodStatus::Failed has no case of its own and lands here, as does NoMoreShares. A new
        // MethodStatus value is also reported as Failed until it gets a case above.
        default: return CryptoStatus::Failed;
    }
}

}  // namespace crypto

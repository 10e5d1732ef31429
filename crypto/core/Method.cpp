#include "crypto/core/Method.h"

namespace crypto {
namespace {

bool EndsSearch(CryptoStatus status) {
    return status == CryptoStatus::OutOfMemory || status == CryptoStatus::MethodFatal ||
           status == CryptoStatus::Cancelled;
}

}  // namespace

void ContextBlock::Release() {
    if (!m_context) return;
    std::exchange(m_context, nullptr)->~MethodContext();
    CryptoWipe(m_memory.data(), m_memory.size());
}

CryptoStatus RunMethodChooser(ContextBlock& context, const InfoDescriptor& kind, const InfoValue& parameter,
                              const InitRequest& request, bool holdBackLastBlock) {
    const auto start = [&](const AlgorithmMethod& method) {
        InfoValue key;
        if (method.keyForm) CRYPTO_TRY(GetKeyInfo(request.key, *method.keyForm, key));
        return MethodStatusToCryptoStatus(method.start(context, {key, parameter, holdBackLastBlock}));
    };

    CryptoStatus result = CryptoStatus::NoMatchingMethod;
    for (const AlgorithmMethod* method : request.methods) {
        if (method->kind != &kind || method->direction != request.direction) continue;
        result = start(*method);
        if (result == CryptoStatus::Ok) return result;
        if (EndsSearch(result)) break;
    }
    context.Release();
    return result;
}

}  // namespace crypto

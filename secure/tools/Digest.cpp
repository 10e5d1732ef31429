#include "secure/tools/Digest.h"

namespace SCE {

using namespace crypto;

Digest::Digest(const InfoDescriptor& type) : m_size(SizeOf(type)) {
    Check(MakeAlgorithm(type, {}, m_object));
    Check(CryptoDigestInit(m_object.get(), nullptr, DigestMethodList));
}

size_t Digest::SizeOf(const InfoDescriptor& type) {
    if (&type == &AlgInfoMD5) return 16;
    if (&type == &AlgInfoSHA1) return 20;
    return &type == &AlgInfoSHA256 ? 32 : 0;
}

std::optional<Buffer> Digest::Compute(const InfoDescriptor& type, ByteView bytes) {
    Digest digest(type);
    digest.Update(bytes);
    return digest.Final();
}

void Digest::Update(ByteView bytes) {
    if (!bytes.empty()) Check(CryptoDigestUpdate(m_object.get(), bytes));
}

std::optional<Buffer> Digest::Final() {
    Buffer result(m_size);
    size_t written = 0;
    if (CryptoDigestFinal(m_object.get(), result, &written) != CryptoStatus::Ok) return std::nullopt;
    return result;
}

void Digest::Check(CryptoStatus status) {
    if (status != CryptoStatus::Ok) m_object.reset();
}

}  // namespace SCE

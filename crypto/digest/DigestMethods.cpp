// The three digests as info types and methods.
#include "crypto/core/Methods.h"
#include "crypto/core/Operation.h"
#include "crypto/digest/Md5.h"
#include "crypto/digest/Sha1.h"
#include "crypto/digest/Sha256.h"

namespace crypto {
namespace {

template <typename Hash>
class HashContext final : public DigestContext {
public:
    void Update(ByteView input) override { m_hash.Update(input); }

    MethodStatus Final(ByteSpan output, size_t& written) override {
        const bool fits = output.size() >= Hash::kDigestSize;
        // Of the three, only MD5 tells a caller whose buffer is too small how much it needs.
        if (fits || std::is_same_v<Hash, Md5>) written = Hash::kDigestSize;
        if (!fits) return MethodStatus::OutputTooSmall;
        m_hash.Final(output.first<Hash::kDigestSize>());
        return MethodStatus::Ok;
    }

    ByteSpan RawState() override { return m_hash.RawState(); }

private:
    Hash m_hash;
};

template <typename Hash>
MethodStatus Start(ContextBlock& context, const MethodArguments&) {
    return context.Start<HashContext<Hash>>();
}

template <const InfoDescriptor& Kind>
Owned<OperationObject> Build(const InfoValue& stored) {
    return MakeOwned<DigestOperation>(Family::Digest, Kind, stored);
}

}  // namespace

constinit const InfoDescriptor AlgInfoMD5{.build = Build<AlgInfoMD5>};
constinit const InfoDescriptor AlgInfoSHA1{.build = Build<AlgInfoSHA1>};
constinit const InfoDescriptor AlgInfoSHA256{.build = Build<AlgInfoSHA256>};

constinit const AlgorithmMethod kMd5Method{&AlgInfoMD5, Direction::Backward, nullptr, Start<Md5>};
constinit const AlgorithmMethod kSha1Method{&AlgInfoSHA1, Direction::Backward, nullptr, Start<Sha1>};
constinit const AlgorithmMethod kSha256Method{&AlgInfoSHA256, Direction::Backward, nullptr, Start<Sha256>};

}  // namespace crypto

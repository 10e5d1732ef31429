#include "secure/SecureContentEngine.h"

#include <fstream>

#include "secure/workers/CngWorkers.h"
#include "standin/windows/BCrypt.h"
#include "standin/windows/Files.h"
#include "tests/fixtures/HostTest.h"
#include "tests/fixtures/ProductFile.h"
#include "tests/fixtures/Reference.h"

namespace SCE {
namespace {

using crypto::Bytes;
using crypto::Join;
using crypto::Text;
using crypto::TextBytes;
using crypto::ToBytes;
using reference::AesCbc;
using reference::AesGcm;
using reference::Base64;
using reference::Hash;
using enum BytesProperty;
using enum EngineVariant;

using Result = std::variant<Status, Bytes>;

const Bytes kPlain = Text("Pay the bearer on demand");
const Bytes kSha1 = Hash(nettle_sha1, kPlain);
const Bytes kSha256 = Hash(nettle_sha256, kPlain);
// A leading zero must not make a key or an IV count as absent.
const Bytes kMaterial = crypto::Hex("00 01 02 03 04 05 06 07 08 09");
const Bytes kShortIV = crypto::Hex("00 11 22 33 44 55 66 77");
const Bytes kIV = Join({kShortIV, Bytes(8, 0xBB)});
const Bytes kKey16 = Join({kMaterial, Bytes(6, 0xAA)});
const Bytes kKey32 = Join({kMaterial, Bytes(22, 0xAA)});
const Bytes kNonce(12, 7);

// Version 1 of scheme 0xCABEEFnn, then the parts, each in base64.
Bytes Envelope(uint8_t scheme, const Bytes& block, const Bytes& payload) {
    return Join({Base64(Bytes{1, 0, scheme, 0xEF, 0xBE, 0xCA}), Base64(block), Base64(payload)});
}

Bytes AesEnvelope(uint8_t scheme, const Bytes& key, const Bytes& digest) {
    return Envelope(scheme, AesCbc(key, kIV, digest), scheme % 2 == 1 ? AesCbc(key, kIV, kPlain) : kPlain);
}

SecureProperty Bag(uint32_t scheme, EngineVariant variant = Default) {
    SecureProperty bag(scheme, 1);
    bag.variant = variant;
    bag.SetProperty(IV, kShortIV);
    bag.SetProperty(KeyMaterial, kMaterial);
    const auto publicShares = product_file::Split(kRsa1024.publicKey);
    const auto privateShares = product_file::Split(kRsa1024.privateKey);
    for (uint32_t i = 0; i < 3; ++i) {
        bag.SetProperty(BytesProperty{3 + i}, publicShares[i]);
        bag.SetProperty(BytesProperty{6 + i}, privateShares[i]);
    }
    return bag;
}

SecureProperty With(SecureProperty bag, BytesProperty id, ByteView bytes) {
    bag.SetProperty(id, bytes);
    return bag;
}

Result Open(SecureProperty bag, ByteView data, const char* keyFile = nullptr) {
    Buffer plaintext(TextBytes("untouched"));
    const Status status = SecureContentEngine::DecryptWithEngine(bag, data, plaintext, keyFile);
    if (status == Status::Ok) return ToBytes(plaintext);
    EXPECT_EQ(ToBytes(plaintext), Text("untouched"));
    return status;
}

Result Seal(ISecureObject& engine, ByteView plaintext = kPlain) {
    Buffer data;
    CRYPTO_TRY(engine.EncryptBytes(plaintext, data, nullptr));
    return ToBytes(data);
}

Result Seal(SecureProperty bag, ByteView plaintext = kPlain) {
    return Seal(*SecureContentEngine::CreateEngine(bag, {}), plaintext);
}

class SecureContentTest : public HostTest {
protected:
    ~SecureContentTest() override { EXPECT_EQ(world.Get<standin::Cng>().openHandles, 0); }

    const reference::Rsa rsa{kRsa1024};
};

TEST_F(SecureContentTest, EverySchemeOpensWhatNettleMade) {
    const Bytes key24(24, 9);
    const struct {
        uint32_t scheme;
        EngineVariant variant;
        Bytes data;
    } cases[] = {
        {0xCABEEF01, Default, Envelope(0x01, rsa.Pkcs1Sign(kSha1), kPlain)},
        {0xCABEEF02, Default, Envelope(0x02, rsa.OaepEncrypt(kSha1), kPlain)},
        {0xCABEEF03, Default, Envelope(0x03, rsa.OaepEncrypt(kSha1), rsa.OaepEncrypt(kPlain))},
        {0xCABEEF04, Default, Envelope(0x04, rsa.Pkcs1Sign(kSha1), rsa.Pkcs1Sign(kPlain))},
        {0xCABEEF05, Default, Base64(rsa.Pkcs1Sign(kPlain))},
        {0xCABEEF21, CngGcm, Envelope(0x21, AesGcm(kKey32, kNonce, kSha256), AesGcm(kKey32, kNonce, kPlain))},
        {0xCABEEF40, Default,
         Envelope(0x40, rsa.OaepEncrypt(Join({kSha1, Bytes(16, 3), Bytes(16, 4)})),
                  AesCbc(Bytes(16, 3), Bytes(16, 4), kPlain))},
        {0xCABEEF40, CngCbc,
         Envelope(0x40, rsa.OaepEncrypt(Join({kSha256, Bytes(32, 3), Bytes(16, 4)})),
                  AesCbc(Bytes(32, 3), Bytes(16, 4), kPlain))},
        {0xCACAFE60, Default, rsa.OaepEncrypt(kPlain)},
        {0xCACAFE80, Default,
         Join({Base64(rsa.Pkcs1Sign(Join({kSha1, key24}))), Base64(AesCbc(key24, kIV, kPlain))})},
        {0xCACAFE80, Aes256,
         Join({Base64(rsa.Pkcs1Sign(Join({kSha256, kKey32}))), Base64(AesCbc(kKey32, kIV, kPlain))})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Open(Bag(c.scheme, c.variant), c.data), Result(kPlain)) << "case " << &c - cases;
}

// Both providers match the same bytes, so each opens what the other seals.
TEST_F(SecureContentTest, TheSchemesWithoutChanceSealAndOpenExactlyWhatNettleMakes) {
    const Bytes salted = Join({kMaterial, Text("ZQPEX/v1")});
    const Bytes derived24 = Join({Hash(nettle_sha1, salted), Text("fill")});
    const struct {
        uint32_t scheme;
        EngineVariant variant;
        Bytes data;
    } cases[] = {
        {0xCABEEF20, Default, AesEnvelope(0x20, kKey16, kSha1)},
        {0xCABEEF21, Default, AesEnvelope(0x21, kKey16, kSha1)},
        {0xCABEEF21, Aes256, AesEnvelope(0x21, kKey32, kSha256)},
        {0xCABEEF21, CngCbc, AesEnvelope(0x21, kKey32, kSha256)},
        {0xCABEEF22, Default, AesEnvelope(0x22, derived24, kSha1)},
        {0xCABEEF23, Default, AesEnvelope(0x23, derived24, kSha1)},
        {0xCABEEF23, CngCbc, AesEnvelope(0x23, Hash(nettle_sha256, salted), kSha256)},
        {0xCACAFE40, Default, AesCbc(kKey16, kIV, kPlain)},
        {0xCACAFE02, Default, Base64(kPlain)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Seal(Bag(c.scheme, c.variant)), Result(c.data)) << "case " << &c - cases;
        EXPECT_EQ(Open(Bag(c.scheme, c.variant), c.data), Result(kPlain)) << "case " << &c - cases;
    }
    for (const auto& [given, used] : {std::pair<size_t, size_t>{20, 24}, {28, 32}, {40, 32}}) {
        Bytes key(given, 5);
        const Result sealed = Seal(With(Bag(0xCACAFE40), KeyMaterial, key));
        key.resize(used, 0xAA);
        EXPECT_EQ(sealed, Result(AesCbc(key, kIV, kPlain))) << given;
    }
    EXPECT_EQ(Seal(Bag(0xCACAFE02), Text("f")), Result(Text("Zg==")));
}

TEST_F(SecureContentTest, SealingDrawsAFreshKeyThatTravelsInTheRsaBlock) {
    for (const EngineVariant variant : {Default, Aes256, CngCbc, CngGcm}) {
        const auto seal = [&] {
            SecureProperty bag(0xCABEEF40, 1);
            bag.variant = variant;
            const auto engine = SecureContentEngine::CreateEngine(bag, {});
            engine->SetPointerProperty(PointerProperty::RsaPadding, crypto::AlgInfoRSAOAEPPublic);
            engine->SetBytesProperty(KeyBlob, TextBytes(kRsa1024.publicKey));
            return std::get<Bytes>(Seal(*engine));
        };
        const Bytes data = seal();
        EXPECT_EQ(Open(Bag(kSchemeInData, variant), data), Result(kPlain));
        EXPECT_NE(ToBytes(ByteView(data).subspan(8 + 172)), ToBytes(ByteView(seal()).subspan(8 + 172)));
    }
}

TEST_F(SecureContentTest, EachKindOfDamageHasItsStatus) {
    const Bytes good = AesEnvelope(0x21, kKey16, kSha1);
    const auto keyBlock = [&](size_t size) {
        return Join({Base64(rsa.Pkcs1Sign(Bytes(size, 1))), Text("AAAA")});
    };
    struct {
        SecureProperty bag;
        Bytes data;
        Status status;
    } cases[] = {
        {Bag(0xCABEEF06), good, Status::NoEngine},
        {Bag(kSchemeInData), {}, Status::NoEngine},
        {Bag(kSchemeInData), {1, 0, 0x21}, Status::NoEngine},
        {SecureProperty(kSchemeInData, 2), good, Status::WrongVersion},
        {Bag(0xCABEEF23), good, Status::WrongVersion},
        {Bag(0xCABEEF21), {}, Status::TooShort},
        {Bag(0xCABEEF21), ToBytes(ByteView(good).first(8 + 44)), Status::TooShort},
        {Bag(0xCABEEF21), ToBytes(ByteView(good).first(good.size() - 1)), Status::DecodeFailed},
        {Bag(0xCABEEF21), ToBytes(ByteView(good).first(good.size() - 4)), Status::DecryptFailed},
        {Bag(0xCABEEF20), AesEnvelope(0x20, kKey16, Hash(nettle_sha1, Text("other"))),
         Status::DigestMismatch},
        {With(Bag(0xCABEEF21), KeyMaterial, Text("wrong")), good, Status::DecryptFailed},
        {With(Bag(0xCABEEF21), KeyMaterial, {}), good, Status::NoKey},
        {With(Bag(0xCABEEF21), IV, {}), good, Status::NoKey},
        {With(Bag(0xCACAFE60), PrivateShare2, {}), Bytes(128), Status::NoKey},
        {With(Bag(0xCACAFE60), PrivateShare3, Bytes(5, 1)), Bytes(128), Status::NoKey},
        {Bag(0xCACAFE60), Bytes(128), Status::DecryptFailed},
        {Bag(0xCACAFE80), keyBlock(20), Status::TooShort},
        {Bag(0xCACAFE80, Aes256), keyBlock(21), Status::SplitFailed},
        {Bag(0xCACAFE80, Aes256), keyBlock(32), Status::SplitFailed},
        {Bag(0xCACAFE80, CngCbc), keyBlock(32 + 24), Status::TooShort},
        {Bag(0xCABEEF40), Envelope(0x40, rsa.OaepEncrypt(Bytes(20 + 16 + 15)), kPlain), Status::TooShort},
        {Bag(0xCACAFE40), {}, Status::DecryptFailed},
        {Bag(0xCACAFE40, CngCbc), {}, Status::DecryptFailed},
        {Bag(0xCACAFE60), {}, Status::DecryptFailed},
        {Bag(0xCABEEF05), {}, Status::DecodeFailed},
        {Bag(0xCACAFE02), Text("not base64!"), Status::EncodeFailed},
    };
    for (auto& c : cases)
        EXPECT_EQ(Open(std::move(c.bag), c.data), Result(c.status)) << "case " << &c - cases;

    EXPECT_EQ(Seal(Bag(0xCABEEF05), Bytes(117)).index(), 1U);
    EXPECT_EQ(Seal(Bag(0xCABEEF05), Bytes(118)), Result(Status::TooLongForBlock));
    EXPECT_EQ(Seal(Bag(0xCABEEF03), Bytes(87)), Result(Status::TooLongForBlock));
}

TEST_F(SecureContentTest, ALargerKeyComesFromABlobOrAFile) {
    const Bytes data = Envelope(0x01, reference::Rsa(kRsa2048).Pkcs1Sign(kSha1), kPlain);
    const auto bag = [] {
        SecureProperty larger = With(Bag(0xCABEEF01), PublicShare2, {});
        larger.modulusBits = 2048;
        return larger;
    };
    EXPECT_EQ(Open(With(bag(), KeyBlob, TextBytes(kRsa2048.publicKey)), data), Result(kPlain));

    const std::string path = world.Get<standin::TempFolder>().Path() + "key.txt";
    EXPECT_EQ(Open(bag(), data, path.c_str()), Result(Status::NoKey));
    std::ofstream(path) << kRsa2048.publicKey << "\r\n";
    EXPECT_EQ(Open(With(bag(), PublicShare1, {}), data, path.c_str()), Result(kPlain));
}

TEST_F(SecureContentTest, TheTextIsTerminatedAndTheBagKeepsOnlyTheSchemeItFound) {
    SecureProperty bag = Bag(kSchemeInData);
    Buffer text;
    ASSERT_EQ(SecureContentEngine::DecryptToText(bag, AesEnvelope(0x21, kKey16, kSha1), text), Status::Ok);
    EXPECT_EQ(ToBytes(text), Join({kPlain, Bytes{0}}));
    EXPECT_EQ(bag.schemeId, 0xCABEEF21);
    EXPECT_TRUE(bag.GetProperty(KeyMaterial).empty() && bag.GetProperty(PrivateShare3).empty());

    text.SetSize(1);
    text.Wipe();
    EXPECT_EQ(ToBytes({text.Data(), kPlain.size()}), Bytes(kPlain.size(), 0xFF));
}

TEST_F(SecureContentTest, GcmNeedsNoIVAndNoticesAnyChange) {
    const Bytes sealed = std::get<Bytes>(Seal(Bag(0xCACAFE40, CngGcm)));
    EXPECT_EQ(sealed, AesGcm(kKey32, ByteView(sealed).subspan(16, 12), kPlain));
    EXPECT_NE(Seal(Bag(0xCACAFE40, CngGcm)), Result(sealed));
    EXPECT_EQ(Open(With(Bag(0xCACAFE40, CngGcm), IV, {}), sealed), Result(kPlain));

    for (size_t i = 0; i < sealed.size(); ++i) {
        Bytes changed = sealed;
        ++changed[i];
        CNGGCMDecrypt worker(kKey32);
        EXPECT_FALSE(worker.ProcessBuffer(changed));
        EXPECT_FALSE(worker.ProcessBuffer(sealed));
        EXPECT_EQ(worker.GetLastError(), Status::CngTagMismatch);
    }
    CNGGCMDecrypt worker(kKey32);
    EXPECT_FALSE(worker.ProcessBuffer(ByteView(sealed).first(28)));
    EXPECT_EQ(worker.GetLastError(), Status::CngGcmInputTooShort);
}

TEST_F(SecureContentTest, EachFailingCngCallHasItsStatus) {
    const Status inOrder[] = {Status::CngOpenFailed,        Status::CngObjectLengthFailed,
                              Status::CngBlockLengthFailed, Status::CngChainingModeFailed,
                              Status::CngKeyFailed,         Status::EncryptFailed,
                              Status::CngEncryptSizeFailed, Status::EncryptFailed};
    const Bytes sealed = AesGcm(kKey32, kNonce, kPlain);
    for (int call = 1; call <= 8; ++call) {
        faults.FailNth(call);
        EXPECT_EQ(Seal(Bag(0xCACAFE40, CngGcm)), Result(inOrder[call - 1])) << faults.Struck();
        faults.FailNth(std::min(call, 7));  // opening draws no nonce
        EXPECT_EQ(Open(Bag(0xCACAFE40, CngGcm), sealed), Result(Status::DecryptFailed)) << faults.Struck();
    }
    faults.Throw("BCryptEncrypt");
    EXPECT_EQ(Seal(Bag(0xCACAFE40, CngCbc)), Result(Status::CngEncryptThrew));
    faults.Throw("BCryptSetProperty");
    EXPECT_EQ(Seal(Bag(0xCACAFE40, CngCbc)), Result(Status::CngSetUpThrew));

    // The engine hides a decrypting worker's reason, so these are asked directly.
    faults.Clear();
    CNGCBCDecrypt refused(kKey32, kIV);
    EXPECT_FALSE(refused.ProcessBuffer(Bytes(15)));
    EXPECT_EQ(refused.GetLastError(), Status::CngDecryptSizeFailed);
    CNGGCMDecrypt interrupted(kKey32);
    faults.Throw("BCryptDecrypt");
    EXPECT_FALSE(interrupted.ProcessBuffer(sealed));
    EXPECT_EQ(interrupted.GetLastError(), Status::CngDecryptThrew);

    WorkerPtr worker;
    const Key key = Key::Make(crypto::KeyInfoItem, Buffer(kKey32)).value();
    EXPECT_EQ(MakeEncryptWorker({.provider = Provider{3}}, key, kIV, worker), Status::UnknownProvider);
}

}  // namespace
}  // namespace SCE

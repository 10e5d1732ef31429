// The curves of ANSI X9.62, SEC 2 and FIPS 186-4, appendix D.
#include <array>
#include <iterator>

#include "crypto/math/ECParameters.h"

namespace crypto {
namespace {

// Lower-case hexadecimal digits, turned into bytes while compiling.
template <size_t TextSize>
struct HexLiteral {
    // TextSize counts the terminating zero of the string, so an even number of digits makes it
    // odd: "02" has TextSize 3. A digit lost or doubled while editing a constant stops the build
    // here, whereas a wrong digit, or a whole pair too many or too few, goes through and only
    // changes the number.
    static_assert(TextSize % 2 == 1, "two digits for each byte, and the terminator");

    // The constructor has to stay implicit and usable at compile time, because the operator below
    // takes a HexLiteral as its template argument and the compiler makes one from the string
    // itself, deducing TextSize from the array's length. Being consteval, it cannot run in the
    // finished program, so the conversion has no cost at startup.
    consteval HexLiteral(const char (&text)[TextSize]) {
        // Relies on the text being lower-case hexadecimal. Characters up to '9' count from '0' and
        // all others from 'a', so 'f' gives 15. Nothing is rejected: an upper-case 'A' would come
        // out as -22 and spoil its byte without an error, so new constants must be typed in lower
        // case.
        const auto value = [](char digit) { return digit <= '9' ? digit - '0' : digit - 'a' + 10; };
        // Each pair of digits makes one byte, the high digit first, and the bytes keep the order
        // of the text, so the numbers are stored with the most significant byte in front. "ff6e"
        // becomes 16 * 15 + 15 = 255 and 16 * 6 + 14 = 110. The last index read is 2 * (TextSize /
        // 2) - 1, which is TextSize - 2, so the terminator is never taken for a digit.
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(16 * value(text[2 * i]) + value(text[2 * i + 1]));
    }

    // The integer division drops the terminator: 64 digits give TextSize 65 and 32 bytes. Leading
    // zeros count as well, so "000000bf" is four bytes long and not one; the length of a constant
    // follows from how it is written, not from its value. The member must stay public, because a
    // class can be the type of a template parameter only if all its data members are public and
    // not mutable.
    std::array<uint8_t, TextSize / 2> bytes{};
};

// Makes "..."_hex an expression that yields the bytes of the text. The string arrives as a
// template argument and not as a function argument, so each different text gives its own instance
// of the operator. Adjacent string pieces are joined before the suffix is applied, which is why a
// number that spans several lines of the table carries _hex after its last piece only, and why the
// check for an even digit count applies to the joined text and not to each line.
template <HexLiteral Literal>
constexpr ByteView operator""_hex() {
    // A template parameter of class type names a constant object with static storage, so the
    // returned view stays valid for the whole run and may be kept in the constexpr table. A view
    // of a local array would dangle as soon as the operator returned. Equal texts share one
    // object, so the rows that repeat a field or a coefficient do not store its bytes again.
    return Literal.bytes;
}

// In the order of their ids.
constexpr ECDomainParameters kNamedCurves[] = {
    // 4096: c2pnb163v1
    {.curve = kPolynomialBasisField,
     .field = "080000000000000000000000000000000000000107"_hex,
     .a = "072546b5435234a422e0789675f432c89435de5242"_hex,
     .b = "00c9517d06d5240d3cff38c74b20b6cd4d6f9dd4d9"_hex,
     .basePoint = "0707af69989546103d79329fcc3d74880f33bbe803cb01ec23211b5966adea1d3f87f7ea5848aef0"
                  "b7ca9f"_hex,
     .order = "0400000000000000000001e60fc8821cc74daeafc1"_hex,
     .cofactor = "02"_hex,
     .flag = 1,
     .fieldBits = 163},
    // 4097: c2pnb163v2
    {.curve = kPolynomialBasisField,
     .field = "080000000000000000000000000000000000000107"_hex,
     .a = "0108b39e77c4b108bed981ed0e890e117c511cf072"_hex,
     .b = "0667aceb38af4e488c407433ffae4f1c811638df20"_hex,
     .basePoint = "070024266e4eb5106d0a964d92c4860e2671db9b6cc5079f684ddf6684c5cd258b3890021b2386df"
                  "d19fc5"_hex,
     .order = "03fffffffffffffffffffdf64de1151adbb78f10a7"_hex,
     .cofactor = "02"_hex,
     .flag = 1,
     .fieldBits = 163},
    // 4098: c2pnb163v3
    {.curve = kPolynomialBasisField,
     .field = "080000000000000000000000000000000000000107"_hex,
     .a = "07a526c63d3e25a256a007699f5447e32ae456b50e"_hex,
     .b = "03f7061798eb99e238fd6f1bf95b48feeb4854252b"_hex,
     .basePoint = "0602f9f87b7c574d0bdecf8a22e6524775f98cdebdcb05b935590c155e17ea48eb3ff3718b893df5"
                  "9a05d0"_hex,
     .order = "03fffffffffffffffffffe1aee140f110aff961309"_hex,
     .cofactor = "02"_hex,
     .flag = 1,
     .fieldBits = 163},
    // 4099: c2pnb176w1
    {.curve = kPolynomialBasisField,
     .field = "0100000000000000000000000000000000080000000007"_hex,
     .a = "e4e6db2995065c407d9d39b8d0967b96704ba8e9c90b"_hex,
     .b = "5dda470abe6414de8ec133ae28e9bbd7fcec0ae0fff2"_hex,
     .basePoint = "078d16c2866798b600f9f08bb4a8e860f3298ce04a57986fa4539c2dadddd6bab5167d61b436e1d9"
                  "2bb16a562c"_hex,
     .order = "010092537397eca4f6145799d62b0a19ce06fe26ad"_hex,
     .cofactor = "ff6e"_hex,
     .flag = 1,
     .fieldBits = 176},
    // 4100: c2tnb191v1
    {.curve = kPolynomialBasisField,
     .field = "800000000000000000000000000000000000000000000201"_hex,
     .a = "2866537b676752636a68f56554e12640276b649ef7526267"_hex,
     .b = "2e45ef571f00786f67b0081b9495a3d95462f5de0aa185ec"_hex,
     .basePoint = "0636b3daf8a23206f9c4f299d7b21a9c369137f2c84ae1aa0d765be73433b3f95e332932e70ea245"
                  "ca2418ea0ef98018fb"_hex,
     .order = "40000000000000000000000004a20e90c39067c893bbb9a5"_hex,
     .cofactor = "02"_hex,
     .flag = 1,
     .fieldBits = 191},
    // 4101: c2tnb191v2
    {.curve = kPolynomialBasisField,
     .field = "800000000000000000000000000000000000000000000201"_hex,
     .a = "401028774d7777c7b7666d1366ea432071274f89ff01e718"_hex,
     .b = "0620048d28bcbd03b6249c99182b7c8cd19700c362c46a01"_hex,
     .basePoint = "063809b2b7cc1b28cc5a87926aad83fd28789e81e2c9e3bf1017434386626d14f3dbf01760d9213a"
                  "3e1cf37aec437d668a"_hex,
     .order = "20000000000000000000000050508cb89f652824e06b8173"_hex,
     .cofactor = "04"_hex,
     .flag = 1,
     .fieldBits = 191},
    // 4102: c2tnb191v3
    {.curve = kPolynomialBasisField,
     .field = "800000000000000000000000000000000000000000000201"_hex,
     .a = "6c01074756099122221056911c77d77e77a777e7e7e77fcb"_hex,
     .b = "71fe1af926cf847989efef8db459f66394d90f32ad3f15e8"_hex,
     .basePoint = "07375d4ce24fde434489de8746e71786015009e66e38a926dd545a39176196575d985999366e6ad3"
                  "4ce0a77cd7127b06be"_hex,
     .order = "155555555555555555555555610c0b196812bfb6288a3ea3"_hex,
     .cofactor = "06"_hex,
     .flag = 1,
     .fieldBits = 191},
    // 4103: c2onb191v4
    {.curve = kNormalBasisField,
     .field = "000000bf"_hex,
     .a = "65903e04e1e4924253e26a3c9ac28c758bd8184a3fb680e8"_hex,
     .b = "54678621b190cfce282ade219d5b3a065e3f4b3ffdebb29b"_hex,
     .basePoint = "065a2c69a32e8638e51ccefaad05350a978457cb5fb6df994a0f32fe0fa0e902f19b17d363c269f4"
                  "f5cfe8087618569954"_hex,
     .order = "4000000000000000000000009cf2d6e3901dac4c32eec65d"_hex,
     .cofactor = "02"_hex,
     .flag = 1,
     .fieldBits = 191},
    // 4104: c2onb191v5
    {.curve = kNormalBasisField,
     .field = "000000bf"_hex,
     .a = "25f8d06c97c822536d469cd5170cdd7bb9f500bd6db110fb"_hex,
     .b = "75ff570e35ca94fb3780c2619d081c17aa59fbd5e591c1c4"_hex,
     .basePoint = "072a16910e8f6c4b199be24213857abc9c992edfb2471f3c681592dbfebeb81a7c071b744d5e2f9e"
                  "242ea65b81138a3468"_hex,
     .order = "0fffffffffffffffffffffffeeb354b7270b2992b7818627"_hex,
     .cofactor = "08"_hex,
     .flag = 1,
     .fieldBits = 191},
    // 4105: c2pnb208w1
    {.curve = kPolynomialBasisField,
     .field = "010000000000000000000000000000000800000000000000000007"_hex,
     .a = "0000000000000000000000000000000000000000000000000000"_hex,
     .b = "c8619ed45a62e6212e1160349e2bfa844439fafc2a3fd1638f9e"_hex,
     .basePoint = "0689fdfbe4abe193df9559ecf07ac0ce78554e2784eb8c1ed1a57a0f55b51a06e78e9ac38a035ff5"
                  "20d8b01781beb1a6bb08617de3"_hex,
     .order = "0101baf95c9723c57b6c21da2eff2d5ed588bdd5717e212f9d"_hex,
     .cofactor = "fe48"_hex,
     .flag = 1,
     .fieldBits = 208},
    // 4106: c2tnb239v1
    {.curve = kPolynomialBasisField,
     .field = "800000000000000000000000000000000000000000000000001000000001"_hex,
     .a = "32010857077c5431123a46b808906756f543423e8d27877578125778ac76"_hex,
     .b = "790408f2eedaf392b012edefb3392f30f4327c0ca3f31fc383c422aa8c16"_hex,
     .basePoint = "0657927098fa932e7c0a96d3fd5b706ef7e5f5c156e16b7e7c86038552e91d61d8ee5077c33fecf6"
                  "f1a16b268de469c3c7744ea9a971649fc7a9616305"_hex,
     .order = "2000000000000000000000000000000f4d42ffe1492a4993f1cad666e447"_hex,
     .cofactor = "04"_hex,
     .flag = 1,
     .fieldBits = 239},
    // 4107: c2tnb239v2
    {.curve = kPolynomialBasisField,
     .field = "800000000000000000000000000000000000000000000000001000000001"_hex,
     .a = "4230017757a767fae42398569b746325d45313af0766266479b75654e65f"_hex,
     .b = "5037ea654196cff0cd82b2c14a2fcf2e3ff8775285b545722f03eacdb74b"_hex,
     .basePoint = "0628f9d04e900069c8dc47a08534fe76d2b900b7d7ef31f5709f200c4ca2055667334c45aff3b5a0"
                  "3bad9dd75e2c71a99362567d5453f7fa6e227ec833"_hex,
     .order = "1555555555555555555555555555553c6f2885259c31e3fcdf154624522d"_hex,
     .cofactor = "06"_hex,
     .flag = 1,
     .fieldBits = 239},
    // 4108: c2tnb239v3
    {.curve = kPolynomialBasisField,
     .field = "800000000000000000000000000000000000000000000000001000000001"_hex,
     .a = "01238774666a67766d6676f778e676b66999176666e687666d8766c66a9f"_hex,
     .b = "6a941977ba9f6a435199acfc51067ed587f519c5ecb541b8e44111de1d40"_hex,
     .basePoint = "0770f6e9d04d289c4e89913ce3530bfde903977d42b146d539bf1bde4e9c922e5a0eaf6e5e1305b9"
                  "004dce5c0ed7fe59a35608f33837c816d80b79f461"_hex,
     .order = "0cccccccccccccccccccccccccccccac4912d2d9df903ef9888b8a0e4cff"_hex,
     .cofactor = "0a"_hex,
     .flag = 1,
     .fieldBits = 239},
    // 4109: c2onb239v4
    {.curve = kNormalBasisField,
     .field = "000000ef"_hex,
     .a = "182dd45f5d470239b8983fea47b8b292641c57f9bf84baecde8bb3adce30"_hex,
     .b = "147a9c1d4c2ce9be5d34ec02797f76667ebad5a3f93fa2a524bfde91ef28"_hex,
     .basePoint = "074912ad657f1d1c6b32edb9942c95e226b06fb012cd40fdea0d72197c810401f1fbc3d21168fd3f"
                  "66c441c2b5c6cfdcd9ed3e13646b7a4db9a3b0c286"_hex,
     .order = "200000000000000000000000000000474f7e69f42fe430931d0b455aae8b"_hex,
     .cofactor = "04"_hex,
     .flag = 1,
     .fieldBits = 239},
    // 4110: c2onb239v5
    {.curve = kNormalBasisField,
     .field = "000000ef"_hex,
     .a = "1ecf1b9d28d8017505e17475d3df2982e243ca5cb5e9f94a3f36124a486e"_hex,
     .b = "3ee257250d1a2e66cef23aa0f25b12388de8a10ff9554f90afbaa9a08b6d"_hex,
     .basePoint = "06193279fc543e9f5f7119189785b9c60b249be4820baf6c24bdfa2813f8b85da021e5af77604051"
                  "fc5c38da8293c1eeeaa00f046eeb93b6c8b774bb9b"_hex,
     .order = "1555555555555555555555555555558cf77a5d0589d2a9340d963b7ad703"_hex,
     .cofactor = "06"_hex,
     .flag = 1,
     .fieldBits = 239},
    // 4111: c2pnb272w1
    {.curve = kPolynomialBasisField,
     .field = "010000000000000000000000000000000000000000000000000000010000000000000b"_hex,
     .a = "91a091f03b5fba4ab2ccf49c4edd220fb028712d42be752b2c40094dbacdb586fb20"_hex,
     .b = "7167efc92bb2e3ce7c8aaaff34e12a9c557003d7c73a6faf003f99f6cc8482e540f7"_hex,
     .basePoint = "066108babb2ceebcf787058a056cbe0cfe622d7723a289e08a07ae13ef0d10d171dd8d10c7695716"
                  "851eef6ba7f6872e6142fbd241b830ff5efcaceccab05e02005dde9d23"_hex,
     .order = "0100faf51354e0e39e4892df6e319c72c8161603fa45aa7b998a167b8f1e629521"_hex,
     .cofactor = "ff06"_hex,
     .flag = 1,
     .fieldBits = 272},
    // 4112: c2pnb304w1
    {.curve = kPolynomialBasisField,
     .field = "010000000000000000000000000000000000000000000000000000000000000000000000000807"_hex,
     .a = "fd0d693149a118f651e6dce6802085377e5f882d1b510b44160074c1288078365a0396c8e681"_hex,
     .b = "bddb97e555a50a908e43b01c798ea5daa6788f1ea2794efcf57166b8c14039601e55827340be"_hex,
     .basePoint = "06197b07845e9be2d96adb0f5f3c7f2cffbd7a3eb8b6fec35c7fd67f26ddf6285a644f740a2614e1"
                  "9fbeb76e0da171517ecf401b50289bf014103288527a9b416a105e80260b549fdc1b92c03b"_hex,
     .order = "0101d556572aabac800101d556572aabac8001022d5c91dd173f8fb561da6899164443051d"_hex,
     .cofactor = "fe2e"_hex,
     .flag = 1,
     .fieldBits = 304},
    // 4113: c2tnb359v1
    {.curve = kPolynomialBasisField,
     .field = "80000000000000000000000000000000000000000000000000000000000000000000000010000000"
              "0000000001"_hex,
     .a = "5667676a654b20754f356ea92017d946567c46675556f19556a04616b567d223a5e05656fb549016"
          "a96656a557"_hex,
     .b = "2472e2d0197c49363f1fe7f5b6db075d52b6947d135d8ca445805d39bc345626089687742b6329e7"
          "0680231988"_hex,
     .basePoint = "073c258ef3047767e7ede0f1fdaa79daee3841366a132e163aced4ed2401df9c6bdcde98e8e707c0"
                  "7a2239b1b09753d7e08529547048121e9c95f3791dd804963948f34fae7bf44ea82365dc7868fe57"
                  "e4ae2de211305a407104bd"_hex,
     .order = "01af286bca1af286bca1af286bca1af286bca1af286bc9fb8f6b85c556892c20a7eb964fe7719e74"
              "f490758d3b"_hex,
     .cofactor = "4c"_hex,
     .flag = 1,
     .fieldBits = 359},
    // 4114: c2pnb368w1
    {.curve = kPolynomialBasisField,
     .field = "01000000000000000000000000000000000000000000000000000000000000000000000020000000"
              "00000000000007"_hex,
     .a = "e0d2ee25095206f5e2a4f9ed229f1f256e79a0e2b455970d8d0d865bd94778c576d62f0ab7519ccd"
          "2a1a906ae30d"_hex,
     .b = "fc1217d4320a90452c760a58edcd30c8dd069b3c34453837a34ed50cb54917e1c2112d84d164f444"
          "f8f74786046a"_hex,
     .basePoint = "061085e2755381dccce3c1557afa10c2f0c0c2825646c5b34a394cbcfa8bc16b22e7e789e927be21"
                  "6f02e1fb136a5f7b3eb1bddcba62d5d8b2059b525797fc73822c59059c623a45ff3843cee8f87cd1"
                  "855adaa81e2a0750b80fda2310"_hex,
     .order = "010090512da9af72b08349d98a5dd4c7b0532eca51ce03e2d10f3b7ac579bd87e909ae40a6f131e9"
              "cfce5bd967"_hex,
     .cofactor = "ff70"_hex,
     .flag = 1,
     .fieldBits = 368},
    // 4115: c2tnb431r1
    {.curve = kPolynomialBasisField,
     .field = "80000000000000000000000000000000000000000000000000000000000000000000000000000100"
              "0000000000000000000000000001"_hex,
     .a = "1a827ef00dd6fc0e234caf046c6a5d8a85395b236cc4ad2cf32a0cadbdc9ddf620b0eb9906d0957f"
          "6c6feacd615468df104de296cd8f"_hex,
     .b = "10d9b4a3d9047d8b154359abfb1b7f5485b04ceb868237ddc9deda982a679a5a919b626d4e50a8dd"
          "731b107a9962381fb5d807bf2618"_hex,
     .basePoint = "06120fc05d3c67a99de161d2f4092622feca701be4f50f4758714e8a87bbf2a658ef8c21e7c5efe9"
                  "65361f6c2999c0c247b0dbd70ce6b720d0af8903a96f8d5fa2c255745d3c451b302c9346d9b7e485"
                  "e7bce41f6b591f3e8f6addcbb0bc4c2f947a7de1a89b625d6a598b3760"_hex,
     .order = "0340340340340340340340340340340340340340340340340340340323c313fab50589703b5ec68d"
              "3587fec60d161cc149c1ad4a91"_hex,
     .cofactor = "2760"_hex,
     .flag = 1,
     .fieldBits = 431},
    // 4116: prime192v1
    {.curve = kPrimeField,
     .field = "fffffffffffffffffffffffffffffffeffffffffffffffff"_hex,
     .a = "fffffffffffffffffffffffffffffffefffffffffffffffc"_hex,
     .b = "64210519e59c80e70fa7e9ab72243049feb8deecc146b9b1"_hex,
     .basePoint = "07188da80eb03090f67cbf20eb43a18800f4ff0afd82ff101207192b95ffc8da78631011ed6b24cd"
                  "d573f977a11e794811"_hex,
     .order = "ffffffffffffffffffffffff99def836146bc9b1b4d22831"_hex,
     .cofactor = "01"_hex,
     .flag = 1,
     .fieldBits = 192},
    // 4117: prime192v2
    {.curve = kPrimeField,
     .field = "fffffffffffffffffffffffffffffffeffffffffffffffff"_hex,
     .a = "fffffffffffffffffffffffffffffffefffffffffffffffc"_hex,
     .b = "cc22d6dfb95c6b25e49c0d6364a4e5980c393aa21668d953"_hex,
     .basePoint = "07eea2bae7e1497842f2de7769cfe9c989c072ad696f48034a6574d11d69b6ec7a672bb82a083df2"
                  "f2b0847de970b2de15"_hex,
     .order = "fffffffffffffffffffffffe5fb1a724dc80418648d8dd31"_hex,
     .cofactor = "01"_hex,
     .flag = 1,
     .fieldBits = 192},
    // 4118: prime192v3
    {.curve = kPrimeField,
     .field = "fffffffffffffffffffffffffffffffeffffffffffffffff"_hex,
     .a = "fffffffffffffffffffffffffffffffefffffffffffffffc"_hex,
     .b = "22123dc2395a05caa7423daeccc94760a7d462256bd56916"_hex,
     .basePoint = "067d29778100c65a1da1783716588dce2b8b4aee8e228f189638a90f22637337334b49dcb66a6dc8"
                  "f9978aca7648a943b0"_hex,
     .order = "ffffffffffffffffffffffff7a62d031c83f4294f640ec13"_hex,
     .cofactor = "01"_hex,
     .flag = 1,
     .fieldBits = 192},
    // 4119: prime239v1
    {.curve = kPrimeField,
     .field = "7fffffffffffffffffffffff7fffffffffff8000000000007fffffffffff"_hex,
     .a = "7fffffffffffffffffffffff7fffffffffff8000000000007ffffffffffc"_hex,
     .b = "6b016c3bdcf18941d0d654921475ca71a9db2fb27d1d37796185c2942c0a"_hex,
     .basePoint = "060ffa963cdca8816ccc33b8642bedf905c3d358573d3f27fbbd3b3cb9aaaf7debe8e4e90a5dae6e"
                  "4054ca530ba04654b36818ce226b39fccb7b02f1ae"_hex,
     .order = "7fffffffffffffffffffffff7fffff9e5e9a9f5d9071fbd1522688909d0b"_hex,
     .cofactor = "01"_hex,
     .flag = 1,
     .fieldBits = 239},
    // 4120: prime239v2
    {.curve = kPrimeField,
     .field = "7fffffffffffffffffffffff7fffffffffff8000000000007fffffffffff"_hex,
     .a = "7fffffffffffffffffffffff7fffffffffff8000000000007ffffffffffc"_hex,
     .b = "617fab6832576cbbfed50d99f0249c3fee58b94ba0038c7ae84c8c832f2c"_hex,
     .basePoint = "0638af09d98727705120c921bb5e9e26296a3cdcf2f35757a0eafd87b830e75b0125e4dbea0ec720"
                  "6da0fc01d9b081329fb555de6ef460237dff8be4ba"_hex,
     .order = "7fffffffffffffffffffffff800000cfa7e8594377d414c03821bc582063"_hex,
     .cofactor = "01"_hex,
     .flag = 1,
     .fieldBits = 239},
    // 4121: prime239v3
    {.curve = kPrimeField,
     .field = "7fffffffffffffffffffffff7fffffffffff8000000000007fffffffffff"_hex,
     .a = "7fffffffffffffffffffffff7fffffffffff8000000000007ffffffffffc"_hex,
     .b = "255705fa2a306654b1f4cb03d6a750a30c250102d4988717d9ba15ab6d3e"_hex,
     .basePoint = "076768ae8e18bb92cfcf005c949aa2c6d94853d0e660bbf854b1c9505fe95a1607e6898f390c06bc"
                  "1d552bad226f3b6fcfe48b6e818499af18e3ed6cf3"_hex,
     .order = "7fffffffffffffffffffffff7fffff975deb41b3a6057c3c432146526551"_hex,
     .cofactor = "01"_hex,
     .flag = 1,
     .fieldBits = 239},
    // 4122: prime256v1
    {.curve = kPrimeField,
     .field = "ffffffff00000001000000000000000000000000ffffffffffffffffffffffff"_hex,
     .a = "ffffffff00000001000000000000000000000000fffffffffffffffffffffffc"_hex,
     .b = "5ac635d8aa3a93e7b3ebbd55769886bc651d06b0cc53b0f63bce3c3e27d2604b"_hex,
     .basePoint = "076b17d1f2e12c4247f8bce6e563a440f277037d812deb33a0f4a13945d898c2964fe342e2fe1a7f"
                  "9b8ee7eb4a7c0f9e162bce33576b315ececbb6406837bf51f5"_hex,
     .order = "ffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551"_hex,
     .cofactor = "01"_hex,
     .flag = 1,
     .fieldBits = 256},
    // 4123: secp224r1
    {.curve = kPrimeField,
     .field = "ffffffffffffffffffffffffffffffff000000000000000000000001"_hex,
     .a = "fffffffffffffffffffffffffffffffefffffffffffffffffffffffe"_hex,
     .b = "b4050a850c04b3abf54132565044b0b7d7bfd8ba270b39432355ffb4"_hex,
     .basePoint = "04b70e0cbd6bb4bf7f321390b94a03c1d356c21122343280d6115c1d21bd376388b5f723fb4c22df"
                  "e6cd4375a05a07476444d5819985007e34"_hex,
     .order = "ffffffffffffffffffffffffffff16a2e0b8f03e13dd29455c5c2a3d"_hex,
     .cofactor = "01"_hex,
     .fieldBits = 224},
    // 4124: secp384r1
    {.curve = kPrimeField,
     .field = "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffeffffffff00000000"
              "00000000ffffffff"_hex,
     .a = "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffeffffffff00000000"
          "00000000fffffffc"_hex,
     .b = "b3312fa7e23ee7e4988e056be3f82d19181d9c6efe8141120314088f5013875ac656398d8a2ed19d"
          "2a85c8edd3ec2aef"_hex,
     .basePoint = "04aa87ca22be8b05378eb1c71ef320ad746e1d3b628ba79b9859f741e082542a385502f25dbf5529"
                  "6c3a545e3872760ab73617de4a96262c6f5d9e98bf9292dc29f8f41dbd289a147ce9da3113b5f0b8"
                  "c00a60b1ce1d7e819d7a431d7c90ea0e5f"_hex,
     .order = "ffffffffffffffffffffffffffffffffffffffffffffffffc7634d81f4372ddf581a0db248b0a77a"
              "ecec196accc52973"_hex,
     .cofactor = "01"_hex,
     .fieldBits = 384},
    // 4125: secp521r1
    {.curve = kPrimeField,
     .field = "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
              "ffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
     .a = "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
          "fffffffffffffffffffffffffffffffffffffffffffffffffffc"_hex,
     .b = "0051953eb9618e1c9a1f929a21a0b68540eea2da725b99b315f3b8b489918ef109e156193951ec7e"
          "937b1652c0bd3bb1bf073573df883d2c34f1ef451fd46b503f00"_hex,
     .basePoint = "0400c6858e06b70404e9cd9e3ecb662395b4429c648139053fb521f828af606b4d3dbaa14b5e77ef"
                  "e75928fe1dc127a2ffa8de3348b3c1856a429bf97e7e31c2e5bd66011839296a789a3bc0045c8a5f"
                  "b42c7d1bd998f54449579b446817afbd17273e662c97ee72995ef42640c550b9013fad0761353c70"
                  "86a272c24088be94769fd16650"_hex,
     .order = "01fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffa51868783bf2f"
              "966b7fcc0148f709a5d03bb5c9b8899c47aebb6fb71e91386409"_hex,
     .cofactor = "01"_hex,
     .fieldBits = 521},
    // 4126: sect163k1
    {.curve = kPolynomialBasisField,
     .field = "0800000000000000000000000000000000000000c9"_hex,
     .a = "000000000000000000000000000000000000000001"_hex,
     .b = "000000000000000000000000000000000000000001"_hex,
     .basePoint = "0402fe13c0537bbc11acaa07d793de4e6d5e5c94eee80289070fb05d38ff58321f2e800536d538cc"
                  "daa3d9"_hex,
     .order = "04000000000000000000020108a2e0cc0d99f8a5ef"_hex,
     .cofactor = "02"_hex,
     .fieldBits = 163},
    // 4127: sect163k1, normal basis
    {.curve = kNormalBasisField,
     .field = "000000a3"_hex,
     .a = "07ffffffffffffffffffffffffffffffffffffffff"_hex,
     .b = "07ffffffffffffffffffffffffffffffffffffffff"_hex,
     .basePoint = "04005679b353caa46825fea2d3713ba450da0c2a45410235b7c6710050689906bac3d9dec76a8355"
                  "91edb2"_hex,
     .order = "04000000000000000000020108a2e0cc0d99f8a5ef"_hex,
     .cofactor = "02"_hex,
     .fieldBits = 163},
    // 4128: sect163r2
    {.curve = kPolynomialBasisField,
     .field = "0800000000000000000000000000000000000000c9"_hex,
     .a = "000000000000000000000000000000000000000001"_hex,
     .b = "020a601907b8c953ca1481eb10512f78744a3205fd"_hex,
     .basePoint = "0403f0eba16286a2d57ea0991168d4994637e8343e3600d51fbc6c71a0094fa2cdd545b11c5c0c79"
                  "7324f1"_hex,
     .order = "040000000000000000000292fe77e70c12a4234c33"_hex,
     .cofactor = "02"_hex,
     .fieldBits = 163},
    // 4129: sect163r2, normal basis
    {.curve = kNormalBasisField,
     .field = "000000a3"_hex,
     .a = "07ffffffffffffffffffffffffffffffffffffffff"_hex,
     .b = "06645f3cacf1638e139c6cd13ef61734fbc9e3d9fb"_hex,
     .basePoint = "0400311103c17167564ace77ccb09c681f886ba54ee80333ac13c6447f2e67613bf7009daf98c87b"
                  "b50c7f"_hex,
     .order = "040000000000000000000292fe77e70c12a4234c33"_hex,
     .cofactor = "02"_hex,
     .fieldBits = 163},
    // 4130: sect233k1
    {.curve = kPolynomialBasisField,
     .field = "020000000000000000000000000000000000000004000000000000000001"_hex,
     .a = "000000000000000000000000000000000000000000000000000000000000"_hex,
     .b = "000000000000000000000000000000000000000000000000000000000001"_hex,
     .basePoint = "04017232ba853a7e731af129f22ff4149563a419c26bf50a4c9d6eefad612601db537dece819b7f7"
                  "0f555a67c427a8cd9bf18aeb9b56e0c11056fae6a3"_hex,
     .order = "8000000000000000000000000000069d5bb915bcd46efb1ad5f173abdf"_hex,
     .cofactor = "04"_hex,
     .fieldBits = 233},
    // 4131: sect233k1, normal basis
    {.curve = kNormalBasisField,
     .field = "000000e9"_hex,
     .a = "000000000000000000000000000000000000000000000000000000000000"_hex,
     .b = "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
     .basePoint = "0400fde76d9dcd26e643ac26f1aa901aa129784b71fc0722b2d05614d650b300643e317633155c9e"
                  "0447ba8020a3c43177450ee036d633501434cac978"_hex,
     .order = "8000000000000000000000000000069d5bb915bcd46efb1ad5f173abdf"_hex,
     .cofactor = "04"_hex,
     .fieldBits = 233},
    // 4132: sect233r1
    {.curve = kPolynomialBasisField,
     .field = "020000000000000000000000000000000000000004000000000000000001"_hex,
     .a = "000000000000000000000000000000000000000000000000000000000001"_hex,
     .b = "0066647ede6c332c7f8c0923bb58213b333b20e9ce4281fe115f7d8f90ad"_hex,
     .basePoint = "0400fac9dfcbac8313bb2139f1bb755fef65bc391f8b36f8f8eb7371fd558b01006a08a419033506"
                  "78e58528bebf8a0beff867a7ca36716f7e01f81052"_hex,
     .order = "01000000000000000000000000000013e974e72f8a6922031d2603cfe0d7"_hex,
     .cofactor = "02"_hex,
     .fieldBits = 233},
    // 4133: sect233r1, normal basis
    {.curve = kNormalBasisField,
     .field = "000000e9"_hex,
     .a = "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
     .b = "01a003e0962d4f9a8e407c904a9538163adb825212600c7752ad52233279"_hex,
     .basePoint = "04018b863524b3cdfefb94f2784e0b116faac54404bc9162a363bab84a14c5004925df77bd8b8ff1"
                  "a5ff519417822bfedf2bbd752644292c98c7af6e02"_hex,
     .order = "01000000000000000000000000000013e974e72f8a6922031d2603cfe0d7"_hex,
     .cofactor = "02"_hex,
     .fieldBits = 233},
    // 4134: sect283k1
    {.curve = kPolynomialBasisField,
     .field = "0800000000000000000000000000000000000000000000000000000000000000000010a1"_hex,
     .a = "000000000000000000000000000000000000000000000000000000000000000000000000"_hex,
     .b = "000000000000000000000000000000000000000000000000000000000000000000000001"_hex,
     .basePoint = "040503213f78ca44883f1a3b8162f188e553cd265f23c1567a16876913b0c2ac245849283601ccda"
                  "380f1c9e318d90f95d07e5426fe87e45c0e8184698e45962364e34116177dd2259"_hex,
     .order = "01ffffffffffffffffffffffffffffffffffe9ae2ed07577265dff7f94451e061e163c61"_hex,
     .cofactor = "04"_hex,
     .fieldBits = 283},
    // 4135: sect283k1, normal basis
    {.curve = kNormalBasisField,
     .field = "0000011b"_hex,
     .a = "000000000000000000000000000000000000000000000000000000000000000000000000"_hex,
     .b = "07ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
     .basePoint = "0403ab9593f8db09fc188f1d7c4ac9fcc3e57fcd3bdb15024b212c70229de5fcd92eb0ea6002118c"
                  "4755e7345cd8f603ef93b98b106fe8854ffeb9a3b304634cc83a0e759f0c2686b1"_hex,
     .order = "01ffffffffffffffffffffffffffffffffffe9ae2ed07577265dff7f94451e061e163c61"_hex,
     .cofactor = "04"_hex,
     .fieldBits = 283},
    // 4136: sect283r1
    {.curve = kPolynomialBasisField,
     .field = "0800000000000000000000000000000000000000000000000000000000000000000010a1"_hex,
     .a = "000000000000000000000000000000000000000000000000000000000000000000000001"_hex,
     .b = "027b680ac8b8596da5a4af8a19a0303fca97fd7645309fa2a581485af6263e313b79a2f5"_hex,
     .basePoint = "0405f939258db7dd90e1934f8c70b0dfec2eed25b8557eac9c80e2e198f8cdbecd86b12053036768"
                  "54fe24141cb98fe6d4b20d02b4516ff702350eddb0826779c813f0df45be8112f4"_hex,
     .order = "03ffffffffffffffffffffffffffffffffffef90399660fc938a90165b042a7cefadb307"_hex,
     .cofactor = "02"_hex,
     .fieldBits = 283},
    // 4137: sect283r1, normal basis
    {.curve = kNormalBasisField,
     .field = "0000011b"_hex,
     .a = "07ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
     .b = "0157261b894739fb5a13503f55f0b3f10c5601166633102201138cc180c0206bdafbc951"_hex,
     .basePoint = "040749468e464ee468634b21f7f61cb700701817e6bc36a2364cb8906e940948eaa463c35d062968"
                  "bd3b489ac5c9b859da68475c315bafcdc4ccd0dc905b70f62446f49c052f49c08c"_hex,
     .order = "03ffffffffffffffffffffffffffffffffffef90399660fc938a90165b042a7cefadb307"_hex,
     .cofactor = "02"_hex,
     .fieldBits = 283},
    // 4138: sect409k1
    {.curve = kPolynomialBasisField,
     .field = "02000000000000000000000000000000000000000000000000000000000000000000000000000000"
              "008000000000000000000001"_hex,
     .a = "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "000000000000000000000000"_hex,
     .b = "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "000000000000000000000001"_hex,
     .basePoint = "040060f05f658f49c1ad3ab1890f7184210efd0987e307c84c27accfb8f9f67cc2c460189eb5aaaa"
                  "62ee222eb1b35540cfe902374601e369050b7c4e42acba1dacbf04299c3460782f918ea427e63251"
                  "65e9ea10e3da5f6c42e9c55215aa9ca27a5863ec48d8e0286b"_hex,
     .order = "7ffffffffffffffffffffffffffffffffffffffffffffffffffe5f83b2d4ea20400ec4557d5ed3e3"
              "e7ca5b4b5c83b8e01e5fcf"_hex,
     .cofactor = "04"_hex,
     .fieldBits = 409},
    // 4139: sect409k1, normal basis
    {.curve = kNormalBasisField,
     .field = "00000199"_hex,
     .a = "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "000000000000000000000000"_hex,
     .b = "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
          "ffffffffffffffffffffffff"_hex,
     .basePoint = "0401b559c7cba2422e3affe13343e808b55e012d726ca0b7e6a63aeafbc1e3a98e10ca0fcf98350c"
                  "3b7f89a9754a8e1dc0713cec4a016d8c42052f07e7713e7490eff318ba1abd6fef8a5433c894b24f"
                  "5c817aeb79852496fbee803a47bc8a203878ebf1c499afd7d6"_hex,
     .order = "7ffffffffffffffffffffffffffffffffffffffffffffffffffe5f83b2d4ea20400ec4557d5ed3e3"
              "e7ca5b4b5c83b8e01e5fcf"_hex,
     .cofactor = "04"_hex,
     .fieldBits = 409},
    // 4140: sect409r1
    {.curve = kPolynomialBasisField,
     .field = "02000000000000000000000000000000000000000000000000000000000000000000000000000000"
              "008000000000000000000001"_hex,
     .a = "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "000000000000000000000001"_hex,
     .b = "0021a5c2c8ee9feb5c4b9a753b7b476b7fd6422ef1f3dd674761fa99d6ac27c8a9a197b272822f6c"
          "d57a55aa4f50ae317b13545f"_hex,
     .basePoint = "04015d4860d088ddb3496b0c6064756260441cde4af1771d4db01ffe5b34e59703dc255a868a1180"
                  "515603aeab60794e54bb7996a70061b1cfab6be5f32bbfa78324ed106a7636b9c5a7bd198d0158aa"
                  "4f5488d08f38514f1fdf4b4f40d2181b3681c364ba0273c706"_hex,
     .order = "010000000000000000000000000000000000000000000000000001e2aad6a612f33307be5fa47c3c"
              "9e052f838164cd37d9a21173"_hex,
     .cofactor = "02"_hex,
     .fieldBits = 409},
    // 4141: sect409r1, normal basis
    {.curve = kNormalBasisField,
     .field = "00000199"_hex,
     .a = "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
          "ffffffffffffffffffffffff"_hex,
     .b = "0124d0651c3d3772f7f5a1fe6e715559e2129bdfa04d52f7b6ac7c532cf0ed06f610072d88ad2fdc"
          "c50c6fde72843670f8b3742a"_hex,
     .basePoint = "0400ceacbc9f475767d8e69f3b5dfab39813685262bcacf22b84c7b6dd981899e7318c96f0761f77"
                  "c602c016ced7c548de830d708f0199d64ba8f089c6db0e0b61e80bb95934afd0caf2e8be76d1c5e9"
                  "affc7476df49142691ad30390288aa09bcc59c1573aa3c009a"_hex,
     .order = "010000000000000000000000000000000000000000000000000001e2aad6a612f33307be5fa47c3c"
              "9e052f838164cd37d9a21173"_hex,
     .cofactor = "02"_hex,
     .fieldBits = 409},
    // 4142: sect571k1
    {.curve = kPolynomialBasisField,
     .field = "08000000000000000000000000000000000000000000000000000000000000000000000000000000"
              "0000000000000000000000000000000000000000000000000000000000000425"_hex,
     .a = "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000"_hex,
     .b = "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000001"_hex,
     .basePoint = "04026eb7a859923fbc82189631f8103fe4ac9ca2970012d5d46024804801841ca44370958493b205"
                  "e647da304db4ceb08cbbd1ba39494776fb988b47174dca88c7e2945283a01c89720349dc807f4fbf"
                  "374f4aeade3bca95314dd58cec9f307a54ffc61efc006d8a2c9d4979c0ac44aea74fbebbb9f772ae"
                  "dcb620b01a7ba7af1b320430c8591984f601cd4c143ef1c7a3"_hex,
     .order = "020000000000000000000000000000000000000000000000000000000000000000000000131850e1"
              "f19a63e4b391a8db917f4138b630d84be5d639381e91deb45cfe778f637c1001"_hex,
     .cofactor = "04"_hex,
     .fieldBits = 571},
    // 4143: sect571k1, normal basis
    {.curve = kNormalBasisField,
     .field = "0000023b"_hex,
     .a = "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000"_hex,
     .b = "07ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
          "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
     .basePoint = "04004bb2dba418d0db107adae003427e5d7cc139acb465e5934f0bea2ab2f3622bc29b3d5b9aa7a1"
                  "fdfd5d8be66057c1008e71e484bcd98f22bf8476423767367429ef2ec5bc3ebcf7044cbb57de2078"
                  "8d2c952d7b56cf39bd3e89b18984bd124e751ceff4369dd8dac6a59e6e745df44d8220ce22aa2c85"
                  "2cfcbbef49ebaa98bd2483e33180e04286feaa253050caff60"_hex,
     .order = "020000000000000000000000000000000000000000000000000000000000000000000000131850e1"
              "f19a63e4b391a8db917f4138b630d84be5d639381e91deb45cfe778f637c1001"_hex,
     .cofactor = "04"_hex,
     .fieldBits = 571},
    // 4144: sect571r1
    {.curve = kPolynomialBasisField,
     .field = "08000000000000000000000000000000000000000000000000000000000000000000000000000000"
              "0000000000000000000000000000000000000000000000000000000000000425"_hex,
     .a = "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000001"_hex,
     .b = "02f40e7e2221f295de297117b7f3d62f5c6a97ffcb8ceff1cd6ba8ce4a9a18ad84ffabbd8efa5933"
          "2be7ad6756a66e294afd185a78ff12aa520e4de739baca0c7ffeff7f2955727a"_hex,
     .basePoint = "040303001d34b856296c16c0d40d3cd7750a93d1d2955fa80aa5f40fc8db7b2abdbde53950f4c0d2"
                  "93cdd711a35b67fb1499ae60038614f1394abfa3b4c850d927e1e7769c8eec2d19037bf27342da63"
                  "9b6dccfffeb73d69d78c6c27a6009cbbca1980f8533921e8a684423e43bab08a576291af8f461bb2"
                  "a8b3531d2f0485c19b16e2f1516e23dd3c1a4827af1b8ac15b"_hex,
     .order = "03ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffe661ce18"
              "ff55987308059b186823851ec7dd9ca1161de93d5174d66e8382e9bb2fe84e47"_hex,
     .cofactor = "02"_hex,
     .fieldBits = 571},
    // 4145: sect571r1, normal basis
    {.curve = kNormalBasisField,
     .field = "0000023b"_hex,
     .a = "07ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
          "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
     .b = "03762d0d47116006179da35688eeaccf591a5cdea75000118d9608c59132d43426101a1dfb377411"
          "5f586623f75f00001ce611983c1275fa31f5bc9f4be1a0f467f01ca885c74777"_hex,
     .basePoint = "0400735e035def5925cc33173eb2a8ce7767522b466d278b650a2916127dfea9d2d361089f0a7a02"
                  "47a184e1c70d417866e0fe0feb0ff8f2f3f9176418f97d117e624e2015df1662a8004a3642057261"
                  "6cdf7e606fccadaecfc3b76dab0eb1248dd03fbdfc9cd3242c4726be579855e812de7ec5c500b457"
                  "6a24628048b6a72d880062eed0dd34b1096d3acbb6b01a4a97"_hex,
     .order = "03ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffe661ce18"
              "ff55987308059b186823851ec7dd9ca1161de93d5174d66e8382e9bb2fe84e47"_hex,
     .cofactor = "02"_hex,
     .fieldBits = 571},
    // 4146: P-192 (second base point)
    {.curve = kPrimeField,
     .field = "fffffffffffffffffffffffffffffffeffffffffffffffff"_hex,
     .a = "fffffffffffffffffffffffffffffffefffffffffffffffc"_hex,
     .b = "64210519e59c80e70fa7e9ab72243049feb8deecc146b9b1"_hex,
     .basePoint = "04c7f6ebec5174ea4e813ac76931aedec3b87d6f67792f358e8b0bdab702e9c96268e1cef5f34033"
                  "b971bc41a5d669d8e4"_hex,
     .order = "ffffffffffffffffffffffff99def836146bc9b1b4d22831"_hex,
     .cofactor = "01"_hex,
     .fieldBits = 192},
    // 4147: P-224 (second base point)
    {.curve = kPrimeField,
     .field = "ffffffffffffffffffffffffffffffff000000000000000000000001"_hex,
     .a = "fffffffffffffffffffffffffffffffefffffffffffffffffffffffe"_hex,
     .b = "b4050a850c04b3abf54132565044b0b7d7bfd8ba270b39432355ffb4"_hex,
     .basePoint = "04686235916e11adfaf080a451477fa27af21248be916d3458a583a3c96060018a24b35be6caecf3"
                  "f07f2c6b434e47479e55362c8f5707adca"_hex,
     .order = "ffffffffffffffffffffffffffff16a2e0b8f03e13dd29455c5c2a3d"_hex,
     .cofactor = "01"_hex,
     .fieldBits = 224},
    // 4148: P-256 (second base point)
    {.curve = kPrimeField,
     .field = "ffffffff00000001000000000000000000000000ffffffffffffffffffffffff"_hex,
     .a = "ffffffff00000001000000000000000000000000fffffffffffffffffffffffc"_hex,
     .b = "5ac635d8aa3a93e7b3ebbd55769886bc651d06b0cc53b0f63bce3c3e27d2604b"_hex,
     .basePoint = "04c97445f45cdef9f0d3e05e1e585fc297235b82b5be8ff3efca67c59852018192b28ef557ba31df"
                  "cbdd21ac46e2a91e3c304f44cb87058ada2cb815151e610046"_hex,
     .order = "ffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551"_hex,
     .cofactor = "01"_hex,
     .fieldBits = 256},
    // 4149: P-384 (second base point)
    {.curve = kPrimeField,
     .field = "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffeffffffff00000000"
              "00000000ffffffff"_hex,
     .a = "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffeffffffff00000000"
          "00000000fffffffc"_hex,
     .b = "b3312fa7e23ee7e4988e056be3f82d19181d9c6efe8141120314088f5013875ac656398d8a2ed19d"
          "2a85c8edd3ec2aef"_hex,
     .basePoint = "048e722de3125bddb05580164bfe20b8b432216a62926c57502ceede31c47816edd1e89769124179"
                  "d0b695106428815065023b1660dd701d0839fd45eec36f9ee7b32e13b315dc02610aa1b636e346df"
                  "671f790f84c5e09b05674dbb7e45c803dd"_hex,
     .order = "ffffffffffffffffffffffffffffffffffffffffffffffffc7634d81f4372ddf581a0db248b0a77a"
              "ecec196accc52973"_hex,
     .cofactor = "01"_hex,
     .fieldBits = 384},
    // 4150: P-521 (second base point)
    {.curve = kPrimeField,
     .field = "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
              "ffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
     .a = "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
          "fffffffffffffffffffffffffffffffffffffffffffffffffffc"_hex,
     .b = "0051953eb9618e1c9a1f929a21a0b68540eea2da725b99b315f3b8b489918ef109e156193951ec7e"
          "937b1652c0bd3bb1bf073573df883d2c34f1ef451fd46b503f00"_hex,
     .basePoint = "0401b9fa3e518d683c6b65763694ac8efbaec6fab44f2276171a42726507dd08add4c3b3f4c1ebc5"
                  "b1222ddba077f722943b24c3edfa0f85fe24d0c8c01591f0be6f6301f3bdba585295d9a1110d1df1"
                  "f9430ef8442c5018976ff3437ef91b81dc0b8132c8d5c39c32d0e004a3092b7d327c0e7a4d26d2c7"
                  "b69b58f9066652911e457779de"_hex,
     .order = "01fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffa51868783bf2f"
              "966b7fcc0148f709a5d03bb5c9b8899c47aebb6fb71e91386409"_hex,
     .cofactor = "01"_hex,
     .fieldBits = 521},
};

// Ties the number of rows to the range of ids, so that each id accepted by the lookup has a row.
// With the ids 4096 to 4150 written beside the rows, that is 4150 - 4096 + 1 = 55. A row added or
// removed without moving the bounds stops the build. The order is not checked: two rows that
// changed places would pass here and be returned under each other's id.
static_assert(std::size(kNamedCurves) == kLastNamedCurve - kFirstNamedCurve + 1);

}  // namespace

// Turns an id into its row by position, without a search. The result points into the constant
// table: the caller does not own it, must not free it and may keep it for as long as the program
// runs. An id outside the range gives nullptr, so the result has to be tested before use when the
// id comes from outside.
const ECDomainParameters* ECNamedCurveLookup(uint32_t id) {
    // Both bounds belong to the range. The test must come before the subtraction below, because id
    // is unsigned: for 4095, just under the first id, the difference would wrap round to a huge
    // index instead of becoming -1.
    if (id < kFirstNamedCurve || id > kLastNamedCurve) return nullptr;
    // Position is the only link between an id and its curve, as the rows name their ids in
    // comments alone. Id 4122 gives index 26, the row of prime256v1. A new curve therefore goes at
    // the end, together with a higher kLastNamedCurve; a row put in the middle would shift all
    // later curves to the next id. Rows from 4123 on do not set flag, so for them the caller sees
    // the default of that member.
    return &kNamedCurves[id - kFirstNamedCurve];
}

}  // namespace crypto

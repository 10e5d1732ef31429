// Bytes and handles for the tests of the cryptographic library and of what builds on it.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "crypto/Crypto.h"

// The cast lets one macro serve every status enum whose success value is 0.
#define EXPECT_OK(call) EXPECT_EQ(static_cast<int>(call), 0)
#define ASSERT_OK(call) ASSERT_EQ(static_cast<int>(call), 0)

namespace crypto {

using Bytes = std::vector<uint8_t>;

// GoogleTest finds this by argument-dependent lookup, so a failed comparison shows the numeric
// status.
inline void PrintTo(CryptoStatus status, std::ostream* out) {
    *out << static_cast<int>(status);
}

inline Bytes ToBytes(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

inline Bytes Text(std::string_view text) {
    return ToBytes(TextBytes(text));
}

// Blanks are skipped.
inline Bytes Hex(std::string digits) {
    std::erase(digits, ' ');
    Bytes bytes;
    // Two digits make a byte, and an odd last digit makes one of its own: "abc" gives ab 0c.
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The views need to live only until the call returns, since the result is a copy. Temporaries and
// the variable being assigned to may therefore be passed.
inline Bytes Join(std::initializer_list<ByteView> parts) {
    Bytes joined;
    for (const ByteView part : parts)
        std::ranges::copy(part, std::back_inserter(joined));
    return joined;
}

inline Bytes RandomBytes(std::mt19937& source, size_t count) {
    Bytes bytes(count);
    // Keeps the low eight bits of each draw, so equal generator states give equal bytes.
    std::ranges::generate(bytes, [&] { return static_cast<uint8_t>(source()); });
    return bytes;
}

// `bytes` cut at random into non-empty pieces.
inline std::vector<ByteView> RandomPieces(std::mt19937& source, ByteView bytes) {
    // The pieces are views into the caller's buffer, which must outlive them.
    std::vector<ByteView> pieces;
    while (!bytes.empty()) {
        // The length lies between 1 and what is left, so the loop must end. With 5 bytes left and
        // a draw of 7, it is 1 + 7 % 5 = 3, leaving 2.
        pieces.push_back(bytes.first(1 + source() % bytes.size()));
        bytes = bytes.subspan(pieces.back().size());
    }
    return pieces;
}

// A failure is recorded in the running test, but the handle is returned all the same.
inline AlgorithmHandle Algorithm(const InfoDescriptor& type, const InfoValue& parameter = {}) {
    AlgorithmHandle object;
    EXPECT_OK(MakeAlgorithm(type, parameter, object));
    return object;
}

inline KeyHandle KeyOf(const InfoDescriptor& type, const InfoValue& value) {
    KeyHandle key;
    EXPECT_OK(MakeKey(type, value, key));
    return key;
}

// For bindings that may be refused: the status goes to the caller instead of failing the test, and
// the handle ends with the call.
inline CryptoStatus BindStatus(const InfoDescriptor& type, const InfoValue& parameter) {
    AlgorithmHandle object;
    return MakeAlgorithm(type, parameter, object);
}

inline AlgorithmHandle SeededGenerator(std::string_view seed = "seed") {
    AlgorithmHandle random = Algorithm(AlgInfoRandomSHA1);
    EXPECT_OK(CryptoRandomInit(random.get(), RandomMethodList));
    EXPECT_OK(CryptoRandomUpdate(random.get(), TextBytes(seed)));
    return random;
}

// What a call returned, and the bytes it wrote when that is Ok. Compares with a status or with bytes.
struct Outcome {
    // Both constructors are implicit, so that EXPECT_EQ can set an Outcome against a bare status
    // or bare bytes.
    Outcome(CryptoStatus result) : status(result) {}
    Outcome(Bytes written) : bytes(std::move(written)) {}
    // Both members count. Comparing with bytes therefore also demands Ok, and comparing with a
    // failure demands that no bytes are held.
    bool operator==(const Outcome&) const = default;

    CryptoStatus status = CryptoStatus::Ok;
    Bytes bytes;
};

inline void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "status " << static_cast<int>(outcome.status) << ", " << testing::PrintToString(outcome.bytes);
}

// Runs `call(output, &written)` with a buffer of exactly `room` bytes, so that an overrun is caught.
template <typename Call>
Outcome Collect(size_t room, Call call) {
    Bytes output(room);
    size_t written = 0;
    const CryptoStatus status = call(ByteSpan(output), &written);
    // Whatever a failed call left in the buffer is dropped here.
    if (status != CryptoStatus::Ok) return status;
    output.resize(written);
    return output;
}

enum class Way { Encrypt, Decrypt };

// One direction of a cipher object.
class Cipher {
public:
    static constexpr size_t kAmpleRoom = 2048;

    Cipher(Way way, const InfoDescriptor& type, const InfoValue& parameter = {})
        : object(Algorithm(type, parameter)), m_encrypts(way == Way::Encrypt) {}

    CryptoStatus Init(const KeyHandle& key) {
        return m_encrypts ? CryptoEncryptInit(object.get(), key.get(), EncryptMethodList)
                          : CryptoDecryptInit(object.get(), key.get(), DecryptMethodList);
    }

    Outcome Update(ByteView input, size_t room = kAmpleRoom) {
        return Collect(room, [&](ByteSpan output, size_t* written) {
            // The two functions share one signature, so the direction only selects the pointer.
            // `random` and `cancel` are read at each call, so a test can change them between
            // calls.
            return (m_encrypts ? CryptoEncryptUpdate : CryptoDecryptUpdate)(object.get(), output, written,
                                                                            input, random.get(), cancel);
        });
    }

    Outcome Final(size_t room = kAmpleRoom) {
        return Collect(room, [&](ByteSpan output, size_t* written) {
            return (m_encrypts ? CryptoEncryptFinal : CryptoDecryptFinal)(object.get(), output, written,
                                                                          random.get(), cancel);
        });
    }

    // An Update for each piece, then Final: all that was written, or the first failure.
    Outcome Message(const std::vector<ByteView>& pieces) {
        Bytes output;
        // The bound is inclusive because the extra turn is Final. Two pieces give Update, Update,
        // Final, and an empty list goes straight to Final.
        for (size_t i = 0; i <= pieces.size(); ++i) {
            const Outcome step = i < pieces.size() ? Update(pieces[i]) : Final();
            // Returning here skips the remaining pieces and Final, and the object is not
            // initialised again.
            if (step.status != CryptoStatus::Ok) return step;
            output = Join({output, step.bytes});
        }
        return output;
    }

    // Starts with Init each time, so one object can process several messages, each with its own
    // key. A refused key comes back as the Outcome.
    Outcome Run(const KeyHandle& key, ByteView input) {
        const CryptoStatus status = Init(key);
        return status == CryptoStatus::Ok ? Message({input}) : status;
    }

    AlgorithmHandle object;
    AlgorithmHandle random = SeededGenerator();
    const CancelCallback* cancel = nullptr;

private:
    bool m_encrypts;
};

}  // namespace crypto

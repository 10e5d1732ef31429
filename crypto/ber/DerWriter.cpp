/*
 * Encodes elements content first: Inside lets the content be written, and BerWriteHeader then puts
 * the header in front of it, once its length is known. While measuring, m_buffer is empty and only
 * m_size grows. The writing pass must append exactly the same bytes, because the buffer has just
 * the measured size.
 */
#include "crypto/ber/DerWriter.h"

#include <array>

namespace crypto {
namespace {

constexpr uint8_t kTopBit = 0x80;

}  // namespace

void DerWriter::BerEncodeContent(Tag tag, ByteView content) {
    Inside(tag, [&] { Append(content); });
}

void DerWriter::BerEncodeUnsignedInteger(ByteView integer) {
    const ByteView digits = WithoutLeadingZeros(integer);
    Inside(Tag::Integer, [&] {
        // A leading zero keeps a number with its top bit set from reading as negative: 80 becomes
        // 02 02 00 80. Zero itself has no digits left and becomes 02 01 00.
        if (digits.empty() || digits.front() >= kTopBit) AppendZero();
        Append(digits);
    });
}

void DerWriter::BerEncodeSmallInteger(uint16_t value) {
    std::array<uint8_t, 4> bytes{};
    StoreBE32(bytes.data(), value);
    BerEncodeUnsignedInteger(bytes);
}

void DerWriter::Append(ByteView bytes) {
    if (!m_buffer.empty()) CopyBytes(m_buffer.subspan(m_size), bytes);
    m_size += bytes.size();
}

void DerWriter::AppendZero() {
    static constexpr uint8_t kZero[] = {0};
    Append(kZero);
}

// A length beyond 32 bits never reaches the writing pass: the allocation refuses it.
void DerWriter::BerWriteHeader(Tag tag, size_t contentStart) {
    const size_t length = m_size - contentStart;
    std::array<uint8_t, 4> lengthBytes{};
    StoreBE32(lengthBytes.data(), static_cast<uint32_t>(length));
    // Lengths below 128 fit in the second byte of lead. A length of 300 needs the two bytes 01 2C,
    // so the header is the tag, 82, 01 and 2C.
    const ByteView longForm = length < kTopBit ? ByteView() : WithoutLeadingZeros(lengthBytes);
    const uint8_t lead[] = {static_cast<uint8_t>(tag),
                            static_cast<uint8_t>(longForm.empty() ? length : kTopBit + longForm.size())};

    const size_t headerSize = sizeof lead + longForm.size();
    if (!m_buffer.empty()) {
        const ByteSpan element = m_buffer.subspan(contentStart);
        // The content moves up before the header overwrites its old start. The two ranges overlap
        // when the content is longer than the header, so this relies on a copy that allows
        // overlap.
        CopyBytes(element.subspan(headerSize), element.first(length));
        CopyBytes(CopyBytes(element, lead), longForm);
    }
    m_size += headerSize;
}

}  // namespace crypto

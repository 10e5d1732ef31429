/*
 * Takes BER elements apart without copying them. Reads go through Next, which parses a header,
 * finds where the content ends and moves m_rest past the element; the decoders then check the
 * content that BerCaptureContent hands them. The first error stays in m_status, so a decoder may
 * fail again on the empty result of a failed read without hiding the cause.
 */
#include "crypto/ber/BerReader.h"

namespace crypto {
namespace {

constexpr uint8_t kConstructed = 0x20;
constexpr uint8_t kLongTagNumber = 0x1F;
constexpr uint8_t kTopBit = 0x80;
constexpr size_t kMostLengthOctets = 4;
constexpr uint8_t kEndOfContents[] = {0, 0};

struct Header {
    size_t size = 0;
    size_t contentLength = 0;  // 0 when indefinite
    bool indefinite = false;
};

BerStatus BerReadHeader(ByteView input, Header& header) {
    header = {};
    uint8_t octet = 0;
    const auto next = [&] {
        if (header.size == input.size()) return BerStatus::Truncated;
        octet = input[header.size++];
        return BerStatus::Ok;
    };

    CRYPTO_TRY(next());
    const bool constructed = (octet & kConstructed) != 0;
    if ((octet & kLongTagNumber) == kLongTagNumber) {
        // A tag number above 30 continues in further octets, of which the last has its top bit
        // clear. They are skipped, since tags are compared by their first octet alone.
        do {
            CRYPTO_TRY(next());
        } while (octet & kTopBit);
    }

    CRYPTO_TRY(next());
    if (octet < kTopBit) {
        header.contentLength = octet;
    } else {
        // 82 01 2C announces two length octets and gives 300. 80 announces none, which means
        // indefinite and needs a constructed element, because the end is found by walking its
        // children.
        const size_t lengthOctets = octet - size_t{kTopBit};
        header.indefinite = lengthOctets == 0;
        if (lengthOctets > kMostLengthOctets || (header.indefinite && !constructed))
            return BerStatus::Malformed;
        for (size_t i = 0; i < lengthOctets; ++i) {
            CRYPTO_TRY(next());
            header.contentLength = header.contentLength << 8 | octet;
        }
    }
    // Written as a subtraction because header.size never exceeds the input, whereas a sum of the
    // two sizes could wrap.
    return header.contentLength <= input.size() - header.size ? BerStatus::Ok : BerStatus::Truncated;
}

// The length of indefinite content, up to the octets that end it. Nesting is counted, not recursed
// into, because the input decides its depth.
BerStatus MeasureIndefinite(ByteView input, size_t& length) {
    // Counts the indefinite elements still open. For the content 30 80 02 01 05 00 00 00 00, the
    // header 30 80 makes it 2 and only itself is stepped over, the integer is skipped whole, the
    // first 00 00 brings it back to 1 and the second ends the walk with a length of 7.
    size_t open = 1;
    for (length = 0;;) {
        const ByteView rest = input.subspan(length);
        Header header;
        CRYPTO_TRY(BerReadHeader(rest, header));
        if (header.indefinite) ++open;
        if (ItemEquals(rest.first(header.size), kEndOfContents) && --open == 0) return BerStatus::Ok;
        length += header.size + header.contentLength;
    }
}

}  // namespace

void BerReader::Fail(BerStatus status) {
    if (m_status == BerStatus::Ok) m_status = status;
}

// The element is measured against the rest of the whole input, so that one cut short by the end of
// the input is told apart from one that overruns its parent.
BerReader::Element BerReader::Next() {
    if (m_nested && m_rest.empty()) Fail(BerStatus::MissingElement);
    // This has to come before the view is built: after a failure m_rest may be a null view, which
    // has no place within the input.
    if (m_status != BerStatus::Ok) return {};
    const ByteView input(m_rest.data(), m_end);
    Header header;
    m_status = BerReadHeader(input, header);
    if (m_status == BerStatus::Ok && header.indefinite)
        m_status = MeasureIndefinite(input.subspan(header.size), header.contentLength);
    if (m_status != BerStatus::Ok) return {};

    const size_t trailer = header.indefinite ? sizeof kEndOfContents : 0;
    const size_t size = header.size + header.contentLength + trailer;
    // Only a nested element can get here. At the outermost level m_rest reaches to m_end, so the
    // header check has already bounded the size.
    if (size > m_rest.size()) {
        Fail(BerStatus::ContentMismatch);
        return {};
    }
    const ByteView whole = m_rest.first(size);
    m_rest = m_rest.subspan(whole.size());
    return {whole, whole.subspan(header.size, header.contentLength)};
}

ByteView BerReader::BerCaptureContent(Tag tag) {
    // The tag is compared before Next consumes the element. Next runs even on a mismatch, so that
    // a missing or truncated element is reported as such and not as UnexpectedTag.
    const bool matches = NextIs(tag);
    const Element element = Next();
    if (matches) return element.content;
    Fail(BerStatus::UnexpectedTag);
    return {};
}

ByteView BerReader::BerDecodeUnsignedInteger() {
    const ByteView content = BerCaptureContent(Tag::Integer);
    // A first octet of 0x80 or more would make the number negative. The content 00 80 gives the
    // single byte 80, and zero gives an empty view.
    if (!content.empty() && content.front() < kTopBit) return WithoutLeadingZeros(content);
    Fail(BerStatus::Malformed);
    return {};
}

uint16_t BerReader::BerDecodeSmallInteger() {
    const ByteView bytes = BerDecodeUnsignedInteger();
    if (bytes.size() > sizeof(uint16_t)) {
        Fail(BerStatus::Malformed);
        return 0;
    }
    // Zero arrives as no bytes and stays 0, which is also the result of a failed read; only Status
    // tells them apart.
    uint16_t value = 0;
    for (const uint8_t byte : bytes)
        value = static_cast<uint16_t>(value << 8 | byte);
    return value;
}

void BerReader::BerDecodeExpectedInteger(uint16_t expected) {
    if (BerDecodeSmallInteger() != expected) Fail(BerStatus::Malformed);
}

BitString BerReader::BerDecodeBitString() {
    const ByteView content = BerCaptureContent(Tag::BitString);
    // The first octet counts the unused bits: at most 7, and 0 when no byte follows it. The
    // content 06 40 gives the byte 40 with 6 unused bits.
    if (!content.empty() && content.front() <= (content.size() > 1 ? 7 : 0))
        return {content.subspan(1), content.front()};
    Fail(BerStatus::Malformed);
    return {};
}

}  // namespace crypto

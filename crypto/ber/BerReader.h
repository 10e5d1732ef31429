#pragma once

#include <utility>

#include "crypto/Bytes.h"
#include "crypto/ber/Ber.h"

namespace crypto {

struct BitString {
    ByteView bytes;
    uint8_t unusedBits = 0;  // at the end of the last byte
};

// Takes elements off the front of its input, so that a decoder reads like the structure it decodes.
// The first failure sticks: later calls do nothing and give empty values, and Status tells at the
// end. Results point into the input. Lengths may be short, long (up to four octets) or, on
// constructed elements, indefinite. What follows the outermost element is ignored. An element that
// runs past the input is Truncated; one that stays within the input but runs past the content of
// the element around it is a ContentMismatch.
class BerReader {
public:
    explicit BerReader(ByteView input) : m_rest(input), m_end(input.data() + input.size()) {}

    BerStatus Status() const { return m_status; }

    // Whether an element follows; whether one with this tag does.
    bool HasMore() const { return m_status == BerStatus::Ok && !m_rest.empty(); }
    bool NextIs(Tag tag) const { return HasMore() && m_rest.front() == static_cast<uint8_t>(tag); }

    // Runs `readContent` inside a constructed element, which it must use up.
    template <typename ReadContent>
    void Inside(Tag tag, ReadContent readContent) {
        const ByteView content = BerCaptureContent(tag);
        const ByteView after = std::exchange(m_rest, content);
        const bool wasNested = std::exchange(m_nested, true);
        readContent();
        if (HasMore()) Fail(BerStatus::ContentMismatch);
        m_rest = after;
        m_nested = wasNested;
    }

    ByteView BerCaptureContent(Tag tag);

    // A null view when the next element has another tag or there is none.
    ByteView OptionalContent(Tag tag) { return NextIs(tag) ? BerCaptureContent(tag) : ByteView(); }

    // The next element of any tag with its header, or a null view when there is none.
    ByteView OptionalElement() { return HasMore() ? Next().whole : ByteView(); }

    // Negative integers are malformed. The result has no leading zeros.
    ByteView BerDecodeUnsignedInteger();
    uint16_t BerDecodeSmallInteger();
    void BerDecodeExpectedInteger(uint16_t expected);
    BitString BerDecodeBitString();

private:
    struct Element {
        ByteView whole;
        ByteView content;
    };

    Element Next();
    void Fail(BerStatus status);

    ByteView m_rest;       // within the content of the element being read, if any
    const uint8_t* m_end;  // of the whole input
    bool m_nested = false;
    BerStatus m_status = BerStatus::Ok;
};

}  // namespace crypto

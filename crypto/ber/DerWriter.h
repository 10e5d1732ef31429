#pragma once

#include "crypto/ber/Ber.h"
#include "crypto/core/ResourceList.h"

namespace crypto {

// Writes DER. An encoding is described twice, once to measure it and once into a buffer of exactly
// that size, so no partial copy of a key is ever made.
class DerWriter {
public:
    // `describe` is called with a writer. The encoding belongs to `resources`.
    template <typename Describe>
    static CryptoStatus BerEncode(ResourceList& resources, ByteView& encoding, Describe describe) {
        DerWriter measurer;
        describe(measurer);
        DerWriter writer;
        CRYPTO_TRY(resources.TrackAllocation(measurer.m_size, writer.m_buffer));
        describe(writer);
        encoding = writer.m_buffer;
        return CryptoStatus::Ok;
    }

    // An element whose content is what `writeContent` writes.
    template <typename WriteContent>
    void Inside(Tag tag, WriteContent writeContent) {
        const size_t start = m_size;
        writeContent();
        BerWriteHeader(tag, start);
    }

    // A bit string of whole bytes.
    template <typename WriteContent>
    void BerEncodeBitString(WriteContent writeContent) {
        Inside(Tag::BitString, [&] {
            AppendZero();
            writeContent();
        });
    }

    void BerEncodeContent(Tag tag, ByteView content = {});
    void BerEncodeUnsignedInteger(ByteView integer);
    void BerEncodeSmallInteger(uint16_t value);

private:
    DerWriter() = default;

    void Append(ByteView bytes);
    void AppendZero();
    void BerWriteHeader(Tag tag, size_t contentStart);

    ByteSpan m_buffer;  // empty while measuring
    size_t m_size = 0;
};

}  // namespace crypto

// AlgorithmIdentifier ::= SEQUENCE { algorithm OBJECT IDENTIFIER, parameters ANY OPTIONAL }
#pragma once

#include "crypto/ber/BerReader.h"
#include "crypto/ber/DerWriter.h"

namespace crypto {

struct AlgorithmIdentifier {
    ByteView algorithm;
    ByteView parameters;  // the whole element; empty when absent
};

inline AlgorithmIdentifier ReadAlgorithmIdentifier(BerReader& ber) {
    AlgorithmIdentifier identifier;
    ber.Inside(Tag::Sequence, [&] {
        identifier.algorithm = ber.BerCaptureContent(Tag::ObjectIdentifier);
        identifier.parameters = ber.OptionalElement();
    });
    return identifier;
}

template <typename WriteParameters>
void WriteAlgorithmIdentifier(DerWriter& der, ByteView algorithm, WriteParameters writeParameters) {
    der.Inside(Tag::Sequence, [&] {
        der.BerEncodeContent(Tag::ObjectIdentifier, algorithm);
        writeParameters();
    });
}

// With NULL for its parameters.
inline void WriteAlgorithmIdentifier(DerWriter& der, ByteView algorithm) {
    WriteAlgorithmIdentifier(der, algorithm, [&] { der.BerEncodeContent(Tag::Null); });
}

}  // namespace crypto

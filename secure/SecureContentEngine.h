#pragma once

#include "secure/SecureProperty.h"

namespace SCE {

// The front door for opening protected data. Each call makes a fresh engine for the bag's scheme and
// destroys it, so no key outlives the call. Nothing is logged, and a failure leaves the output as it was.
class SecureContentEngine {
public:
    static Status DecryptWithEngine(SecureProperty& bag, ByteView data, Buffer& plaintext,
                                    const char* keyFile = nullptr);

    // The plaintext and a terminating NUL.
    static Status DecryptToText(SecureProperty& bag, ByteView data, Buffer& text,
                                const char* keyFile = nullptr);

    // The engine of the bag's scheme, configured from the bag; null when there is none. `data` is
    // looked at only under kSchemeInData, which the bag then exchanges for the scheme found. Throws
    // std::bad_alloc when memory is exhausted.
    static std::unique_ptr<ISecureObject> CreateEngine(SecureProperty& bag, ByteView data);

    // Hands the bag's contents to the engine, and scrubs the bag.
    static void ApplyProperties(ISecureObject& engine, SecureProperty& bag);
};

}  // namespace SCE

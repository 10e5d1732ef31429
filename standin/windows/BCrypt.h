#pragma once

namespace standin {

// Windows CNG, over Nettle: AES with 32-byte keys, in padded CBC and in GCM.
struct Cng {
    int openHandles = 0;  // providers not closed and keys not destroyed
};

}  // namespace standin

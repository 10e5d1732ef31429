// The enciphered file "zqm3t2.dat", and the one definition that the process keeps from it. For the
// user-interface thread only. Nothing here logs or throws.
#pragma once

#include <array>

#include "secure/product/ProductDefinition.h"

// The settings that open the file, each as base64 text. They have no defaults.
struct ProductFileKeys {
    std::array<std::string, 3> shares;  // a split, threshold 3, of the base64 text of the RSA public key
    std::string iv;                     // 16 bytes
};

struct ProductFileLocation {
    const char* path = nullptr;  // null for the current folder
    bool pathIsFile = false;     // else it names the folder
};

// Nothing when the file is missing, does not open with the keys, or is malformed.
std::optional<ProductDefinition> LoadProductDefinition(const ProductFileLocation& location,
                                                       const ProductFileKeys& keys);

// The process's definition; loads it when there is none or `reload` is set. Null when that fails.
const ProductDefinition* GetProductDefinition(const ProductFileLocation& location,
                                              const ProductFileKeys& keys, bool reload = false);

// Null while none is loaded.
const ProductDefinition* LoadedProductDefinition();
void ReleaseProductDefinition();

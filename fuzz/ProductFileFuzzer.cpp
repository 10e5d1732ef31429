// The deciphered text of the product-definition file; ProtectedDataFuzzer covers its enciphering.
#include <cstdlib>

#include "secure/product/ProductDefinition.h"

// Parses the input as a product definition and aborts if the result contradicts itself: the
// members of the groups must add up to the products, and the group names to the declared count.
// The flavor lookups only have to survive.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto definition = ParseProductDefinition({reinterpret_cast<const char*>(data), size});
    if (!definition) return 0;

    size_t members = 0;
    for (const ProductGroup& group : definition->groups.records) {
        members += group.members.size();
        definition->IsKnownProductFlavor(group.name.c_str());
    }
    const bool consistent =
        members == definition->products.records.size() &&
        definition->groupNames.size() == static_cast<size_t>(definition->groups.declaredCount);
    if (!consistent) std::abort();
    return 0;
}

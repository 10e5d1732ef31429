// Finds the product definition, and the settings that open it, through the machine's common branch.
#include "src/support/registry/ProductFlavors.h"

#include "secure/product/ProductFile.h"
#include "src/support/registry/ParameterTree.h"

namespace {

// The 32-bit view is asked only when the plain one lacks the key or the value.
std::optional<std::string> ReadCommonValue(const char* name) {
    for (const RegAccess view : {RegAccess::Read, RegAccess::Read32BitView}) {
        const RegNodePtr node = OpenBranchNode(RegBranch::MachineCommon, view);
        const char* text = nullptr;
        if (node && node->GetStringValue(name, text) == RegStatus::Ok) return text;
    }
    return std::nullopt;
}

ProductFileKeys ReadProductFileKeys() {
    const auto setting = [](const char* name) { return ReadCommonValue(name).value_or(""); };
    return {{setting("ProductKeyShare1"), setting("ProductKeyShare2"), setting("ProductKeyShare3")},
            setting("ProductFileIV")};
}

const ProductDefinition* LoadProductDefinitionFromCommonFiles(const ProductFileKeys& keys) {
    const std::optional<std::string> folder = ReadCommonValue("CommonFilesPath");
    return folder ? GetProductDefinition({folder->c_str()}, keys) : nullptr;
}

// A file that was not found is looked for again at the next question: first in the current folder.
const ProductDefinition* OpenProductDefinition() {
    if (const ProductDefinition* loaded = LoadedProductDefinition()) return loaded;
    const ProductFileKeys keys = ReadProductFileKeys();
    if (const ProductDefinition* local = GetProductDefinition({}, keys)) return local;
    return LoadProductDefinitionFromCommonFiles(keys);
}

}  // namespace

bool IsListedFlavor(const char* flavor) {
    const ProductDefinition* definition = OpenProductDefinition();
    return definition && definition->IsKnownProductFlavor(flavor);
}

#include "secure/product/ProductFile.h"

#include "platform/windows/Files.h"
#include "secure/SecureContentEngine.h"
#include "secure/tools/Codec.h"
#include "secure/tools/Files.h"

namespace {

using namespace SCE;

constexpr char kFileName[] = "zqm3t2.dat";
constexpr uint32_t kProductFileVersion = 1;

constinit std::optional<ProductDefinition> g_definition;

std::optional<Buffer> ReadProductFile(const ProductFileLocation& location) {
    if (!location.path) return ReadWholeFile(kFileName);
    if (location.pathIsFile) return ReadWholeFile(location.path);
    const std::string path = std::string(location.path) + '\\' + kFileName;
    return path.size() < MAX_PATH ? ReadWholeFile(path.c_str()) : std::nullopt;
}

// A setting that is empty or not base64 stays out of the bag, and the engine then finds no key.
SecureProperty MakeBag(const ProductFileKeys& keys) {
    SecureProperty bag(kProductFileScheme, kProductFileVersion);
    const auto set = [&](BytesProperty id, const std::string& setting) {
        if (const std::optional<Buffer> bytes = Decode(crypto::TextBytes(setting)))
            bag.SetProperty(id, *bytes);
    };
    set(BytesProperty::PublicShare1, keys.shares[0]);
    set(BytesProperty::PublicShare2, keys.shares[1]);
    set(BytesProperty::PublicShare3, keys.shares[2]);
    set(BytesProperty::IV, keys.iv);
    return bag;
}

}  // namespace

std::optional<ProductDefinition> LoadProductDefinition(const ProductFileLocation& location,
                                                       const ProductFileKeys& keys) {
    try {
        const std::optional<Buffer> file = ReadProductFile(location);
        if (!file) return std::nullopt;
        SecureProperty bag = MakeBag(keys);
        Buffer text;
        if (SecureContentEngine::DecryptToText(bag, *file, text) != Status::Ok) return std::nullopt;
        return ParseProductDefinition(reinterpret_cast<const char*>(text.Data()));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

const ProductDefinition* GetProductDefinition(const ProductFileLocation& location,
                                              const ProductFileKeys& keys, bool reload) {
    if (!g_definition || reload) g_definition = LoadProductDefinition(location, keys);
    return LoadedProductDefinition();
}

const ProductDefinition* LoadedProductDefinition() {
    return g_definition ? &*g_definition : nullptr;
}

void ReleaseProductDefinition() {
    g_definition.reset();
}

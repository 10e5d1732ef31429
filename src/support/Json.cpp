#include "src/support/Json.h"

#define BOOST_BIND_GLOBAL_PLACEHOLDERS  // Silences a notice that Boost 1.74 gives about its own parser.
#include <boost/property_tree/json_parser.hpp>
#include <sstream>

namespace {

// The parser recurses once for each level, so outside text could otherwise exhaust the stack.
bool NestsTooDeep(std::string_view text) {
    constexpr int kDeepest = 64;
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= kDeepest; ++i) {
        const char character = text[i];
        if (character == '"') inString = !inString;
        if (inString) {
            if (character == '\\') ++i;
        } else if (character == '{' || character == '[') {
            ++depth;
        } else if (character == '}' || character == ']') {
            --depth;
        }
    }
    return depth > kDeepest;
}

}  // namespace

JsonTree::JsonTree() : m_root(std::make_unique<boost::property_tree::ptree>()) {}
JsonTree::JsonTree(JsonTree&&) noexcept = default;
JsonTree& JsonTree::operator=(JsonTree&&) noexcept = default;
JsonTree::~JsonTree() = default;

HRESULT ParseJsonText(JsonTree& tree, std::string_view text) {
    if (text.empty()) return S_OK;
    if (NestsTooDeep(text)) return E_FAIL;
    try {
        std::istringstream stream{std::string(text)};
        boost::property_tree::read_json(stream, tree.Root());
        return S_OK;
    } catch (const std::exception&) {
        return E_FAIL;
    }
}

bool GetJsonPathValue(const JsonTree& tree, const std::string& path, std::string& value) {
    const auto node = tree.Root().get_child_optional(path);
    if (node) value = node->data();
    return node.has_value();
}

void PutJsonPathValue(JsonTree& tree, const std::string& path, const std::string& value) {
    tree.Root().put(path, value);
}

std::string WriteJsonText(const JsonTree& tree) {
    std::ostringstream stream;
    boost::property_tree::write_json(stream, tree.Root(), false);
    return stream.str();
}

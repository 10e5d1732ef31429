// Reading and writing JSON. The parser is compiled here alone, so that its users need none of its headers.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "platform/windows/Types.h"

// A parsed document; empty at first.
class JsonTree {
public:
    JsonTree();
    JsonTree(JsonTree&&) noexcept;
    JsonTree& operator=(JsonTree&&) noexcept;
    ~JsonTree();

    // For what a path cannot reach, such as the elements of an array.
    boost::property_tree::ptree& Root() { return *m_root; }
    const boost::property_tree::ptree& Root() const { return *m_root; }

private:
    std::unique_ptr<boost::property_tree::ptree> m_root;
};

// E_FAIL for a text that is not JSON or nests absurdly deep. That, and an empty text (S_OK), leave
// `tree` as it is.
HRESULT ParseJsonText(JsonTree& tree, std::string_view text);

// The text of the node at a dotted path. Without such a node, false, and `value` stays as it is.
bool GetJsonPathValue(const JsonTree& tree, const std::string& path, std::string& value);
void PutJsonPathValue(JsonTree& tree, const std::string& path, const std::string& value);

// The compact form, members in the order in which they were put. Every value is a string, "/" is
// escaped, and a line feed ends the text.
std::string WriteJsonText(const JsonTree& tree);

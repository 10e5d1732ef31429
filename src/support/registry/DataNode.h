#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "src/support/registry/RegistryTypes.h"

class CZQAppParameterNode;

// Null after an open or create that failed.
using RegNodePtr = std::unique_ptr<CZQAppParameterNode>;

// One key of the settings tree. Nothing throws or logs. A node serves one thread at a time, and the
// texts it hands out stay its own: a value until its next operation, names until its next enumeration.
class IZQDataNode {
public:
    // With WrongType, `value` still receives the first four bytes of the data.
    virtual RegStatus GetDwordValue(const char* name, uint32_t& value) = 0;
    // A null or empty name reads the default value. The text is always terminated; null on failure.
    virtual RegStatus GetStringValue(const char* name, const char*& text) = 0;
    virtual RegStatus SetDwordValue(const char* name, uint32_t value) = 0;
    // An empty name writes the default value.
    virtual RegStatus SetStringValue(const char* name, const char* text) = 0;
    // The default value counts as always there.
    virtual bool ValueExists(const char* name) = 0;
    virtual RegStatus DeleteValue(const char* name) = 0;

    // The default value is listed, as an empty name, only beside named ones.
    virtual RegStatus EnumValues(std::span<const std::string>& names) = 0;
    virtual RegStatus EnumSubkeys(std::span<const std::string>& names) = 0;

    // Deletes the node's own key, which must have no subkeys, and leaves the node without one.
    virtual RegStatus DeleteKey() = 0;

    // Children are plain nodes that outlive their parent. Creating opens a key that exists, and says
    // which it was in `created`; `className` may be null.
    virtual RegStatus OpenChild(const char* name, RegAccess mode, RegNodePtr& child) = 0;
    virtual RegNodePtr OpenChildNode(const char* name, RegAccess mode, RegStatus& status) = 0;
    virtual RegStatus CreateChild(const char* name, RegAccess mode, RegNodePtr& child, bool& created,
                                  const char* className) = 0;
    virtual RegNodePtr CreateChildNode(const char* name, RegAccess mode, RegStatus& status, bool& created,
                                       const char* className) = 0;

    // Below the branch's root key; empty without a key.
    virtual const char* GetKeyPath() const = 0;
    virtual int GetNodeType() const = 0;

    virtual ~IZQDataNode() = default;
};

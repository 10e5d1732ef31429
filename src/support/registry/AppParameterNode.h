#pragma once

#include <new>
#include <string>
#include <vector>

#include "platform/windows/Registry.h"
#include "src/support/registry/DataNode.h"

// A node that holds an open registry key. A failed open or create leaves it as it was.
class CZQAppParameterNode : public IZQDataNode {
public:
    static constexpr int kRegistryNodeType = 1;

    explicit CZQAppParameterNode(RegAccess mode) : m_mode(mode) {}
    CZQAppParameterNode(const CZQAppParameterNode&) = delete;
    CZQAppParameterNode& operator=(const CZQAppParameterNode&) = delete;

    RegStatus GetDwordValue(const char* name, uint32_t& value) override;
    RegStatus GetStringValue(const char* name, const char*& text) override;
    RegStatus SetDwordValue(const char* name, uint32_t value) override;
    RegStatus SetStringValue(const char* name, const char* text) override;
    bool ValueExists(const char* name) override;
    RegStatus DeleteValue(const char* name) override;
    RegStatus EnumValues(std::span<const std::string>& names) override;
    RegStatus EnumSubkeys(std::span<const std::string>& names) override;
    RegStatus DeleteKey() override;
    RegStatus OpenChild(const char* name, RegAccess mode, RegNodePtr& child) override;
    RegNodePtr OpenChildNode(const char* name, RegAccess mode, RegStatus& status) override;
    RegStatus CreateChild(const char* name, RegAccess mode, RegNodePtr& child, bool& created,
                          const char* className) override;
    RegNodePtr CreateChildNode(const char* name, RegAccess mode, RegStatus& status, bool& created,
                               const char* className) override;
    const char* GetKeyPath() const override { return m_place.path.c_str(); }
    int GetNodeType() const override { return kRegistryNodeType; }
    ~CZQAppParameterNode() override;

    // Reads a value as a text or, failing that for its type, as a number.
    virtual RegStatus GetAnyValue(const char* name, const char*& text, uint32_t& value, bool& isNumber);

    // The child as the kind of node that belongs at its level: a version below a branch, a flavor
    // below a version, a plain node elsewhere.
    virtual RegStatus OpenTypedChild(const char* name, RegAccess mode, RegNodePtr& child);
    virtual RegStatus CreateTypedChild(const char* name, RegAccess mode, RegNodePtr& child, bool& created,
                                       const char* className);

    // Stops at the first value that cannot be copied.
    virtual RegStatus CopyValuesFrom(CZQAppParameterNode& source);

    virtual RegStatus OpenBranch(RegBranch branch, RegAccess mode);
    virtual RegStatus CreateBranch(RegBranch branch, RegAccess mode, bool& created, const char* className);

    RegBranch GetBranch() const { return m_place.branch; }
    int32_t GetVersion() const { return m_place.version; }
    const std::string& GetFlavor() const { return m_place.flavor; }
    RegAccess GetMode() const { return m_mode; }
    // Of the last operation, unless that refused an over-long value name.
    RegStatus GetStatus() const { return m_status; }

protected:
    // Where in the tree a key lies.
    struct Place {
        RegBranch branch = RegBranch::None;
        int32_t version = 0;
        std::string flavor;
        std::string path;
    };

    // How to reach a key: it is created when `created` is given, else opened.
    struct Request {
        RegAccess mode;
        bool* created = nullptr;
        const char* className = nullptr;
    };

    // Runs an operation, turns a failed allocation into its status, and keeps the status.
    template <class Operation>
    RegStatus Run(Operation operation) {
        try {
            return m_status = operation();
        } catch (const std::bad_alloc&) {
            return m_status = RegStatus::OutOfMemory;
        }
    }

    // Runs `make`, which gives the child and its status, when there is a name and a key to put it under.
    template <class Make>
    RegStatus MakeChild(const char* name, RegNodePtr& child, Make make) {
        RegNodePtr made;
        const RegStatus status = Run([&] {
            if (IsEmpty(name)) return RegStatus::NoPath;
            if (!m_key) return RegStatus::NoKey;
            RegStatus result = RegStatus::Ok;
            made = make(result);
            return result;
        });
        child = std::move(made);  // last, as `child` may be what owns this node
        return status;
    }

    static bool IsEmpty(const char* text) { return !text || *text == '\0'; }
    static RegStatus LocateBranch(RegBranch branch, Place& place);
    static RegStatus LocateVersion(RegBranch branch, int32_t version, Place& place);

    // Makes the key at `place` this node's.
    RegStatus Attach(Place place, const Request& request);

private:
    RegStatus AttachBranch(RegBranch branch, const Request& request);
    RegStatus AttachChild(const char* name, const Request& request, RegNodePtr& child);
    RegStatus QueryValue(const char* name, DWORD& type);
    RegStatus SetValue(const char* name, DWORD type, const void* data, size_t size);
    RegStatus ListSubkeys(std::vector<std::string>& names) const;
    RegStatus ListValues(std::vector<std::string>& names) const;
    RegStatus Enumerate(RegStatus (CZQAppParameterNode::*list)(std::vector<std::string>&) const,
                        std::span<const std::string>& names);

    HKEY m_key = nullptr;
    Place m_place;
    RegStatus m_status = RegStatus::Ok;
    std::string m_data;                // of the last value read
    std::vector<std::string> m_names;  // of the last enumeration
    RegAccess m_mode;
};

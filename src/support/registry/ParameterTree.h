// The ways into the host's settings tree, and the nodes of its three upper levels.
#pragma once

#include <span>

#include "src/support/registry/AppParameterNode.h"

// Each gives null on failure, and the status to whoever asks for it. Versions run from 6 to 40.
RegNodePtr OpenBranchNode(RegBranch branch, RegAccess mode, RegStatus* status = nullptr);
RegNodePtr OpenVersionNode(RegBranch branch, int32_t version, RegAccess mode, RegStatus* status = nullptr);
RegNodePtr CreateVersionNode(RegBranch branch, int32_t version, RegAccess mode, bool& created,
                             const char* className, RegStatus* status = nullptr);
// Any flavor can be opened, but only those of the product line can be created.
RegNodePtr OpenFlavorNode(RegBranch branch, int32_t version, const char* flavor, RegAccess mode,
                          RegStatus* status = nullptr);
RegNodePtr CreateFlavorNode(RegBranch branch, int32_t version, const char* flavor, RegAccess mode,
                            bool& created, const char* className, RegStatus* status = nullptr);

// The folder of the components that the maker's products share, terminated. False, with an empty
// text, when it is not registered or does not fit.
bool GetCommonFilesPath(std::span<char> folder);

// Its typed children are versions, named by their number.
class CZQBranchNode : public CZQAppParameterNode {
public:
    using CZQAppParameterNode::CZQAppParameterNode;

    RegStatus OpenTypedChild(const char* name, RegAccess mode, RegNodePtr& child) override;
    RegStatus CreateTypedChild(const char* name, RegAccess mode, RegNodePtr& child, bool& created,
                               const char* className) override;
};

// From version 12 on, its typed children are flavors.
class CZQVersionNode : public CZQAppParameterNode {
public:
    using CZQAppParameterNode::CZQAppParameterNode;

    RegStatus OpenTypedChild(const char* name, RegAccess mode, RegNodePtr& child) override;
    RegStatus CreateTypedChild(const char* name, RegAccess mode, RegNodePtr& child, bool& created,
                               const char* className) override;

    RegStatus OpenVersionKey(RegBranch branch, int32_t version, RegAccess mode);
    RegStatus CreateVersionKey(RegBranch branch, int32_t version, RegAccess mode, bool& created,
                               const char* className);

private:
    RegStatus AttachVersion(RegBranch branch, int32_t version, const Request& request);
};

class CZQFlavorNode : public CZQAppParameterNode {
public:
    using CZQAppParameterNode::CZQAppParameterNode;

    RegStatus OpenFlavorKey(RegBranch branch, int32_t version, const char* flavor, RegAccess mode);
    RegStatus CreateFlavorKey(RegBranch branch, int32_t version, const char* flavor, RegAccess mode,
                              bool& created, const char* className);

private:
    RegStatus AttachFlavor(RegBranch branch, int32_t version, const char* flavor, const Request& request);
};

#include "src/support/registry/ParameterTree.h"

#include <cstring>
#include <utility>

#include "platform/shared/Numbers.h"
#include "src/support/registry/ProductFlavors.h"

namespace {

constexpr int32_t kFirstVersionWithFlavors = 12;

// A new node, provided that `attach` gives it a key.
template <class Node, class Attach>
RegNodePtr MakeNode(RegAccess mode, RegStatus* status, Attach attach) {
    std::unique_ptr<Node> node(new (std::nothrow) Node(mode));
    const RegStatus result = node ? attach(*node) : RegStatus::OutOfMemory;
    if (status) *status = result;
    return result == RegStatus::Ok ? std::move(node) : nullptr;
}

}  // namespace

RegNodePtr OpenBranchNode(RegBranch branch, RegAccess mode, RegStatus* status) {
    const auto open = [&](CZQAppParameterNode& node) { return node.OpenBranch(branch, mode); };
    return IsCommonBranchType(branch) ? MakeNode<CZQAppParameterNode>(mode, status, open)
                                      : MakeNode<CZQBranchNode>(mode, status, open);
}

RegNodePtr OpenVersionNode(RegBranch branch, int32_t version, RegAccess mode, RegStatus* status) {
    return MakeNode<CZQVersionNode>(
        mode, status, [&](CZQVersionNode& node) { return node.OpenVersionKey(branch, version, mode); });
}

RegNodePtr CreateVersionNode(RegBranch branch, int32_t version, RegAccess mode, bool& created,
                             const char* className, RegStatus* status) {
    return MakeNode<CZQVersionNode>(mode, status, [&](CZQVersionNode& node) {
        return node.CreateVersionKey(branch, version, mode, created, className);
    });
}

RegNodePtr OpenFlavorNode(RegBranch branch, int32_t version, const char* flavor, RegAccess mode,
                          RegStatus* status) {
    return MakeNode<CZQFlavorNode>(
        mode, status, [&](CZQFlavorNode& node) { return node.OpenFlavorKey(branch, version, flavor, mode); });
}

RegNodePtr CreateFlavorNode(RegBranch branch, int32_t version, const char* flavor, RegAccess mode,
                            bool& created, const char* className, RegStatus* status) {
    return MakeNode<CZQFlavorNode>(mode, status, [&](CZQFlavorNode& node) {
        return node.CreateFlavorKey(branch, version, flavor, mode, created, className);
    });
}

bool GetCommonFilesPath(std::span<char> folder) {
    if (folder.empty()) return false;
    folder[0] = '\0';
    const RegNodePtr node = OpenBranchNode(RegBranch::MachineCommon, RegAccess::Read);
    const char* text = nullptr;
    if (!node || node->GetStringValue("CommonFilesPath", text) != RegStatus::Ok) return false;
    const size_t size = std::strlen(text) + 1;
    if (size > folder.size()) return false;
    std::memcpy(folder.data(), text, size);
    return true;
}

RegStatus CZQBranchNode::OpenTypedChild(const char* name, RegAccess mode, RegNodePtr& child) {
    return MakeChild(name, child, [&](RegStatus& status) {
        return OpenVersionNode(GetBranch(), LeadingInt(name), mode, &status);
    });
}

RegStatus CZQBranchNode::CreateTypedChild(const char* name, RegAccess mode, RegNodePtr& child, bool& created,
                                          const char* className) {
    return MakeChild(name, child, [&](RegStatus& status) {
        return CreateVersionNode(GetBranch(), LeadingInt(name), mode, created, className, &status);
    });
}

RegStatus CZQVersionNode::OpenTypedChild(const char* name, RegAccess mode, RegNodePtr& child) {
    if (GetVersion() < kFirstVersionWithFlavors) return OpenChild(name, mode, child);
    return MakeChild(name, child, [&](RegStatus& status) {
        return OpenFlavorNode(GetBranch(), GetVersion(), name, mode, &status);
    });
}

RegStatus CZQVersionNode::CreateTypedChild(const char* name, RegAccess mode, RegNodePtr& child, bool& created,
                                           const char* className) {
    if (GetVersion() < kFirstVersionWithFlavors) return CreateChild(name, mode, child, created, className);
    return MakeChild(name, child, [&](RegStatus& status) {
        return CreateFlavorNode(GetBranch(), GetVersion(), name, mode, created, className, &status);
    });
}

RegStatus CZQVersionNode::OpenVersionKey(RegBranch branch, int32_t version, RegAccess mode) {
    return AttachVersion(branch, version, {mode});
}

RegStatus CZQVersionNode::CreateVersionKey(RegBranch branch, int32_t version, RegAccess mode, bool& created,
                                           const char* className) {
    return AttachVersion(branch, version, {mode, &created, className});
}

RegStatus CZQVersionNode::AttachVersion(RegBranch branch, int32_t version, const Request& request) {
    return Run([&] {
        Place place;
        const RegStatus status = LocateVersion(branch, version, place);
        return status == RegStatus::Ok ? Attach(std::move(place), request) : status;
    });
}

RegStatus CZQFlavorNode::OpenFlavorKey(RegBranch branch, int32_t version, const char* flavor,
                                       RegAccess mode) {
    return AttachFlavor(branch, version, flavor, {mode});
}

RegStatus CZQFlavorNode::CreateFlavorKey(RegBranch branch, int32_t version, const char* flavor,
                                         RegAccess mode, bool& created, const char* className) {
    return AttachFlavor(branch, version, flavor, {mode, &created, className});
}

RegStatus CZQFlavorNode::AttachFlavor(RegBranch branch, int32_t version, const char* flavor,
                                      const Request& request) {
    return Run([&] {
        Place place;
        if (const RegStatus status = LocateVersion(branch, version, place); status != RegStatus::Ok)
            return status;
        if (IsEmpty(flavor) || (request.created != nullptr && !IsListedFlavor(flavor)))
            return RegStatus::BadFlavor;
        place.flavor = flavor;
        place.path.append("\\").append(flavor);
        return Attach(std::move(place), request);
    });
}

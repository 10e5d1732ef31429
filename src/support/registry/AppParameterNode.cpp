// A node's key: reaching it, listing what lies under it, deleting it.
#include "src/support/registry/AppParameterNode.h"

#include <utility>

#include "src/support/registry/RegDataAccessor.h"

namespace {

constexpr int32_t kFirstVersion = 6;
constexpr int32_t kLastVersion = 40;

constexpr size_t kMaxPathLength = 261;
constexpr size_t kMaxNewChildPathLength = 254;

// With their terminators.
constexpr DWORD kSubkeyNameRoom = 263;
constexpr DWORD kValueNameRoom = 16383;

// Collects what `nth(index, buffer, &length)` gives until it runs out or fails.
template <class Nth>
RegStatus ListNames(DWORD room, std::vector<std::string>& names, Nth nth) {
    std::string buffer(room, '\0');
    for (DWORD index = 0;; ++index) {
        DWORD length = room;
        const LSTATUS error = nth(index, buffer.data(), &length);
        if (error == ERROR_NO_MORE_ITEMS) return RegStatus::Ok;
        if (error != ERROR_SUCCESS) return RegStatus{error};
        names.emplace_back(buffer.data(), length);
    }
}

}  // namespace

CZQAppParameterNode::~CZQAppParameterNode() {
    if (m_key) RegCloseKey(m_key);
}

RegStatus CZQAppParameterNode::LocateBranch(RegBranch branch, Place& place) {
    const char* path = CZQRegDataAccessor::GetBranchPath(branch);
    if (!path) return RegStatus::NoPath;
    place = {.branch = branch, .path = path};
    return RegStatus::Ok;
}

RegStatus CZQAppParameterNode::LocateVersion(RegBranch branch, int32_t version, Place& place) {
    if (version < kFirstVersion || version > kLastVersion) return RegStatus::BadVersion;
    if (const RegStatus status = LocateBranch(branch, place); status != RegStatus::Ok) return status;
    place.version = version;
    place.path.append("\\").append(std::to_string(version)).append(".0");
    return RegStatus::Ok;
}

RegStatus CZQAppParameterNode::Attach(Place place, const Request& request) {
    if (place.path.size() > kMaxPathLength) return RegStatus::PathTooLong;
    const HKEY root = CZQRegDataAccessor::GetRootKey(place.branch);
    const REGSAM access = CZQRegDataAccessor::GetAccessMask(request.mode);
    HKEY key = nullptr;
    if (request.created) {
        DWORD disposition = 0;
        const LSTATUS error = RegCreateKeyExA(root, place.path.c_str(), 0, request.className,
                                              REG_OPTION_NON_VOLATILE, access, nullptr, &key, &disposition);
        if (error != ERROR_SUCCESS) return RegStatus{error};
        *request.created = disposition == REG_CREATED_NEW_KEY;
    } else {
        const LSTATUS error = RegOpenKeyExA(root, place.path.c_str(), 0, access, &key);
        if (error != ERROR_SUCCESS) return error == ERROR_KEY_DELETED ? RegStatus::NoKey : RegStatus{error};
    }

    m_place = std::move(place);
    const HKEY previous = std::exchange(m_key, key);
    const RegStatus closed = previous ? RegStatus{RegCloseKey(previous)} : RegStatus::Ok;
    return request.created ? closed : RegStatus::Ok;
}

RegStatus CZQAppParameterNode::AttachBranch(RegBranch branch, const Request& request) {
    return Run([&] {
        Place place;
        const RegStatus status = LocateBranch(branch, place);
        return status == RegStatus::Ok ? Attach(std::move(place), request) : status;
    });
}

RegStatus CZQAppParameterNode::OpenBranch(RegBranch branch, RegAccess mode) {
    return AttachBranch(branch, {mode});
}

RegStatus CZQAppParameterNode::CreateBranch(RegBranch branch, RegAccess mode, bool& created,
                                            const char* className) {
    return AttachBranch(branch, {mode, &created, className});
}

RegStatus CZQAppParameterNode::AttachChild(const char* name, const Request& request, RegNodePtr& child) {
    return MakeChild(name, child, [&](RegStatus& status) {
        Place place = m_place;
        place.path.append("\\").append(name);
        const bool tooLong = request.created && place.path.size() > kMaxNewChildPathLength;
        auto node = std::make_unique<CZQAppParameterNode>(m_mode);
        status = tooLong ? RegStatus::PathTooLong : node->Attach(std::move(place), request);
        return status == RegStatus::Ok ? std::move(node) : nullptr;
    });
}

RegStatus CZQAppParameterNode::OpenChild(const char* name, RegAccess mode, RegNodePtr& child) {
    return AttachChild(name, {mode}, child);
}

RegNodePtr CZQAppParameterNode::OpenChildNode(const char* name, RegAccess mode, RegStatus& status) {
    RegNodePtr child;
    status = OpenChild(name, mode, child);
    return child;
}

RegStatus CZQAppParameterNode::CreateChild(const char* name, RegAccess mode, RegNodePtr& child, bool& created,
                                           const char* className) {
    return AttachChild(name, {mode, &created, className}, child);
}

RegNodePtr CZQAppParameterNode::CreateChildNode(const char* name, RegAccess mode, RegStatus& status,
                                                bool& created, const char* className) {
    RegNodePtr child;
    status = CreateChild(name, mode, child, created, className);
    return child;
}

RegStatus CZQAppParameterNode::OpenTypedChild(const char* name, RegAccess mode, RegNodePtr& child) {
    return OpenChild(name, mode, child);
}

RegStatus CZQAppParameterNode::CreateTypedChild(const char* name, RegAccess mode, RegNodePtr& child,
                                                bool& created, const char* className) {
    return CreateChild(name, mode, child, created, className);
}

RegStatus CZQAppParameterNode::ListSubkeys(std::vector<std::string>& names) const {
    return ListNames(kSubkeyNameRoom, names, [this](DWORD index, char* name, DWORD* length) {
        return RegEnumKeyExA(m_key, index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

RegStatus CZQAppParameterNode::ListValues(std::vector<std::string>& names) const {
    return ListNames(kValueNameRoom, names, [this](DWORD index, char* name, DWORD* length) {
        return RegEnumValueA(m_key, index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

RegStatus CZQAppParameterNode::Enumerate(RegStatus (CZQAppParameterNode::*list)(std::vector<std::string>&)
                                             const,
                                         std::span<const std::string>& names) {
    names = {};
    return Run([&] {
        if (!m_key) return RegStatus::NoKey;
        std::vector<std::string> found;
        const RegStatus status = (this->*list)(found);
        const bool onlyDefaultValue = found.size() == 1 && found.front().empty();
        if (status != RegStatus::Ok || onlyDefaultValue) return status;
        m_names = std::move(found);
        names = m_names;
        return RegStatus::Ok;
    });
}

RegStatus CZQAppParameterNode::EnumValues(std::span<const std::string>& names) {
    return Enumerate(&CZQAppParameterNode::ListValues, names);
}

RegStatus CZQAppParameterNode::EnumSubkeys(std::span<const std::string>& names) {
    return Enumerate(&CZQAppParameterNode::ListSubkeys, names);
}

RegStatus CZQAppParameterNode::DeleteKey() {
    return Run([&] {
        if (!m_key) return RegStatus::NoKey;
        std::vector<std::string> subkeys;
        if (const RegStatus status = ListSubkeys(subkeys); status != RegStatus::Ok) return status;
        if (!subkeys.empty()) return RegStatus::HasSubkeys;

        const LSTATUS error = RegDeleteKeyA(CZQRegDataAccessor::GetRootKey(m_place.branch), GetKeyPath());
        if (error != ERROR_SUCCESS) return RegStatus{error};
        RegCloseKey(std::exchange(m_key, nullptr));
        m_place = {};
        return RegStatus::Ok;
    });
}

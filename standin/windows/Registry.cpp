#include "standin/windows/Registry.h"

#include <algorithm>
#include <iterator>

#include "standin/Faults.h"
#include "standin/World.h"

namespace standin {
namespace {

constexpr int kRootCount = 2;

bool IsRoot(HKEY handle) {
    return handle == HKEY_CURRENT_USER || handle == HKEY_LOCAL_MACHINE;
}

}  // namespace

Registry::Registry() {
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        m_handles[root] = {std::make_shared<Key>(), KEY_ALL_ACCESS};
}

std::shared_ptr<Registry::Key> Registry::Walk(HKEY parent, std::string_view path, bool create) const {
    std::shared_ptr<Key> key = m_handles.at(parent).key;
    while (!path.empty()) {
        const std::string name(path.substr(0, path.find('\\')));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name.empty()) continue;
        if (!key->subkeys.contains(name)) {
            if (!create) return nullptr;
            key->subkeys[name] = std::make_shared<Key>();
        }
        key = key->subkeys[name];
    }
    return key;
}

std::shared_ptr<Registry::Key> Registry::Create(HKEY parent, std::string_view path) {
    return Walk(parent, path, true);
}

std::shared_ptr<Registry::Key> Registry::Find(HKEY parent, std::string_view path) const {
    return Walk(parent, path, false);
}

void Registry::SetText(HKEY root, std::string_view path, const std::string& name, const std::string& text) {
    Create(root, path)->values[name] = {REG_SZ, text + '\0'};
}

int Registry::OpenHandles() const {
    return static_cast<int>(m_handles.size()) - kRootCount;
}

HKEY Registry::Open(std::shared_ptr<Key> key, REGSAM access) {
    const auto handle = reinterpret_cast<HKEY>(++m_lastHandle);
    m_handles[handle] = {std::move(key), access};
    return handle;
}

LSTATUS Registry::Close(HKEY handle) {
    return IsRoot(handle) || m_handles.erase(handle) != 0 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS Registry::Resolve(HKEY handle, REGSAM rights, Key*& key) const {
    const auto found = m_handles.find(handle);
    if (found == m_handles.end()) return ERROR_INVALID_HANDLE;
    if ((found->second.access & rights) != rights) return ERROR_ACCESS_DENIED;
    key = found->second.key.get();
    return key->deleted ? ERROR_KEY_DELETED : ERROR_SUCCESS;
}

}  // namespace standin

namespace {

using standin::Registry;
using standin::The;

// The frame of every call: the fault switch, the check of the handle, then the work on its key.
template <class Work>
LSTATUS WithKey(const char* call, HKEY handle, REGSAM rights, Work work) {
    if (standin::Fails(call)) return ERROR_ACCESS_DENIED;
    Registry::Key* key = nullptr;
    const LSTATUS error = The<Registry>().Resolve(handle, rights, key);
    return error != ERROR_SUCCESS ? error : work(*key);
}

std::string PathInView(HKEY parent, std::string path, REGSAM access) {
    static constexpr std::string_view kRedirected = "software\\";
    if (parent == HKEY_LOCAL_MACHINE && (access & KEY_WOW64_32KEY) != 0 &&
        standin::LowerCase(path).starts_with(kRedirected)) {
        path.insert(kRedirected.size(), "WOW6432Node\\");
    }
    return path;
}

std::string ValueName(const char* name) {
    return name ? name : "";
}

LSTATUS CopyValue(const Registry::Value& value, DWORD* type, BYTE* data, DWORD* size) {
    if (type) *type = value.type;
    if (!size) return ERROR_SUCCESS;
    const bool fits = value.data.size() <= *size;
    *size = static_cast<DWORD>(value.data.size());
    if (!data) return ERROR_SUCCESS;
    if (!fits) return ERROR_MORE_DATA;
    std::ranges::copy(value.data, data);
    return ERROR_SUCCESS;
}

template <class Map>
LSTATUS CopyNthName(const Map& entries, DWORD index, char* name, DWORD* length) {
    if (index >= entries.size()) return ERROR_NO_MORE_ITEMS;
    const std::string& found = std::next(entries.begin(), index)->first;
    if (found.size() >= *length) return ERROR_MORE_DATA;
    std::copy_n(found.c_str(), found.size() + 1, name);
    *length = static_cast<DWORD>(found.size());
    return ERROR_SUCCESS;
}

}  // namespace

LSTATUS RegOpenKeyExA(HKEY parent, const char* path, DWORD, REGSAM access, HKEY* key) {
    return WithKey("RegOpenKeyExA", parent, 0, [&](Registry::Key&) -> LSTATUS {
        const auto found = The<Registry>().Find(parent, PathInView(parent, path, access));
        if (!found) return ERROR_FILE_NOT_FOUND;
        *key = The<Registry>().Open(found, access);
        return ERROR_SUCCESS;
    });
}

LSTATUS RegCreateKeyExA(HKEY parent, const char* path, DWORD, const char*, DWORD, REGSAM access, const void*,
                        HKEY* key, DWORD* disposition) {
    return WithKey("RegCreateKeyExA", parent, 0, [&](Registry::Key&) -> LSTATUS {
        Registry& registry = The<Registry>();
        const std::string inView = PathInView(parent, path, access);
        if (disposition)
            *disposition = registry.Find(parent, inView) ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
        *key = registry.Open(registry.Create(parent, inView), access);
        return ERROR_SUCCESS;
    });
}

LSTATUS RegDeleteKeyA(HKEY parent, const char* path) {
    return WithKey("RegDeleteKeyA", parent, 0, [&](Registry::Key&) -> LSTATUS {
        const std::string_view whole = path;
        const size_t nameAt = whole.rfind('\\') + 1;
        const auto key = The<Registry>().Find(parent, whole);
        if (!key) return ERROR_FILE_NOT_FOUND;
        if (nameAt == whole.size() || !key->subkeys.empty()) return ERROR_ACCESS_DENIED;
        key->deleted = true;
        The<Registry>().Find(parent, whole.substr(0, nameAt))->subkeys.erase(path + nameAt);
        return ERROR_SUCCESS;
    });
}

LSTATUS RegCloseKey(HKEY key) {
    return The<Registry>().Close(key);
}

LSTATUS RegQueryValueExA(HKEY handle, const char* name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    return WithKey("RegQueryValueExA", handle, KEY_QUERY_VALUE, [&](Registry::Key& key) -> LSTATUS {
        const auto found = key.values.find(ValueName(name));
        return found == key.values.end() ? ERROR_FILE_NOT_FOUND : CopyValue(found->second, type, data, size);
    });
}

LSTATUS RegSetValueExA(HKEY handle, const char* name, DWORD, DWORD type, const BYTE* data, DWORD size) {
    return WithKey("RegSetValueExA", handle, KEY_SET_VALUE, [&](Registry::Key& key) -> LSTATUS {
        key.values[ValueName(name)] = {type, std::string(data, data + size)};
        return ERROR_SUCCESS;
    });
}

LSTATUS RegDeleteValueA(HKEY handle, const char* name) {
    return WithKey("RegDeleteValueA", handle, KEY_SET_VALUE, [&](Registry::Key& key) -> LSTATUS {
        return key.values.erase(ValueName(name)) != 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

LSTATUS RegEnumKeyExA(HKEY handle, DWORD index, char* name, DWORD* length, DWORD*, char*, DWORD*, void*) {
    return WithKey("RegEnumKeyExA", handle, KEY_ENUMERATE_SUB_KEYS,
                   [&](Registry::Key& key) { return CopyNthName(key.subkeys, index, name, length); });
}

LSTATUS RegEnumValueA(HKEY handle, DWORD index, char* name, DWORD* length, DWORD*, DWORD* type, BYTE* data,
                      DWORD* size) {
    return WithKey("RegEnumValueA", handle, KEY_QUERY_VALUE, [&](Registry::Key& key) {
        const LSTATUS error = CopyNthName(key.values, index, name, length);
        return error != ERROR_SUCCESS ? error : CopyValue(key.values.at(name), type, data, size);
    });
}

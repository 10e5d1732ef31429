// The registry, in memory. It starts empty but for its two roots.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/windows/Registry.h"
#include "standin/Texts.h"

namespace standin {

// A handle allows what its access mask allows, and outlives the deletion of its key. The 32-bit view
// of the machine's "Software" is the key "Software\WOW6432Node".
class Registry {
public:
    struct Value {
        DWORD type = REG_SZ;
        std::string data;
    };

    struct Key {
        std::map<std::string, std::shared_ptr<Key>, LessIgnoringCase> subkeys;
        std::map<std::string, Value, LessIgnoringCase> values;
        bool deleted = false;
    };

    Registry();

    // The key at a path below an open key or root. Create makes what is missing; Find gives null.
    std::shared_ptr<Key> Create(HKEY parent, std::string_view path);
    std::shared_ptr<Key> Find(HKEY parent, std::string_view path) const;

    // Stores the text with its terminator.
    void SetText(HKEY root, std::string_view path, const std::string& name, const std::string& text);

    // Keys that were opened and not closed.
    int OpenHandles() const;

    HKEY Open(std::shared_ptr<Key> key, REGSAM access);
    LSTATUS Close(HKEY handle);
    // The handle's key, provided that it still exists and the handle has the rights.
    LSTATUS Resolve(HKEY handle, REGSAM rights, Key*& key) const;

private:
    struct Handle {
        std::shared_ptr<Key> key;
        REGSAM access;
    };

    std::shared_ptr<Key> Walk(HKEY parent, std::string_view path, bool create) const;

    std::map<HKEY, Handle> m_handles;
    uintptr_t m_lastHandle = 0;
};

}  // namespace standin

// The sibling libraries, which are loaded by name for each use.
#pragma once

#include <memory>

#include "platform/windows/Libraries.h"

// Keeps a library loaded while it lives.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* path) : m_library(LoadLibraryA(path)) {}

    explicit operator bool() const { return m_library != nullptr; }

    // Null when the library or the export is missing.
    template <class Function>
    Function* Find(const char* name) const {
        return m_library ? reinterpret_cast<Function*>(GetProcAddress(m_library.get(), name)) : nullptr;
    }

private:
    struct Free {
        void operator()(HMODULE library) const { FreeLibrary(library); }
    };
    std::unique_ptr<HINSTANCE__, Free> m_library;
};

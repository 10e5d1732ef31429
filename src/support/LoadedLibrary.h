// The sibling libraries, which are loaded by name for each use, and the look-up of their exports.
#pragma once

#include <memory>

#include "platform/windows/Libraries.h"

// Null when the library or the export is missing.
template <class Function>
Function* FindExport(HMODULE library, const char* name) {
    return library ? reinterpret_cast<Function*>(GetProcAddress(library, name)) : nullptr;
}

// Keeps a library loaded while it lives.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* path) : m_library(LoadLibraryA(path)) {}

    explicit operator bool() const { return m_library != nullptr; }

    template <class Function>
    Function* Find(const char* name) const {
        return FindExport<Function>(m_library.get(), name);
    }

private:
    struct Free {
        void operator()(HMODULE library) const { FreeLibrary(library); }
    };
    std::unique_ptr<HINSTANCE__, Free> m_library;
};

// The loader: which libraries are installed, what they export, and which are loaded.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "platform/host/Resources.h"
#include "platform/windows/Libraries.h"

// What a module handle points at.
struct HINSTANCE__ {
    std::string name;
    const ModuleResources* resources = nullptr;
    std::map<std::string, FARPROC, std::less<>> exports;
};

namespace standin {

// Define one at namespace scope to install a library with this export.
class LibraryExport {
public:
    template <class Function>
    LibraryExport(const char* library, const char* name, Function* function) {
        Register(library, name, reinterpret_cast<FARPROC>(function));
    }

private:
    static void Register(const char* library, const char* name, FARPROC function);
};

// Thread-safe.
class Loader {
public:
    // Attaches the component to the process, as the host does first of all.
    static HINSTANCE Attach(LibraryEntry entry, const ModuleResources* resources);
    // Detaches it again, as a host does when it frees the library: once for each attach. After the last,
    // the next attach finds the component as a new load would.
    static void Detach(LibraryEntry entry);

    void Uninstall(std::string_view library);
    // From now on the library is found only under this full path.
    void MoveTo(std::string_view library, std::string_view path);
    void RemoveExport(const std::string& name);

    // Loads of the library that have not been freed.
    int OpenHandles(std::string_view library) const;

    // The component may keep one handle on this library loaded for the rest of the process.
    void AllowKept(std::string_view library);
    // By lower-case file name, the handles left open beyond one that may be kept: negative for a library
    // freed more often than it was loaded. Empty when nothing was forgotten.
    std::map<std::string, int> Leftovers() const;

    HMODULE Load(std::string_view path);
    FARPROC Find(HMODULE library, const char* name) const;
    bool Free(HMODULE library);

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_paths;  // Of the libraries that were moved or uninstalled.
    std::set<std::string> m_removedExports;
    std::map<std::string, int> m_openHandles;  // By lower-case file name.
    std::set<std::string> m_kept;
};

}  // namespace standin

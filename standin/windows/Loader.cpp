#include "standin/windows/Loader.h"

#include "standin/Faults.h"
#include "standin/Texts.h"
#include "standin/World.h"

namespace standin {
namespace {

// By lower-case file name.
std::map<std::string, HINSTANCE__>& Installed() {
    static std::map<std::string, HINSTANCE__> libraries;
    return libraries;
}

}  // namespace

void LibraryExport::Register(const char* library, const char* name, FARPROC function) {
    HINSTANCE__& module = Installed()[LowerCase(library)];
    module.name = library;
    module.exports[name] = function;
}

HINSTANCE Loader::Attach(LibraryEntry entry, const ModuleResources* resources) {
    static HINSTANCE__ component{"ZQPEX32.dll"};
    component.resources = resources;
    entry(&component, DLL_PROCESS_ATTACH, nullptr);
    return &component;
}

void Loader::Uninstall(std::string_view library) {
    MoveTo(library, {});
}

void Loader::MoveTo(std::string_view library, std::string_view path) {
    const std::lock_guard lock(m_mutex);
    m_paths[LowerCase(library)] = LowerCase(path);
}

void Loader::RemoveExport(const std::string& name) {
    const std::lock_guard lock(m_mutex);
    m_removedExports.insert(name);
}

int Loader::OpenHandles() const {
    const std::lock_guard lock(m_mutex);
    return m_openHandles;
}

HMODULE Loader::Load(std::string_view path) {
    const std::string wanted = LowerCase(path);
    const std::string file = wanted.substr(wanted.find_last_of("\\/") + 1);
    const auto library = Installed().find(file);
    const std::lock_guard lock(m_mutex);
    const auto moved = m_paths.find(file);
    if (library == Installed().end() || wanted != (moved == m_paths.end() ? file : moved->second))
        return nullptr;
    ++m_openHandles;
    return &library->second;
}

FARPROC Loader::Find(HMODULE library, const char* name) const {
    const std::lock_guard lock(m_mutex);
    const auto found = library->exports.find(name);
    return found == library->exports.end() || m_removedExports.contains(name) ? nullptr : found->second;
}

void Loader::Free() {
    const std::lock_guard lock(m_mutex);
    --m_openHandles;
}

}  // namespace standin

using standin::Fails;
using standin::Loader;
using standin::The;

HMODULE LoadLibraryA(const char* path) {
    return Fails("LoadLibraryA") ? nullptr : The<Loader>().Load(path);
}

FARPROC GetProcAddress(HMODULE library, const char* name) {
    return Fails("GetProcAddress") ? nullptr : The<Loader>().Find(library, name);
}

BOOL FreeLibrary(HMODULE /*library*/) {
    The<Loader>().Free();
    return TRUE;
}

// This loader sends no thread notifications in the first place.
BOOL DisableThreadLibraryCalls(HMODULE /*library*/) {
    return TRUE;
}

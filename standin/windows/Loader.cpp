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

HINSTANCE__& Component() {
    static HINSTANCE__ component{"ZQPEX32.dll"};
    return component;
}

}  // namespace

void LibraryExport::Register(const char* library, const char* name, FARPROC function) {
    HINSTANCE__& module = Installed()[LowerCase(library)];
    module.name = library;
    module.exports[name] = function;
}

HINSTANCE Loader::Attach(LibraryEntry entry, const ModuleResources* resources) {
    Component().resources = resources;
    entry(&Component(), DLL_PROCESS_ATTACH, nullptr);
    return &Component();
}

void Loader::Detach(LibraryEntry entry) {
    entry(&Component(), DLL_PROCESS_DETACH, nullptr);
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

int Loader::OpenHandles(std::string_view library) const {
    const std::lock_guard lock(m_mutex);
    const auto open = m_openHandles.find(LowerCase(library));
    return open == m_openHandles.end() ? 0 : open->second;
}

void Loader::AllowKept(std::string_view library) {
    const std::lock_guard lock(m_mutex);
    m_kept.insert(LowerCase(library));
}

std::map<std::string, int> Loader::Leftovers() const {
    const std::lock_guard lock(m_mutex);
    std::map<std::string, int> leftovers;
    for (auto [library, open] : m_openHandles) {
        if (open > 0 && m_kept.contains(library)) --open;
        if (open != 0) leftovers[library] = open;
    }
    return leftovers;
}

HMODULE Loader::Load(std::string_view path) {
    const std::string wanted = LowerCase(path);
    const std::string file = wanted.substr(wanted.find_last_of("\\/") + 1);
    const auto library = Installed().find(file);
    const std::lock_guard lock(m_mutex);
    const auto moved = m_paths.find(file);
    if (library == Installed().end() || wanted != (moved == m_paths.end() ? file : moved->second))
        return nullptr;
    ++m_openHandles[file];
    return &library->second;
}

FARPROC Loader::Find(HMODULE library, const char* name) const {
    const std::lock_guard lock(m_mutex);
    const auto found = library->exports.find(name);
    return found == library->exports.end() || m_removedExports.contains(name) ? nullptr : found->second;
}

bool Loader::Free(HMODULE library) {
    if (!library) return false;
    const std::lock_guard lock(m_mutex);
    --m_openHandles[LowerCase(library->name)];
    return true;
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

BOOL FreeLibrary(HMODULE library) {
    return The<Loader>().Free(library);
}

// This loader sends no thread notifications in the first place.
BOOL DisableThreadLibraryCalls(HMODULE /*library*/) {
    return TRUE;
}

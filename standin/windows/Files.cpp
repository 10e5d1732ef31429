#include "standin/windows/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/host/TempFolder.h"
#include "platform/windows/Files.h"
#include "standin/Faults.h"
#include "standin/World.h"

using namespace standin;

namespace {

constexpr DWORD kPathNotFound = 3;
constexpr DWORD kAccessDenied = 5;
constexpr DWORD kAlreadyExists = 183;

thread_local DWORD t_lastError = 0;

BOOL FailWith(DWORD error) {
    t_lastError = error;
    return FALSE;
}

}  // namespace

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "zqhost-XXXXXX") {
    if (!mkdtemp(m_path.data())) throw std::system_error(errno, std::generic_category(), m_path);
    m_path += '/';
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string standin::NativePath(std::string_view path) {
    std::string native(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

BOOL CreateDirectoryA(const char* path, void*) {
    if (Fails("CreateDirectoryA")) return FailWith(kAccessDenied);
    std::error_code error;
    if (std::filesystem::create_directory(NativePath(path), error)) return TRUE;
    if (!error) return FailWith(kAlreadyExists);
    return FailWith(error == std::errc::no_such_file_or_directory ? kPathNotFound : kAccessDenied);
}

DWORD GetLastError() {
    return t_lastError;
}

Util::ReDirectFile& Util::ReDirectFile::GetReDirectFileInstance() {
    return The<ReDirectFile>();
}

Util::TString Util::ReDirectFile::GetDirectoryFromId(BaseDirectory) const {
    return The<TempFolder>().Path();
}

bool FileSystem::GiveFullAccessToTempFolder(bool& granted, bool) {
    if (Fails("FileSystem::GiveFullAccessToTempFolder")) return false;
    granted = The<TempFolder>().grantsAccess;
    return true;
}

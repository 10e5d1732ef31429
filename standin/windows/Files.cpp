/*
 * Maps a few Windows file calls onto the standard streams and filesystem library. Paths given to
 * these calls pass through NativePath, and a file HANDLE is a heap-allocated OpenFile that
 * CreateFileA makes and CloseHandle deletes. The same file creates and removes the temporary
 * folder and answers the host's questions about its folders.
 */
#include "standin/windows/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/host/TempFolder.h"
#include "platform/windows/Files.h"
#include "standin/Faults.h"
#include "standin/World.h"

using namespace standin;

namespace {

constexpr DWORD kPathNotFound = 3;
constexpr DWORD kAccessDenied = 5;
constexpr DWORD kAlreadyExists = 183;

// Kept per thread and not reset by a success, so it tells something only right after a failure
// that goes through FailWith. GetFileSize and _stat64 do not set it.
thread_local DWORD t_lastError = 0;

BOOL FailWith(DWORD error) {
    t_lastError = error;
    return FALSE;
}

// The size is taken once on opening, so GetFileSize neither moves the read position nor sees later
// changes.
struct OpenFile {
    std::ifstream stream;
    uintmax_t size;
};

}  // namespace

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "zqhost-XXXXXX") {
    // mkdtemp overwrites the six X's in place and needs them at the end, so the slash is added
    // afterwards.
    if (!mkdtemp(m_path.data())) throw std::system_error(errno, std::generic_category(), m_path);
    m_path += '/';
}

TempFolder::~TempFolder() {
    // Passing an error code keeps remove_all from reporting a failure by an exception, which must
    // not leave a destructor.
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
    // create_directory returns false without an error when the folder is already there.
    if (!error) return FailWith(kAlreadyExists);
    return FailWith(error == std::errc::no_such_file_or_directory ? kPathNotFound : kAccessDenied);
}

HANDLE CreateFileA(const char* path, DWORD, DWORD, void*, DWORD, DWORD, HANDLE) {
    const std::string native = NativePath(path);
    std::error_code error;
    // The unnamed arguments have no effect: the file is opened for reading and has to exist.
    OpenFile file{std::ifstream(native, std::ios::binary), std::filesystem::file_size(native, error)};
    if (!Fails("CreateFileA") && !error && file.stream) return new OpenFile(std::move(file));
    FailWith(error == std::errc::no_such_file_or_directory ? kPathNotFound : kAccessDenied);
    return INVALID_HANDLE_VALUE;
}

DWORD GetFileSize(HANDLE file, DWORD* sizeHigh) {
    if (Fails("GetFileSize")) return INVALID_FILE_SIZE;
    const uintmax_t size = static_cast<OpenFile*>(file)->size;
    // The size is split into halves: 5 GiB gives 1 here and 0x40000000 as the result.
    if (sizeHigh) *sizeHigh = static_cast<DWORD>(size >> 32);
    return static_cast<DWORD>(size);
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read, void*) {
    if (Fails("ReadFile")) return FailWith(kAccessDenied);
    *read = static_cast<DWORD>(
        static_cast<OpenFile*>(file)->stream.read(static_cast<char*>(buffer), size).gcount());
    // The end of the file is a success with 0 bytes read, so callers must look at the count to
    // stop.
    return TRUE;
}

BOOL CloseHandle(HANDLE file) {
    // Takes only what a successful CreateFileA returned; INVALID_HANDLE_VALUE is no object to
    // delete.
    delete static_cast<OpenFile*>(file);
    return TRUE;
}

int _stat64(const char* path, struct _stat64* status) {
    if (Fails("_stat64")) return -1;
    std::error_code error;
    status->st_size = static_cast<int64_t>(std::filesystem::file_size(NativePath(path), error));
    // Only st_size is filled in, and it means nothing when the result is -1.
    return error ? -1 : 0;
}

DWORD GetLastError() {
    return t_lastError;
}

Util::ReDirectFile& Util::ReDirectFile::GetReDirectFileInstance() {
    return The<ReDirectFile>();
}

Util::TString Util::ReDirectFile::GetDirectoryFromId(BaseDirectory) const {
    // The requested kind of directory is ignored: they all lead to the one temporary folder.
    return The<TempFolder>().Path();
}

bool FileSystem::GiveFullAccessToTempFolder(bool& granted, bool) {
    if (Fails("FileSystem::GiveFullAccessToTempFolder")) return false;
    // Whether access was granted is separate from the return value, which says whether the
    // question could be answered.
    granted = The<TempFolder>().grantsAccess;
    return true;
}

Util::TString GetStartupDir() {
    return "C:\\Zanquill\\";
}

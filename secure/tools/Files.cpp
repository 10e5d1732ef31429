#include "secure/tools/Files.h"

#include "platform/windows/Files.h"

namespace SCE {
namespace {

constexpr DWORD kShareWithNobody = 0;

std::optional<Buffer> Read(const char* path, DWORD shareMode) {
    HANDLE opened = CreateFileA(path, GENERIC_READ, shareMode, nullptr, OPEN_EXISTING, 0, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return std::nullopt;
    const std::unique_ptr<void, decltype(&CloseHandle)> file(opened, CloseHandle);

    DWORD sizeHigh = 0;
    const DWORD size = GetFileSize(file.get(), &sizeHigh);
    if (size == INVALID_FILE_SIZE || sizeHigh != 0) return std::nullopt;
    Buffer bytes(size);
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.Data(), size, &read, nullptr) || read != size) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<Buffer> ReadWholeFile(const char* path) {
    return Read(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
}

std::optional<Buffer> ReadKeyFile(const char* path) {
    std::optional<Buffer> bytes = Read(path, kShareWithNobody);
    if (bytes && bytes->IsEmpty()) return std::nullopt;
    return bytes;
}

}  // namespace SCE

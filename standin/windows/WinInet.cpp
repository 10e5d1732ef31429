#include "platform/windows/WinInet.h"

#include <cstring>

#include "standin/Faults.h"
#include "standin/Texts.h"

BOOL InternetCanonicalizeUrlA(const char* url, char* buffer, DWORD* length, DWORD /*flags*/) {
    if (standin::Fails("InternetCanonicalizeUrlA")) return FALSE;
    constexpr std::string_view kUnsafe = "\"<>\\^`{|}";
    std::string canonical;
    for (const char character : std::string_view(url)) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte <= ' ' || byte > '~' || kUnsafe.find(character) != std::string_view::npos)
            canonical += standin::Printf("%%%02X", byte);
        else
            canonical += character;
    }
    if (canonical.size() >= *length) return FALSE;
    std::memcpy(buffer, canonical.c_str(), canonical.size() + 1);
    *length = static_cast<DWORD>(canonical.size());
    return TRUE;
}

/*
 * Keeps a list of COM classes and makes their objects by class id. Each ComClass adds itself on
 * construction; CoCreateInstance passes requests to ComClass::Create, which runs the matching
 * Maker and asks the new object for the wanted interface. The rest makes and prints GUIDs and
 * words the errors of _com_error.
 */
#include "standin/windows/ComObjects.h"

#include <algorithm>
#include <random>
#include <vector>

#include "standin/Faults.h"

namespace standin {
namespace {

struct Registration {
    CLSID classId;
    const char* name;
    ComClass::Maker make;
};

std::vector<Registration>& Registrations() {
    // Created on first use, because ComClass objects at namespace scope may register before this
    // file's own globals are initialised.
    static std::vector<Registration> registrations;
    return registrations;
}

}  // namespace

std::atomic<int>& LiveComObjects() {
    static std::atomic<int> count = 0;
    return count;
}

ComClass::ComClass(const CLSID& classId, const char* name, Maker make) {
    Registrations().push_back({classId, name, make});
}

HRESULT ComClass::Create(const CLSID& classId, const IID& iid, void** object) {
    *object = nullptr;
    for (const Registration& registration : Registrations()) {
        if (registration.classId != classId) continue;
        // `made` holds a reference of its own until the return. QueryInterface adds the caller's,
        // so the object survives if the interface is found and is deleted if it is not.
        const ComPtr<IUnknown> made = Fails(registration.name) ? ComPtr<IUnknown>() : registration.make();
        return made ? made->QueryInterface(iid, object) : E_FAIL;
    }
    return REGDB_E_CLASSNOTREG;
}

}  // namespace standin

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* /*outer*/, DWORD /*context*/, const IID& iid,
                         void** object) {
    return standin::ComClass::Create(clsid, iid, object);
}

const char* _com_error::ErrorMessage() const {
    switch (m_result) {
        case E_NOINTERFACE: return "No such interface supported";
        case E_POINTER: return "Invalid pointer";
        case E_OUTOFMEMORY: return "Not enough memory";
        case REGDB_E_CLASSNOTREG: return "Class not registered";
        default: return "Unspecified error";
    }
}

HRESULT CoCreateGuid(GUID* guid) {
    if (standin::Fails("CoCreateGuid")) return E_FAIL;
    // One generator per thread, so that concurrent calls need no lock.
    thread_local std::mt19937_64 generator(uint64_t{std::random_device()()} << 32 | std::random_device()());
    for (uint8_t& byte : guid->bytes)
        byte = static_cast<uint8_t>(generator());
    return S_OK;
}

int StringFromGUID2(const GUID& guid, WCHAR* text, int capacity) {
    // Two braces, 32 digits, four hyphens and the closing zero, which the returned count includes.
    constexpr int kSize = 39;
    if (capacity < kSize || standin::Fails("StringFromGUID2")) return 0;
    std::string narrow = "{";
    for (size_t i = 0; i < guid.bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) narrow += '-';
        narrow += "0123456789ABCDEF"[guid.bytes[i] / 16];
        narrow += "0123456789ABCDEF"[guid.bytes[i] % 16];
    }
    narrow += '}';
    std::copy_n(narrow.c_str(), kSize, text);
    return kSize;
}

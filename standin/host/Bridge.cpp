/*
 * Answers the bridge library's exports from the Bridge facet of the current World. Sign-in and
 * address lookups read what was set there, while scripts and funding requests are appended to its
 * lists for later inspection.
 */
#include "standin/host/Bridge.h"

#include "platform/host/HostBridge.h"
#include "platform/windows/LocalMemory.h"
#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/windows/Loader.h"

namespace standin {
namespace {

int32_t SignIn(int32_t) {
    // The bytes above the lowest carry no meaning.
    constexpr int32_t kNoise = 0x5A00;
    Bridge& bridge = The<Bridge>();
    ++bridge.signIns;
    // Accepted gives 0x5A01 and refused 0x5A00, so a caller must test the lowest byte alone; the
    // whole value is never zero.
    return kNoise | (!Fails("SignInUsingPaymentsIdentity") && bridge.acceptsSignIn);
}

char* GetAddress(const char*, const char* group, const char* key) {
    if (Fails("GetURLFromConfig")) return nullptr;
    const auto& addresses = The<Bridge>().addresses;
    const auto found = addresses.find(std::string(group) + "/" + key);
    if (found == addresses.end()) return nullptr;
    const std::string& address = found->second;
    // The caller owns the block and frees it with LocalFree. LPTR zeroes it, which supplies the
    // terminator that std::string::copy does not write.
    auto* copy = static_cast<char*>(LocalAlloc(LPTR, address.size() + 1));
    if (copy) address.copy(copy, address.size());
    return copy;
}

void RunScript(const char* browserInstanceId, const char* script) {
    if (!Fails("ExecuteJavaScript")) The<Bridge>().scripts.push_back({browserInstanceId, script});
}

HRESULT OfferFunding(const char* source, const char* track, const char* loanType) {
    if (Fails("launchFundingSupport")) return E_FAIL;
    The<Bridge>().fundingRequests.push_back({source, track, loanType});
    return S_OK;
}

const LibraryExport kExports[] = {
    {HostBridge::kLibrary, "SignInUsingPaymentsIdentity", SignIn},
    {HostBridge::kLibrary, "GetURLFromConfig", GetAddress},
    {HostBridge::kLibrary, "ExecuteJavaScript", RunScript},
    {HostBridge::kLibrary, "launchFundingSupport", OfferFunding},
};

}  // namespace
}  // namespace standin

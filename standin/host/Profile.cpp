/*
 * Keeps named profile values and calls the watchers of a name when it is set. Subscribe and
 * ServiceStatus use the same store, with a service's status under a name built from its code.
 * CProfileManager::Create and the helper's methods reach the one shared Profile, so a value set
 * through one is seen through the other.
 */
#include "standin/host/Profile.h"

#include <vector>

#include "standin/Faults.h"
#include "standin/World.h"

using namespace standin;

namespace {

std::string StatusName(const std::string& serviceCode) {
    return "Services." + serviceCode + ".Status";
}

}  // namespace

void Profile::Subscribe(const std::string& serviceCode, const char* status) {
    Set(StatusName(serviceCode), _variant_t(status));
}

std::string Profile::ServiceStatus(const std::string& serviceCode) const {
    const auto found = m_values.find(StatusName(serviceCode));
    return found == m_values.end() ? "" : found->second.ToText();
}

void Profile::Set(const std::string& name, const VARIANT& value, bool notifyWatchers) {
    // Stored before the watchers are called, so that one that asks for the value gets the new one.
    m_values[name] = _variant_t(value);
    if (!notifyWatchers) return;

    // A watcher may stop watching while it is called.
    std::vector<ComPtr<INamedDataValueNotificationCpp>> watchers;
    // The copied ComPtrs keep each watcher alive through the loop below, even if its watch is
    // erased meanwhile. A watcher removed during the round is therefore still called in it.
    for (const auto& [cookie, watch] : m_watches)
        if (watch.name == name) watchers.push_back(watch.watcher);
    for (const auto& watcher : watchers)
        watcher->OnValueChanged(name.c_str(), value);
}

HRESULT Profile::GetValue(const char* name, VARIANT* value) {
    if (Fails("CProfileManager::GetValue")) return E_FAIL;
    const auto found = m_values.find(name);
    // An unset name fails and leaves `value` alone. Otherwise the caller gets its own copy to
    // clear.
    return found == m_values.end() ? E_FAIL : VariantCopy(value, &found->second);
}

HRESULT Profile::WatchValue(const char* name, INamedDataValueNotificationCpp* watcher, int64_t* cookie) {
    if (Fails("CProfileManager::WatchValue")) return E_FAIL;
    *cookie = ++m_lastCookie;
    // The cookie is incremented before use, so the first watch gets 1.
    m_watches[m_lastCookie] = {name, ComPtr<INamedDataValueNotificationCpp>(watcher)};
    return S_OK;
}

HRESULT Profile::StopWatchingValue(const char* name, int32_t cookie) {
    const auto found = m_watches.find(cookie);
    // Cookie and name must both match, so a cookie given with another watch's name removes
    // nothing.
    if (found == m_watches.end() || found->second.name != name) return E_INVALIDARG;
    m_watches.erase(found);
    return S_OK;
}

HRESULT CBaseNamedDataValueNotificationCpp::QueryInterface(const IID& iid, void** object) {
    *object = iid == IUnknown::kIid || iid == kIid ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CBaseNamedDataValueNotificationCpp::AddRef() {
    return ++m_references;
}

ULONG CBaseNamedDataValueNotificationCpp::Release() {
    // The count is kept in a local because the member is gone once the object deletes itself.
    const ULONG left = --m_references;
    if (left == 0) delete this;
    return left;
}

CProfileManager* CProfileManager::Create() {
    return &The<Profile>();
}

// Any status other than "active" and "pending", including one that was never set, counts as kNone.
PMServiceStatus CProfileManagerHelper::GetServiceStatus(const char* serviceCode) {
    const std::string status = The<Profile>().ServiceStatus(serviceCode);
    if (status == "active") return PMServiceStatus::kActive;
    return status == "pending" ? PMServiceStatus::kPending : PMServiceStatus::kNone;
}

HRESULT CProfileManagerHelper::SetValue(const char* name, const VARIANT& value, bool notifyWatchers) {
    if (Fails("CProfileManagerHelper::SetValue")) return E_FAIL;
    The<Profile>().Set(name, value, notifyWatchers);
    return S_OK;
}

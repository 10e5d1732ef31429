/*
 * Provides two COM objects whose SetValue calls record a name and a value in shared state, both
 * converted to narrow text. One fills the SignUps map, the other the user's value store, which
 * Logon::GetUsersAVM also hands out. The constants at the end tie the objects to their class ids
 * and one program name.
 */
#include "standin/host/PreferenceComponents.h"

#include "platform/host/PreferenceComponents.h"
#include "platform/shared/WideText.h"
#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/host/Factories.h"
#include "standin/host/ValueStores.h"
#include "standin/windows/ComObjects.h"

namespace standin {
namespace {

class PreferencesStore : public ComObject<IPreferencesStore> {
public:
    HRESULT SetValue(BSTR name, BSTR value) override {
        if (Fails("IPreferencesStore::SetValue")) return E_FAIL;
        The<SignUps>().values[Narrow(name)] = Narrow(value);
        return S_OK;
    }
};

class UserPreferences : public ComObject<IUserPreferences> {
public:
    HRESULT SetValue(BSTR name, BSTR value) override {
        if (Fails("IUserPreferences::SetValue")) return E_FAIL;
        // The prefix marks these values within the shared store: the name "Zoom" is kept under
        // "UserPref_Zoom".
        The<ValueStores>().user.values["UserPref_" + Narrow(name)] = _variant_t(Narrow(value).c_str());
        return S_OK;
    }
};

constexpr CLSID kUserPreferencesId = MakeGuid("{3D7A5C10-8E42-4B6F-A1D9-52C0E7F4B833}");

const ComClass kPreferencesStore(CLSID_PreferencesStore, "IPreferencesStore",
                                 ComClass::Make<PreferencesStore>);
const ComClass kUserPreferences(kUserPreferencesId, "IUserPreferences", ComClass::Make<UserPreferences>);
const ProgId kUserPreferencesName(kUserPreferencesProgId, kUserPreferencesId);

}  // namespace
}  // namespace standin

/*
 * Implements the host's preference calls over the shared Preferences, CardSecurity and Logon
 * objects. The free functions hand out pointers to those objects themselves, so what a caller sets
 * through them is what later readers see. ChangeTo also informs listeners, whereas writing a field
 * directly tells nobody.
 */
#include "standin/host/Preferences.h"

#include "platform/host/Configuration.h"
#include "platform/host/Names.h"
#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/host/Company.h"
#include "standin/host/ValueStores.h"

using namespace standin;

ZQ_DEFINE_NOTIFICATION(CNotifyDataPrefsChanged);

// Listeners compare two states, so the old one is copied before the assignment overwrites it.
// `before` is a local, which makes the notification's pointers good only until NotifyAll returns.
void Preferences::ChangeTo(const Preferences& changed) {
    Preferences before = *this;
    *this = changed;
    const CNotifyDataPrefsChanged change{.oldPrefs = &before, .newPrefs = this};
    CNotify<CNotifyDataPrefsChanged>::NotifyAll(&change);
}

CCurrency Preferences::GetHomeCurrency() const {
    return CCurrency(The<Company>().CurrencyOf(homeCurrency));
}

CItem& Preferences::GetDefaultTaxItem(CItem& item) const {
    item.SetRecNum(defaultTaxItem);
    return item;
}

Util::Status Preferences::ReadDBPreferences(const char* name, Util::TString& value) const {
    return DBPreferences::GetCompanyDBPreference(name, value);
}

Util::Status Preferences::WriteDBPreferences(const char* name, const Util::TString& value) {
    return DBPreferences::SetCompanyDBPreference(name, value);
}

CPersistentAggregateValueManager* Logon::GetUsersAVM() {
    return Fails("CUser::GetUsersAVM") ? nullptr : &The<ValueStores>().user;
}

PrefsTag* PrefGetPrefHandle() {
    // Callers get null while `open` is false.
    Preferences& preferences = The<Preferences>();
    return preferences.open ? &preferences : nullptr;
}

int16_t TaxEdit::GetUpdateCustomersflag() {
    return The<Preferences>().updateCustomersForTax;
}

int16_t TaxEdit::GetUpdateItemsflag() {
    return The<Preferences>().updateItemsForTax;
}

CDynamicPrefs* GetPDynPrefs() {
    return &The<CardSecurity>();
}

CUser* GetCurrentUser() {
    return &The<Logon>();
}

bool CurrentUserIsAdminUser() {
    return The<Logon>().isAdministrator;
}

int32_t GcreditCardTransIsZero = 0;

// The company's preferences, its card-security settings and the user at the keyboard.
#pragma once

#include <array>
#include <string>

#include "platform/host/Preferences.h"

namespace standin {

// The facet is what PrefGetPrefHandle gives; a copy serves as the old preferences of a change.
struct Preferences final : PrefsTag {
    // When this is false, PrefGetPrefHandle returns null, though the values below stay as they
    // are.
    bool open = true;

    std::string companyName = "Larkspur Garden Supply";
    // Only the first two lines are filled; any further ones start out empty.
    std::array<std::string, kAddressLines> address = {"48 Orchard Lane", "Fairview, OR 97024"};
    bool isSampleFile = false;
    bool multiCurrency = false;
    // A code that GetHomeCurrency looks up through Company::CurrencyOf at each call, so a change
    // here takes effect at once.
    std::string homeCurrency = "USD";
    bool autoApply = true;
    bool useUndepositedFunds = true;
    bool salesTaxEnabled = false;
    uint32_t defaultTaxItem = 0;  // A record number.
    // This flag and the next are read through the TaxEdit functions, not through the PrefsTag
    // interface.
    int16_t updateCustomersForTax = TaxEdit::kNotSet;
    int16_t updateItemsForTax = TaxEdit::kNotSet;
    int16_t paafStatus = PaafStatus::kNone;
    std::string zorvatEmail;
    int32_t eInvoicePaymentOption = 3;
    bool disableOneTimeMessages = false;
    // Keeps the number as it was set, although the getter reports only whether it differs from
    // zero: 2 is stored as 2 and read back as true.
    int16_t payOptionsUpdated = 0;
    std::string migrationStatus;

    // Takes the values of `changed` and tells the listeners.
    void ChangeTo(const Preferences& changed);

    Util::TString GetCompanyName() const override { return companyName; }
    // Lines count from zero. at() throws std::out_of_range for a line outside the array, so a
    // wrong index shows up at once.
    Util::TString GetCompanyAddressLine(int line) const override { return address.at(line); }
    bool GetCurrentFileIsSample() const override { return isSampleFile; }
    bool GetUseMultiCurrency() const override { return multiCurrency; }
    CCurrency GetHomeCurrency() const override;
    bool GetAutoApply() const override { return autoApply; }
    bool GetUseUndepositedFundsAsDefault() const override { return useUndepositedFunds; }
    bool GetSalesTaxEnabled() const override { return salesTaxEnabled; }
    CItem& GetDefaultTaxItem(CItem& item) const override;
    int16_t GetPaafStatus() const override { return paafStatus; }
    Util::TString GetZorvatEmail() const override { return zorvatEmail; }
    int32_t GetEInvoiceCompanyPaymentOption() const override { return eInvoicePaymentOption; }
    bool GetDisableOTMMs() const override { return disableOneTimeMessages; }
    // Like the other setters here, this writes the field without telling the listeners; only
    // ChangeTo does that.
    void SetDisableOTMMs(bool disable) override { disableOneTimeMessages = disable; }
    bool IsPayOptionUpdatedForMemoizedTxnStatus() const override { return payOptionsUpdated != 0; }
    void SetPayOptionUpdatedForMemoizedTxnStatus(const int16_t& updated) override {
        payOptionsUpdated = updated;
    }
    Util::TString GetpaymentAccountMigrationStatus() const override { return migrationStatus; }
    void SetpaymentAccountMigrationStatus(const Util::TString& status) override {
        migrationStatus = status.str();
    }
    Util::Status ReadDBPreferences(const char* name, Util::TString& value) const override;
    // Passes the value on to the company's database preferences and changes no field of this
    // struct, so ReadDBPreferences is the way to get it back.
    Util::Status WriteDBPreferences(const char* name, const Util::TString& value) override;
};

// What GetPDynPrefs gives. At first the company keeps full card numbers.
struct CardSecurity final : CDynamicPrefs {
    bool pabpEnabled = true;
    bool willBypass = false;
    // The setter below writes this, but the struct overrides no getter for it, so a reader has to
    // use the field.
    bool mayBypass = false;
    PABP_PromptAdminForPABP prompt = PABP_PromptAdminForPABP::kNone;
    // Independent of `prompt`: completing the prompt does not reset which prompt was asked for,
    // and setting a new prompt does not clear this.
    bool promptCompleted = false;

    bool GetIsPABPEnabled() const override { return pabpEnabled; }
    void SetIsPABPEnabled(bool enabled) override { pabpEnabled = enabled; }
    bool GetCompanyWillBypassPABP() const override { return willBypass; }
    void SetCompanyWillBypassPABP(bool bypass) override { willBypass = bypass; }
    void SetCompanyMayBypassPABP(bool may) override { mayBypass = may; }
    PABP_PromptAdminForPABP GetPromptAdminForPABP() const override { return prompt; }
    void SetPromptAdminForPABP(PABP_PromptAdminForPABP value) override { prompt = value; }
    bool GetPromptAdminForPABPCompleted() const override { return promptCompleted; }
    void SetPromptAdminForPABPCompleted(bool completed) override { promptCompleted = completed; }
};

// Who is logged on. The object is also what GetCurrentUser gives.
struct Logon final : CUser {
    // The two flags are independent. Clearing only isOwner makes IsOwner false, while
    // CurrentUserIsAdminUser, which reads isAdministrator, still returns true.
    bool isOwner = true;
    bool isAdministrator = true;

    bool IsOwner() const override { return isOwner; }
    // Gives the user's shared value store, or null under the fault "CUser::GetUsersAVM". The store
    // is not the caller's to delete.
    CPersistentAggregateValueManager* GetUsersAVM() override;
};

}  // namespace standin

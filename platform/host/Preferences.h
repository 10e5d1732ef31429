// HostSettings: the company's preferences and its users.
#pragma once

#include <cstdint>

#include "platform/host/Status.h"
#include "platform/shared/Notify.h"
#include "platform/shared/TString.h"

class CCurrency;
class CItem;
class CPersistentAggregateValueManager;

// How far the company has come in activating its payment account.
namespace PaafStatus {
inline constexpr int16_t kNone = 0;
inline constexpr int16_t kNotEnabled = 1;
inline constexpr int16_t kEnabled = 2;
inline constexpr int16_t kActivated = 3;

constexpr bool HasPaaf(int16_t status) {
    return status >= kNotEnabled && status <= kActivated;
}
}  // namespace PaafStatus

// While this is 0, an activated account is still shown its alert bar.
extern int32_t GcreditCardTransIsZero;

class PrefsTag {
public:
    static constexpr int kAddressLines = 5;

    virtual Util::TString GetCompanyName() const = 0;
    // `line` counts from 0.
    virtual Util::TString GetCompanyAddressLine(int line) const = 0;
    virtual bool GetCurrentFileIsSample() const = 0;

    virtual bool GetUseMultiCurrency() const = 0;
    virtual CCurrency GetHomeCurrency() const = 0;
    virtual bool GetAutoApply() const = 0;
    virtual bool GetUseUndepositedFundsAsDefault() const = 0;
    virtual bool GetSalesTaxEnabled() const = 0;
    // Points `item` at the default sales-tax item and returns it.
    virtual CItem& GetDefaultTaxItem(CItem& item) const = 0;

    virtual int16_t GetPaafStatus() const = 0;
    // The company's address on the payment network; empty when it has none.
    virtual Util::TString GetZorvatEmail() const = 0;
    virtual int32_t GetEInvoiceCompanyPaymentOption() const = 0;

    // Whether one-time messages are held back.
    virtual bool GetDisableOTMMs() const = 0;
    virtual void SetDisableOTMMs(bool disable) = 0;
    virtual bool IsPayOptionUpdatedForMemoizedTxnStatus() const = 0;
    virtual void SetPayOptionUpdatedForMemoizedTxnStatus(const int16_t& updated) = 0;
    virtual Util::TString GetpaymentAccountMigrationStatus() const = 0;
    virtual void SetpaymentAccountMigrationStatus(const Util::TString& status) = 0;

    // The same store as the company preferences of DBPreferences.
    virtual Util::Status ReadDBPreferences(const char* name, Util::TString& value) const = 0;
    virtual Util::Status WriteDBPreferences(const char* name, const Util::TString& value) = 0;

protected:
    ~PrefsTag() = default;
};

// Null while no company's preferences are open.
PrefsTag* PrefGetPrefHandle();

struct ZQ_EXPORT CNotifyDataPrefsChanged {
    PrefsTag* oldPrefs = nullptr;
    PrefsTag* newPrefs = nullptr;
};
ZQ_DECLARE_NOTIFICATION(CNotifyDataPrefsChanged);

// What the user chose when sales tax was switched on.
struct TaxEdit {
    static constexpr int16_t kNotSet = -1;  // Any other value is a truth value.

    static int16_t GetUpdateCustomersflag();
    static int16_t GetUpdateItemsflag();
};

enum class PABP_PromptAdminForPABP { kNone = 0, kAsking = 3, kBeforeLinking = 5 };

// The card-security settings. A company that bypasses PABP keeps no full card numbers.
class CDynamicPrefs {
public:
    virtual bool GetIsPABPEnabled() const = 0;
    virtual void SetIsPABPEnabled(bool enabled) = 0;
    virtual bool GetCompanyWillBypassPABP() const = 0;
    virtual void SetCompanyWillBypassPABP(bool bypass) = 0;
    virtual void SetCompanyMayBypassPABP(bool may) = 0;
    virtual PABP_PromptAdminForPABP GetPromptAdminForPABP() const = 0;
    virtual void SetPromptAdminForPABP(PABP_PromptAdminForPABP prompt) = 0;
    virtual bool GetPromptAdminForPABPCompleted() const = 0;
    virtual void SetPromptAdminForPABPCompleted(bool completed) = 0;

protected:
    ~CDynamicPrefs() = default;
};

// Never null.
CDynamicPrefs* GetPDynPrefs();

class CUser {
public:
    virtual bool IsOwner() const = 0;
    // The user's own value store, which the host keeps; null when there is none.
    virtual CPersistentAggregateValueManager* GetUsersAVM() = 0;

protected:
    ~CUser() = default;
};

// Never null.
CUser* GetCurrentUser();
bool CurrentUserIsAdminUser();

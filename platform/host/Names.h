// HostNames: customers, items, payment methods, accounts and the smaller lists. Each class names no
// element when it is made without a record number.
#pragma once

#include "platform/host/Date.h"
#include "platform/host/Money.h"
#include "platform/host/Roster.h"
#include "platform/shared/Functors.h"

class CAttributeContainer;

class CSalesTaxCode : public CAbstractEdListElement {
public:
    explicit CSalesTaxCode(RecNum recNum = 0) : CAbstractEdListElement(ListType::kSalesTaxCodes, recNum) {}

    bool IsTaxable() const;
};

// A unit of measure.
class CUnit : public CAbstractEdListElement {
public:
    explicit CUnit(RecNum recNum = 0) : CAbstractEdListElement(ListType::kUnits, recNum) {}
};

class CCurrency : public CAbstractEdListElement {
public:
    explicit CCurrency(RecNum recNum = 0) : CAbstractEdListElement(ListType::kCurrencies, recNum) {}

    // "USD", for instance.
    const char* GetCode() const { return GetName(); }
};

class CPayMeth : public CAbstractEdListElement {
public:
    explicit CPayMeth(RecNum recNum = 0) : CAbstractEdListElement(ListType::kPaymentMethods, recNum) {}

    // kOther for no method.
    PayMethod GetType() const;
};

inline EdListTag* GetPayMethListPtr() {
    return EdListTypeToList(ListType::kPaymentMethods);
}

// The names library's own string tables. Table 10304 names each type of payment method.
inline constexpr int16_t kPayMethodNamesTable = 10304;
HINSTANCE GetNamesInstance();
// Copies a text, cut to the buffer; an unknown one reads as empty. Returns the buffer.
char* GetIndPkidStringC(std::span<char> buffer, HINSTANCE module, int16_t table, int16_t id);

class CItem : public CAbstractEdListElement {
public:
    static constexpr size_t kDescNameSize = 242;

    explicit CItem(RecNum recNum = 0) : CAbstractEdListElement(ListType::kItems, recNum) {}
    CItem(const CItem&) = default;
    CItem& operator=(const CItem&) = default;
    ~CItem() override;

    ItemType GetType() const;
    CItem GetParent() const { return CItem(GetParentRecNum()); }
    // The name by which a sales form shows the item, cut to the buffer. Returns the buffer.
    const char* GetDescName(std::span<char> buffer) const;
    const char* GetLongDesc() const;
    // The rate of a sales-tax item. No value when it was never set.
    BalType GetSalesPrice() const;
    // Whether the sales price is a percentage.
    bool IsPricePercent() const;
    CSalesTaxCode GetSalesTaxCode() const;
    bool GetTaxable() const { return GetSalesTaxCode().IsTaxable(); }
};

enum class AccountType { kBank = 0, kReceivable = 1, kOtherCurrentAsset = 2, kIncome = 10, kExpense = 12 };
enum class SpecialAccountTypeType { kNone = 0, kUndepositedFunds = 5 };

class CAccnt : public CAbstractEdListElement {
public:
    explicit CAccnt(RecNum recNum = 0) : CAbstractEdListElement(ListType::kAccounts, recNum) {}
    // Names no account when the company has no such one.
    explicit CAccnt(SpecialAccountTypeType special);

    AccountType GetType() const;
    bool IsSpecial(SpecialAccountTypeType special) const;
    const char* GetBankNumber() const;
};

inline EdListTag* GetAccntListPtr() {
    return EdListTypeToList(ListType::kAccounts);
}

// Whether more than one active account has the type.
bool AccntTypeHasMult(AccountType type);

enum class NameType { kCustomer = 0, kVendor = 1, kEmployee = 2, kOther = 3 };

// What the user has asked for in the form that edits a name.
struct CNameEditStateType {
    bool saveCardOnline = false;
    bool reportCancelledSave = false;
};

// A customer, a job of a customer, or another name. The functor of a setter is the listener that makes
// the change and need not hear of it.
class CName : public CAbstractEdListElement {
public:
    // The reason that the audit trail records for reading a stored card number.
    static constexpr int32_t kCardReadForPayment = 99;

    explicit CName(RecNum recNum = 0) : CAbstractEdListElement(ListType::kNames, recNum) {}
    CName(const CName&) = default;
    CName& operator=(const CName&) = default;
    ~CName() override;

    // Null for a form that edits no name.
    static const CNameEditStateType* GetNameEditStateFromFormWin(FormWinTag* form);

    NameType GetType() const;
    bool IsJob() const { return GetParentRecNum() != 0; }
    CName GetParent() const { return CName(GetParentRecNum()); }
    CName GetParentRoot() const { return CName(GetParentRootRecNum()); }
    // The same in two states of a name unless another name was merged into it.
    uint32_t GetMatchValue() const;

    const char* GetCompanyName() const;
    const char* GetFirst() const;
    const char* GetMi() const;
    const char* GetLast() const;
    const char* GetEmail() const;
    const char* GetEmailCC() const;
    const char* GetTel1() const;
    const char* GetNoteOrAccNum() const;

    // Line 0 is the name as billed. Empty past the last line.
    const char* GetBillingAddressLine(size_t line) const;
    const char* GetStreet1() const { return GetBillingAddressLine(0); }
    const char* GetStreet2() const { return GetBillingAddressLine(1); }
    const char* GetBillingPostalCode() const;

    CItem GetTaxItem() const;
    CSalesTaxCode GetSalesTaxCode() const;
    bool GetTaxable() const { return GetSalesTaxCode().IsTaxable(); }
    CCurrency GetCurrency() const;
    CPayMeth GetPreferredPaymentMethod() const;
    // How the customer may pay a payment link; 0 leaves it to the company's option.
    int32_t GetPaymentMethodsCode() const;

    // Never null; lasts until the name next changes.
    CAttributeContainer* GetAttributeContainer() const;

    // The stored card. A name without one has an empty number and the null date.
    Util::Status GetDecryptedCreditCardNumber(Util::TString& number, int32_t auditEvent) const;
    // As much of the number as the user may see.
    Util::TString GetViewableCreditCardNumberWithPabpEventCode(int32_t auditEvent) const;
    DateType32 GetExpirationDate() const;
    const char* GetNameOnCard() const;
    const char* GetCreditCardAddress() const;
    const char* GetCreditCardZip() const;
    const char* GetCommercialCardCustomerCode() const;
    bool GetCreditCardConsent() const;
    int16_t GetCreditCardConsentSource() const;

    HRESULT SetName(const char* name, CBFunctor0 origin = {});
    HRESULT SetType(NameType type, CBFunctor0 origin = {});
    HRESULT SetEmail(const char* email, CBFunctor0 origin = {});
    HRESULT SetPreferredPaymentMethod(const CPayMeth& method, CBFunctor0 origin = {});
    // Takes the plain number.
    HRESULT SetEncryptedCreditCardNumber(const Util::TString& number, CBFunctor0 origin = {});
    HRESULT SetExpirationDate(const DateType32& date, CBFunctor0 origin = {});
    HRESULT SetNameOnCard(const Util::TString& name, CBFunctor0 origin = {});
    HRESULT SetCreditCardAddress(const Util::TString& street, CBFunctor0 origin = {});
    HRESULT SetCreditCardZip(const Util::TString& postalCode, CBFunctor0 origin = {});
    HRESULT SetCommercialCardCustomerCode(const Util::TString& code, CBFunctor0 origin = {});
    HRESULT SetCreditCardConsentInfo(bool consent, int16_t source, CBFunctor0 origin = {});
};

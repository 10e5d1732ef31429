#include "platform/host/Names.h"

#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/host/Company.h"
#include "standin/windows/Loader.h"

using namespace standin;

namespace {

constexpr StringResource kNamesStrings[] = {
    {kPayMethodNamesTable, 0, "Cash"},
    {kPayMethodNamesTable, 1, "Check"},
    {kPayMethodNamesTable, 2, "American Express"},
    {kPayMethodNamesTable, 3, "Discover"},
    {kPayMethodNamesTable, 4, "MasterCard"},
    {kPayMethodNamesTable, 5, "Visa"},
    {kPayMethodNamesTable, 6, "Other"},
    {kPayMethodNamesTable, 7, "Other Credit Card"},
    {kPayMethodNamesTable, 8, "Debit Card"},
    {kPayMethodNamesTable, 9, "Gift Card"},
    {kPayMethodNamesTable, 10, "E-Check"},
};

Customer& Of(const CName* name) {
    return List<Customer>::Shown(*name);
}
const Item& Of(const CItem* item) {
    return List<Item>::Shown(*item);
}
const Account& Of(const CAccnt* account) {
    return List<Account>::Shown(*account);
}

template <class Change>
HRESULT Set(const char* setter, CName* name, Change change) {
    Customer* customer = Fails(std::string("CName::") + setter) ? nullptr : List<Customer>::ForChange(*name);
    if (!customer) return E_FAIL;
    change(*customer);
    return S_OK;
}

HRESULT SetCardText(const char* setter, CName* name, std::string StoredCard::*field,
                    const Util::TString& text) {
    return Set(setter, name, [&](Customer& customer) { customer.card.*field = text.str(); });
}

RecNum FindSpecialAccount(SpecialAccountTypeType special) {
    const List<Account>& accounts = The<Company>().accounts;
    for (const RecNum recNum : accounts.View(EdListViewIter::kWholeList, EdListViewIter::kAll))
        if (accounts.Find(recNum)->special == special) return recNum;
    return 0;
}

}  // namespace

void Customer::SetCardNumber(const std::string& number) {
    constexpr const char* kAttribute = "Credit Card Number";
    card.number = number;
    if (!number.empty() || attributes.Peek(kAttribute)) attributes.PutCardNumber(kAttribute, number);
}

HINSTANCE GetNamesInstance() {
    static const ModuleResources resources{.strings = kNamesStrings};
    static HINSTANCE__ library{"HostNames.dll", &resources};
    return &library;
}

char* GetIndPkidStringC(std::span<char> buffer, HINSTANCE module, int16_t table, int16_t id) {
    return GetIndStringC(buffer, module, table, id);
}

bool CSalesTaxCode::IsTaxable() const {
    return List<TaxCode>::Shown(*this).taxable;
}

PayMethod CPayMeth::GetType() const {
    return List<PaymentMethod>::Shown(*this).type;
}

CItem::~CItem() = default;
ItemType CItem::GetType() const {
    return Of(this).type;
}
const char* CItem::GetDescName(std::span<char> buffer) const {
    return GetQualifiedName(buffer);
}
const char* CItem::GetLongDesc() const {
    return Of(this).description.c_str();
}
BalType CItem::GetSalesPrice() const {
    return Of(this).price;
}
bool CItem::IsPricePercent() const {
    return Of(this).priceIsPercent;
}
CSalesTaxCode CItem::GetSalesTaxCode() const {
    return CSalesTaxCode(Of(this).taxCode);
}

CAccnt::CAccnt(SpecialAccountTypeType special) : CAccnt(FindSpecialAccount(special)) {}
AccountType CAccnt::GetType() const {
    return Of(this).type;
}
bool CAccnt::IsSpecial(SpecialAccountTypeType special) const {
    return Of(this).special == special;
}
const char* CAccnt::GetBankNumber() const {
    return Of(this).bankNumber.c_str();
}

bool AccntTypeHasMult(AccountType type) {
    const List<Account>& accounts = The<Company>().accounts;
    int count = 0;
    for (const RecNum recNum : accounts.View(EdListViewIter::kWholeList, EdListViewIter::kActiveOnly))
        count += accounts.Find(recNum)->type == type;
    return count > 1;
}

CName::~CName() = default;

const CNameEditStateType* CName::GetNameEditStateFromFormWin(FormWinTag* form) {
    const auto& forms = The<Company>().nameForms;
    const auto found = forms.find(form);
    return found == forms.end() ? nullptr : &found->second;
}

NameType CName::GetType() const {
    return Of(this).type;
}
uint32_t CName::GetMatchValue() const {
    return Of(this).matchValue;
}
const char* CName::GetCompanyName() const {
    return Of(this).companyName.c_str();
}
const char* CName::GetFirst() const {
    return Of(this).first.c_str();
}
const char* CName::GetMi() const {
    return Of(this).middle.c_str();
}
const char* CName::GetLast() const {
    return Of(this).last.c_str();
}
const char* CName::GetEmail() const {
    return Of(this).email.c_str();
}
const char* CName::GetEmailCC() const {
    return Of(this).emailCc.c_str();
}
int32_t CName::GetPaymentMethodsCode() const {
    return Of(this).paymentMethodsCode;
}
const char* CName::GetTel1() const {
    return Of(this).phone.c_str();
}
const char* CName::GetNoteOrAccNum() const {
    return Of(this).accountNumber.c_str();
}
const char* CName::GetBillingPostalCode() const {
    return Of(this).postalCode.c_str();
}
CItem CName::GetTaxItem() const {
    return CItem(Of(this).taxItem);
}
CSalesTaxCode CName::GetSalesTaxCode() const {
    return CSalesTaxCode(Of(this).taxCode);
}
CCurrency CName::GetCurrency() const {
    return CCurrency(The<Company>().CurrencyOf(Of(this).currency));
}
CPayMeth CName::GetPreferredPaymentMethod() const {
    return CPayMeth(Of(this).preferredMethod);
}
CAttributeContainer* CName::GetAttributeContainer() const {
    return &Of(this).attributes;
}
DateType32 CName::GetExpirationDate() const {
    return Of(this).card.expiry;
}
const char* CName::GetNameOnCard() const {
    return Of(this).card.nameOnCard.c_str();
}
const char* CName::GetCreditCardAddress() const {
    return Of(this).card.street.c_str();
}
const char* CName::GetCreditCardZip() const {
    return Of(this).card.postalCode.c_str();
}
const char* CName::GetCommercialCardCustomerCode() const {
    return Of(this).card.commercialCode.c_str();
}
bool CName::GetCreditCardConsent() const {
    return Of(this).card.consent;
}
int16_t CName::GetCreditCardConsentSource() const {
    return Of(this).card.consentSource;
}

const char* CName::GetBillingAddressLine(size_t line) const {
    const std::vector<std::string>& address = Of(this).address;
    return line < address.size() ? address[line].c_str() : "";
}

Util::Status CName::GetDecryptedCreditCardNumber(Util::TString& number, int32_t /*auditEvent*/) const {
    if (Fails("CName::GetDecryptedCreditCardNumber"))
        return {-6002, "The card number could not be decrypted"};
    number = Of(this).card.number;
    return {};
}

Util::TString CName::GetViewableCreditCardNumberWithPabpEventCode(int32_t /*auditEvent*/) const {
    return CARCreditCardPmtData::GetMaskedCreditCardNumber(Of(this).card.number);
}

HRESULT CName::SetName(const char* name, CBFunctor0) {
    return Set(__func__, this, [&](Customer& customer) { customer.name = name; });
}

HRESULT CName::SetType(NameType type, CBFunctor0) {
    return Set(__func__, this, [&](Customer& customer) { customer.type = type; });
}

HRESULT CName::SetEmail(const char* email, CBFunctor0) {
    return Set(__func__, this, [&](Customer& customer) { customer.email = email; });
}

HRESULT CName::SetPreferredPaymentMethod(const CPayMeth& method, CBFunctor0) {
    return Set(__func__, this, [&](Customer& customer) { customer.preferredMethod = method.GetRecNum(); });
}

HRESULT CName::SetEncryptedCreditCardNumber(const Util::TString& number, CBFunctor0) {
    return Set(__func__, this, [&](Customer& customer) { customer.SetCardNumber(number.str()); });
}

HRESULT CName::SetExpirationDate(const DateType32& date, CBFunctor0) {
    return Set(__func__, this, [&](Customer& customer) { customer.card.expiry = date; });
}

HRESULT CName::SetNameOnCard(const Util::TString& name, CBFunctor0) {
    return SetCardText(__func__, this, &StoredCard::nameOnCard, name);
}

HRESULT CName::SetCreditCardAddress(const Util::TString& street, CBFunctor0) {
    return SetCardText(__func__, this, &StoredCard::street, street);
}

HRESULT CName::SetCreditCardZip(const Util::TString& postalCode, CBFunctor0) {
    return SetCardText(__func__, this, &StoredCard::postalCode, postalCode);
}

HRESULT CName::SetCommercialCardCustomerCode(const Util::TString& code, CBFunctor0) {
    return SetCardText(__func__, this, &StoredCard::commercialCode, code);
}

HRESULT CName::SetCreditCardConsentInfo(bool consent, int16_t source, CBFunctor0) {
    return Set(__func__, this, [&](Customer& customer) {
        customer.card.consent = consent;
        customer.card.consentSource = source;
    });
}

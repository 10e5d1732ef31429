// Between card brands and the company's payment methods.
#include "src/payments/CreditCardPayment.h"

#include "platform/host/Filters.h"
#include "platform/host/Gateway.h"
#include "src/payments/PaymentMethods.h"
#include "src/support/Transactions.h"

namespace {

void CopyCut(std::string_view text, char* buffer, size_t size) {
    if (size != 0) buffer[text.copy(buffer, size - 1)] = '\0';
}

const char* EntryModeText(ReceivePaymentTypes::EPEXCardEntryMode mode) {
    switch (mode) {
        case ReceivePaymentTypes::kEntryNotGiven:
        case ReceivePaymentTypes::kEntryKeyed: return "Keyed";
        case ReceivePaymentTypes::kEntryChip: return "Chip";
        case ReceivePaymentTypes::kEntryContactless: return "Contactless";
        case ReceivePaymentTypes::kEntryChipSwiped: return "Chip / Swiped";
        case ReceivePaymentTypes::kEntrySwiped: return "Swiped";
    }
    return "-";
}

template <class Predicate>
CPayMeth FirstActiveMethod(Predicate wanted) {
    EdListViewIter methods(GetPayMethListPtr(), EdListViewIter::kWholeList, EdListViewIter::kActiveOnly);
    for (CPayMeth method; methods.Next(method);)
        if (wanted(method.GetType()) && !method.GetIsHidden()) return method;
    return CPayMeth();
}

CPayMeth MethodOf(const CTransaction& transaction) {
    switch (transaction.GetTxnType()) {
        case TVIEW_SALES_RECEIPT:
        case TVIEW_PAYMENT:
        case TVIEW_CARD_REFUND: return transaction.GetPaymentMethod();
        case TVIEW_CREDIT_MEMO: return CreditCardPayment::FindPaymentMethod(transaction.GetNameElement());
        default: return CPayMeth();
    }
}

}  // namespace

PayMethod CreditCardPayment::MapCreditCardTypeToPayMethType(ECreditCardType brand) {
    switch (brand) {
        case kAmericanExpress: return PayMethod::kAmericanExpress;
        case kVisa: return PayMethod::kVisa;
        case kMasterCard: return PayMethod::kMasterCard;
        case kDiscover: return PayMethod::kDiscover;
        default: return PayMethod::kUnknownCard;
    }
}

CARCreditCardPmtData::CreditCardTransactionType CreditCardPayment::MapTransactionType(PEXTxType operation) {
    switch (operation) {
        case PEXTxType::kCharge: return CARCreditCardPmtData::kCharge;
        case PEXTxType::kCredit: return CARCreditCardPmtData::kCredit;
        case PEXTxType::kAuthorize: return CARCreditCardPmtData::kAuthorization;
        case PEXTxType::kCapture: return CARCreditCardPmtData::kCapture;
        case PEXTxType::kVoid: return CARCreditCardPmtData::kVoid;
    }
    return CARCreditCardPmtData::kNoOperation;
}

void CreditCardPayment::GetEmvEntryModeStringToDisplay(ReceivePaymentTypes::EPEXCardEntryMode mode,
                                                       char* text) {
    CopyCut(EntryModeText(mode), text, kEmvEntryModeTextSize);
}

HRESULT CreditCardPayment::GetCanonicalPaymentMethodName(ECreditCardType brand, char* name, size_t size) {
    return GetCanonicalPaymentMethodName(MapCreditCardTypeToPayMethType(brand), name, size);
}

HRESULT CreditCardPayment::GetCanonicalPaymentMethodName(PayMethod type, char* name, size_t size) {
    if (size != 0)
        GetIndPkidStringC({name, size}, GetNamesInstance(), kPayMethodNamesTable, static_cast<int16_t>(type));
    return S_OK;
}

CPayMeth CreditCardPayment::FindPaymentMethod(const CName& customer) {
    CName name = customer;
    while (name.GetPreferredPaymentMethod().GetRecNum() == 0 && name.GetParent().IsValid())
        name = name.GetParent();
    return name.GetPreferredPaymentMethod();
}

CPayMeth CreditCardPayment::GetActivePaymentMethodOfName(const char* name) {
    const RecNum recNum = EdListStringToItem(GetPayMethListPtr(), name);
    if (recNum == 0 || recNum == kIllegalRecNum) return CPayMeth();
    const CPayMeth method(recNum);
    return method.GetIsHidden() ? CPayMeth() : method;
}

CPayMeth CreditCardPayment::GetFirstPaymentMethodOfType(ECreditCardType brand) {
    return GetFirstPaymentMethodOfType(MapCreditCardTypeToPayMethType(brand));
}

CPayMeth CreditCardPayment::GetFirstPaymentMethodOfType(PayMethod type) {
    return FirstActiveMethod([type](PayMethod candidate) { return candidate == type; });
}

CPayMeth CreditCardPayment::GetFirstPaymentMethodOfCreditCardType() {
    return FirstActiveMethod(IsCreditCardType);
}

HRESULT CreditCardPayment::GetPaymentMethodDataFromOnlineTransaction(CTransaction* transaction,
                                                                     PayMethod* type, PayMethod* methodType,
                                                                     PayMethod* grouping, char* name,
                                                                     size_t size) {
    const CPayMeth method = transaction ? MethodOf(*transaction) : CPayMeth();
    const auto* record = ZQ_CARD_RECORD(transaction);
    *methodType = method.GetType();
    *grouping = record ? static_cast<PayMethod>(record->GetPaymentGroupingCode()) : PayMethod::kUnknownCard;
    if (record && record->GetPaymentGroupingCode() != 0)
        *type = *grouping;
    else
        *type = IsCreditCardType(EffectiveType(method)) ? *methodType : PayMethod::kUnknownCard;

    if (*type != *methodType) return GetCanonicalPaymentMethodName(*type, name, size);
    CopyCut(method.GetName(), name, size);
    return S_OK;
}

void CreditCardPayment::MaybeReviseOnlineServerAttributes(CTransaction* transaction, PayMethod type,
                                                          PayMethod previousType, const char* name) {
    auto* record = ZQ_CARD_RECORD(transaction);
    if (!record) return;
    if (type != previousType) record->SetPaymentGroupingCode(static_cast<int32_t>(type));
    record->SetPaymentMethodName(name && *name != '\0' ? name : "Other");
}

CPayMeth CreditCardPayment::ReturnPaymentMethodFromRevisedOnlineTransaction(CTransaction* transaction) {
    PayMethod type{}, methodType{}, grouping{};
    char name[kMethodNameSize];
    GetPaymentMethodDataFromOnlineTransaction(transaction, &type, &methodType, &grouping, name, sizeof name);
    MaybeReviseOnlineServerAttributes(transaction, type, grouping, name);
    if (methodType == grouping) return CPayMeth();

    const CPayMeth named = GetActivePaymentMethodOfName(name);
    return named.GetRecNum() == 0 && type != PayMethod::kUnknownCard ? GetFirstPaymentMethodOfType(type)
                                                                     : named;
}

HRESULT CreditCardPayment::SetPaymentMethodFromOnlineTransaction(CTransaction* transaction) {
    const CPayMeth method = ReturnPaymentMethodFromRevisedOnlineTransaction(transaction);
    if (method.GetRecNum() == 0) return S_OK;
    switch (transaction ? transaction->GetTxnType() : TVIEW_ANY) {
        case TVIEW_SALES_RECEIPT:
        case TVIEW_PAYMENT:
        case TVIEW_CARD_REFUND: transaction->SetPaymentMethod(method); return S_OK;
        case TVIEW_CREDIT_MEMO: return S_OK;  // It has no method of its own.
        default: return E_FAIL;
    }
}

void CreditCardPayment::FilterPaymentMethodDropdown(FormObjTag* field) {
    FOEditAddFilter(field, new CreditCardCustomFilter);
}

void CreditCardPayment::FilterCreditDebitPaymentMethodDropdown(FormObjTag* field) {
    FOEditAddFilter(field, new CreditDebitCardCustomFilter);
}

void CreditCardPayment::FilterCreditDebitCustomTypeDropdown(FormObjTag* field) {
    FOEditAddFilter(field, new CreditDebitCardCustomTypeFilter);
}

void CreditCardPayment::UnfilterPaymentMethodDropdown(FormObjTag* field) {
    FOEditRemoveFilter(field, CreditCardCustomFilter::kKey);
}

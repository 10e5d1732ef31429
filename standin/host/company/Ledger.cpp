#include "platform/host/Ledger.h"

#include <algorithm>

#include "platform/host/AdvisorSite.h"
#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/host/Company.h"

using namespace standin;

ZQ_DEFINE_NOTIFICATION(CNotifyDataTransChanged);

struct TransactionState {
    Transaction working;
    Transaction unchanged;  // What an undo goes back to.
    bool saved = false;
    bool locked = false;
    bool amountEdited = false;
    bool updatingCustomer = false;
    bool counted = false;
    std::unique_ptr<TXNConfirm> confirm;

    CName customer;
    CSimpleAdvisorSite customerListeners;
    CSimpleAdvisorSite methodListeners;

    // The views of `working` that the host hands out.
    std::optional<CARCreditCardPmtData> card;
    TransTag tag;
    TEditRecord edit;
};

namespace {

const char* KindName(TViewType type) {
    switch (type) {
        case TVIEW_INVOICE: return CTransaction::kInvoiceKind;
        case TVIEW_SALES_RECEIPT: return CTransaction::kSalesReceiptKind;
        case TVIEW_CREDIT_MEMO: return CTransaction::kCreditMemoKind;
        case TVIEW_PAYMENT: return CTransaction::kPaymentKind;
        case TVIEW_CARD_REFUND: return CTransaction::kCardRefundKind;
        default: return "Transaction";
    }
}

template <class Kind>
struct Concrete final : Kind {
    explicit Concrete(std::unique_ptr<TransactionState> state) : Kind(std::move(state)) {}
};

CTransaction* MakeTransaction(const Transaction& record, bool saved) {
    auto state = std::make_unique<TransactionState>();
    state->working = state->unchanged = record;
    state->saved = saved;
    switch (record.type) {
        case TVIEW_INVOICE: return new Concrete<CInvoice>(std::move(state));
        case TVIEW_SALES_RECEIPT: return new Concrete<CSalesTransaction>(std::move(state));
        case TVIEW_CREDIT_MEMO: return new Concrete<CCreditMemo>(std::move(state));
        case TVIEW_PAYMENT: return new Concrete<CReceivedPayment>(std::move(state));
        case TVIEW_CARD_REFUND: return new Concrete<CARCreditCardRefund>(std::move(state));
        default: return new Concrete<CTransaction>(std::move(state));
    }
}

Transaction& Of(const CTransaction* transaction) {
    return transaction->GetState().working;
}

template <class Field, class Value>
HRESULT Set(const char* setter, Field& field, const Value& value) {
    if (Fails(std::string("CTransaction::") + setter)) return E_FAIL;
    field = value;
    return S_OK;
}

HRESULT SetAndTell(const char* setter, RecNum& field, RecNum value, const CSimpleAdvisorSite& listeners,
                   CBFunctor0 origin) {
    const bool changes = field != value;
    const HRESULT result = Set(setter, field, value);
    if (FAILED(result)) return result;
    if (changes) listeners.AdviseAll(origin);
    if (origin) origin();
    return result;
}

HRESULT AddJournalEntry(const CCreditMemo* memo, CardJournalEntry entry) {
    if (Fails("CCreditMemo::CreateCreditCardJournalEntry")) return E_FAIL;
    Of(memo).journalEntries.push_back(entry);
    return S_OK;
}

}  // namespace

CTransaction& Company::New(Transaction transaction) {
    if (transaction.date.IsZero()) transaction.date = GetSystemDate();
    return *m_inForms.emplace_back(MakeTransaction(transaction, /*saved=*/false));
}

CTransaction& Company::Load(RecNum recNum) {
    return *m_inForms.emplace_back(MakeTransaction(transactions.at(recNum), /*saved=*/true));
}

Transaction& Company::Working(const CTransaction& transaction) {
    return Of(&transaction);
}

CName TargType::GetName() const {
    return m_owner->GetNameElement();
}

CARCreditCardPmtData* TargType::GetARCreditCardPmtData() const {
    return m_isSource ? m_owner->GetARCreditCardPmtData() : nullptr;
}

KWSPaymentEntryType TargType::GetPaymentEntryType() const {
    return m_isSource ? m_owner->GetPaymentEntryType() : PET_NONE;
}

const Util::TString& TargType::GetEPaymentTxnID() const {
    static const Util::TString none;
    return m_isSource ? m_owner->GetEPaymentTxnID() : none;
}

bool TargType::GetTransIsArOrAp() const {
    const TViewType type = m_owner->GetTxnType();
    return type == TVIEW_INVOICE || type == TVIEW_CREDIT_MEMO || type == TVIEW_PAYMENT ||
           type == TVIEW_CARD_REFUND;
}

bool AppliedLineList::IsValid() const {
    return !Fails("AppliedLineList::IsValid");
}

CTransaction::CTransaction(std::unique_ptr<TransactionState> state) : m_state(std::move(state)) {}
CTransaction::~CTransaction() = default;
CReceivedPayment::~CReceivedPayment() = default;
CSalesTransaction::~CSalesTransaction() = default;
CInvoice::~CInvoice() = default;
CCreditMemo::~CCreditMemo() = default;
CARCreditCardRefund::~CARCreditCardRefund() = default;

HRESULT CTransaction::Create(RecNum recNum, TXNConfirm* confirm, CTransaction** transaction,
                             FeatureType /*feature*/, TViewType view) {
    Company& company = The<Company>();
    const auto found = company.transactions.find(recNum);
    if (Fails("CTransaction::Create") || found == company.transactions.end()) return E_FAIL;
    if (view != TVIEW_ANY && view != found->second.type) return E_INVALIDARG;
    *transaction = MakeTransaction(found->second, /*saved=*/true);
    (*transaction)->m_state->confirm.reset(confirm);
    (*transaction)->m_state->counted = true;
    company.CountOpenTransaction(+1);
    return S_OK;
}

HRESULT CInvoice::Create(RecNum recNum, TXNConfirm* confirm, CInvoice** invoice, FeatureType feature) {
    if (Fails("CInvoice::Create")) return E_FAIL;
    CTransaction* transaction = nullptr;
    const HRESULT result = CTransaction::Create(recNum, confirm, &transaction, feature, TVIEW_INVOICE);
    *invoice = static_cast<CInvoice*>(transaction);
    return result;
}

void CTransaction::Release() {
    if (World::Find()) {
        ReleaseWriteLock();
        if (m_state->counted) The<Company>().CountOpenTransaction(-1);
    }
    delete this;
}

bool CTransaction::HasWriteLock() const {
    return !m_state->saved || m_state->locked;
}

HRESULT CTransaction::AcquireWriteLock(LockReturnInfoType* info) {
    if (HasWriteLock()) {
        info->outcome = LockReturnInfoType::kLocked;
        return S_OK;
    }
    WriteLocks& locks = The<Company>().locks;
    const WriteLocks::Key key = WriteLocks::OfTransaction(GetRecordNumber());
    if (locks.Holds(key)) {  // By another object for the same transaction.
        info->outcome = LockReturnInfoType::kRefused;
        return kRecordInUse;
    }
    const HRESULT result = locks.Acquire("CTransaction::AcquireWriteLock", key, info);
    m_state->locked = SUCCEEDED(result);
    return result;
}

void CTransaction::ReleaseWriteLock() {
    if (std::exchange(m_state->locked, false))
        The<Company>().locks.Release(WriteLocks::OfTransaction(GetRecordNumber()));
}

HRESULT CTransaction::Save() {
    if (Fails("CTransaction::Save")) return E_FAIL;
    if (!HasWriteLock()) return kWriteLockNotHeld;
    Company& company = The<Company>();
    Transaction& record = Of(this);
    company.Number(record);
    if (record.card) record.card->recNum = record.recNum;
    company.transactions[record.recNum] = m_state->unchanged = record;

    using News = CNotifyDataTransChanged;
    const bool wasSaved = std::exchange(m_state->saved, true);
    for (const News::Change change : {wasSaved ? News::kEdited : News::kAdded, News::kSaveFinished}) {
        const News news{change, GetTEditHandle(), GetTransTag(), record.recNum, record.type};
        CNotify<News>::NotifyAll(&news);
    }
    return S_OK;
}

HRESULT CTransaction::UndoChanges() {
    return Set(__func__, Of(this), m_state->unchanged);
}

HRESULT CTransaction::FinishEdit() {
    return Set(__func__, m_state->unchanged, Of(this));
}

HRESULT CTransaction::CheckActionAllowed(Action /*action*/) const {
    return Fails("CTransaction::CheckActionAllowed") ? E_FAIL : S_OK;
}

HRESULT CTransaction::Void() {
    const HRESULT result = Set(__func__, Of(this).voided, true);
    if (SUCCEEDED(result)) Of(this).amount = BalType();
    return result;
}

TransTag* CTransaction::GetTransTag() const {
    const Transaction& record = Of(this);
    TransTag& tag = m_state->tag;
    // A transaction that was never saved has only its source target, without a number.
    const std::vector<RecNum> targets =
        m_state->saved || !record.targets.empty() ? record.targets : std::vector<RecNum>{0};
    const auto sameNumber = [](const TargType& target, RecNum recNum) {
        return target.GetRecordNumber() == recNum;
    };
    if (!std::equal(tag.targets.begin(), tag.targets.end(), targets.begin(), targets.end(), sameNumber)) {
        tag.targets.clear();
        for (const RecNum target : targets)
            tag.targets.emplace_back(const_cast<CTransaction&>(*this), target, tag.targets.empty());
    }
    tag.recNum = record.recNum;
    tag.transNum = record.transNum;
    return &tag;
}

TEditRecord* CTransaction::GetTEditHandle() const {
    std::optional<OnlinePaymentRecord>& online = Of(this).onlinePayment;
    m_state->edit = {GetTransTag(), const_cast<CTransaction*>(this), online ? &*online : nullptr};
    return &m_state->edit;
}

CARCreditCardPmtData* CTransaction::GetARCreditCardPmtData() const {
    return Of(this).card ? &m_state->card.emplace(*Of(this).card) : nullptr;
}

const CName& CTransaction::GetNameElement() const {
    if (m_state->customer.GetRecNum() != Of(this).customer) m_state->customer.SetRecNum(Of(this).customer);
    return m_state->customer;
}

CName& CTransaction::GetCustomerForUpdate() {
    return const_cast<CName&>(GetNameElement());
}

HRESULT CTransaction::SetCustomer(const CName& customer, CBFunctor0 origin) {
    return SetAndTell(__func__, Of(this).customer, customer.GetRecNum(), m_state->customerListeners, origin);
}

HRESULT CTransaction::SetPaymentMethod(const CPayMeth& method, CBFunctor0 origin) {
    return SetAndTell(__func__, Of(this).paymentMethod, method.GetRecNum(), m_state->methodListeners, origin);
}

HRESULT CTransaction::SetAmount(const BalType& amount, CBFunctor0) {
    m_state->amountEdited = true;
    return Set(__func__, Of(this).amount, amount);
}

const char* CTransaction::GetAddressLine(size_t line) const {
    return line < Of(this).address.size() ? Of(this).address[line].c_str() : "";
}

HRESULT CTransaction::SetAddressLine(size_t line, const char* text, CBFunctor0) {
    if (std::string_view(text).size() >= kAddressLineSize) return E_INVALIDARG;
    std::vector<std::string>& address = Of(this).address;
    address.resize(std::max(address.size(), line + 1));
    return Set(__func__, address[line], text);
}

BalType CTransaction::GetAppliedAmount() const {
    BalType sum;
    for (const AppliedLine& line : Of(this).applied)
        if (line.applied) sum += line.payment;
    return sum;
}

BalType CTransaction::GetLeftOverAmount() const {
    return GetTxnType() == TVIEW_PAYMENT ? std::max(GetAmount() - GetAppliedAmount(), BalType()) : BalType();
}

TViewType CTransaction::GetTxnType() const {
    return Of(this).type;
}
HRESULT CTransaction::IsKindOf(const char* kind) const {
    return std::string_view(kind) == KindName(GetTxnType()) ? S_OK : E_FAIL;
}
CTransaction::EditMode CTransaction::GetEditMode() const {
    return m_state->saved ? kSaved : kNew;
}
RecNum CTransaction::GetRecordNumber() const {
    return Of(this).recNum;
}
uint32_t CTransaction::GetTransactionNumber() const {
    return Of(this).transNum;
}
int32_t CTransaction::GetCreationTime() const {
    return Of(this).creationTime;
}
bool CTransaction::IsVoid() const {
    return Of(this).voided;
}
DateType32 CTransaction::GetDate() const {
    return Of(this).date;
}
const char* CTransaction::GetDocNum() const {
    return Of(this).docNum.c_str();
}
BalType CTransaction::GetAmount() const {
    return Of(this).amount;
}
bool CTransaction::GetAmountEditFlag() const {
    return m_state->amountEdited;
}
void CTransaction::SetAmountEditFlag(bool edited) {
    m_state->amountEdited = edited;
}
const char* CTransaction::GetMemo() const {
    return Of(this).memo.c_str();
}
HRESULT CTransaction::SetMemo(const Util::TString& memo, CBFunctor0) {
    return Set(__func__, Of(this).memo, memo.str());
}
bool CTransaction::IsNonPosting() const {
    return Of(this).nonPosting;
}
HRESULT CTransaction::SetNonPosting(bool nonPosting) {
    return Set(__func__, Of(this).nonPosting, nonPosting);
}
CAccnt CTransaction::GetAccount() const {
    return CAccnt(Of(this).account);
}
CAccnt CTransaction::GetDepositToAccount() const {
    return CAccnt(Of(this).depositTo);
}
Util::TString CTransaction::GetEditMenuText() const {
    return std::string("Void ") + KindName(GetTxnType());
}
void CTransaction::SetIsUpdatingCustomer(bool updating) {
    m_state->updatingCustomer = updating;
}
bool CTransaction::IsUpdatingCustomer() const {
    return m_state->updatingCustomer;
}
void CTransaction::AdviseCustomerChanged(CBFunctor0 listener) {
    m_state->customerListeners.Advise(listener);
}
void CTransaction::UnadviseCustomerChanged(CBFunctor0 listener) {
    m_state->customerListeners.Unadvise(listener);
}
CPayMeth CTransaction::GetPaymentMethod() const {
    return CPayMeth(Of(this).paymentMethod);
}
void CTransaction::AdvisePaymentMethodChanged(CBFunctor0 listener) {
    m_state->methodListeners.Advise(listener);
}
void CTransaction::UnadvisePaymentMethodChanged(CBFunctor0 listener) {
    m_state->methodListeners.Unadvise(listener);
}
CAttributeContainer* CTransaction::GetAttributeContainer() const {
    return &Of(this).attributes;
}
const Util::TString& CTransaction::GetEPaymentTxnID() const {
    return Of(this).ePaymentTxnId;
}
HRESULT CTransaction::SetEPaymentTxnID(const Util::TString& id) {
    return Set(__func__, Of(this).ePaymentTxnId, id);
}
KWSPaymentEntryType CTransaction::GetPaymentEntryType() const {
    return Of(this).entryType;
}
HRESULT CTransaction::SetPaymentEntryType(KWSPaymentEntryType type) {
    return Set(__func__, Of(this).entryType, type);
}
HRESULT CTransaction::SetMerchantAccountNumber(const Util::TString& number) {
    return Set(__func__, Of(this).merchantAccountNumber, number.str());
}
AppliedLineList CTransaction::GetAppliedLines() const {
    return AppliedLineList(Of(this).applied);
}

int32_t CSalesTransaction::GetNumLines() const {
    return static_cast<int32_t>(Of(this).lines.size());
}
const SalesLine* CSalesTransaction::GetLine(int32_t index) const {
    return index >= 0 && index < GetNumLines() ? &Of(this).lines[index] : nullptr;
}
const SalesLine* CSalesTransaction::GetSalesTaxLine() const {
    return GetLine(Of(this).salesTaxLine.value_or(-1));
}
BalType CSalesTransaction::GetSalesTaxTotal() const {
    return Of(this).salesTax;
}
void CSalesTransaction::GetSalesTaxRate(BalType& rate) const {
    rate = Of(this).salesTaxRate;
}

bool CInvoice::IsEligibleForOnlinePayment() const {
    return Of(this).eligibleForOnlinePayment;
}
CInvoice::PayOptions CInvoice::GetPayOptions() const {
    return Of(this).payOptions;
}
HRESULT CInvoice::SetPayOptions(PayOptions options, CBFunctor0) {
    return Set(__func__, Of(this).payOptions, options);
}

bool CCreditMemo::HasCheckRefund() const {
    return Of(this).hasCheckRefund;
}
HRESULT CCreditMemo::CreateCreditCardJournalEntry(PayMethod type) {
    return AddJournalEntry(this, {type});
}
HRESULT CCreditMemo::CreateReversingCreditCardJournalEntry(PayMethod type) {
    return AddJournalEntry(this, {type, /*reversing=*/true});
}

int32_t CARCreditCardRefund::GetRefundMode() const {
    return Of(this).refunded.mode;
}
const Util::TString& CARCreditCardRefund::GetTxnId() const {
    return Of(this).refunded.transactionId;
}
const Util::TString& CARCreditCardRefund::GetTxnCCNumber() const {
    return Of(this).refunded.number;
}
const Util::TString& CARCreditCardRefund::GetTxnCCNameOnCard() const {
    return Of(this).refunded.nameOnCard;
}
const Util::TString& CARCreditCardRefund::GetTxnCCZipCode() const {
    return Of(this).refunded.postalCode;
}
DateType32 CARCreditCardRefund::GetTxnCCExpirationDate() const {
    return Of(this).refunded.expiry;
}

std::unique_ptr<TCritType> GetTCrit() {
    return Fails("GetTCrit") ? nullptr : std::make_unique<TCritType>();
}

std::unique_ptr<TxList> CreateTxList(const TCritType& criterion) {
    if (Fails("CreateTxList")) return nullptr;
    auto list = std::make_unique<TxList>();
    for (const auto& [recNum, transaction] : The<Company>().transactions) {
        if (criterion.view != TVIEW_ANY && criterion.view != transaction.type) continue;
        if (criterion.name != 0 && criterion.name != transaction.customer) continue;
        if (criterion.openAuthorizationsOnly && (!transaction.nonPosting || transaction.voided)) continue;
        list->transactions.push_back(recNum);
    }
    return list;
}

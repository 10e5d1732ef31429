// HostLedger and HostEntryKernel: transactions, their targets and lines, and the news of their changes.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/host/CardRecord.h"
#include "platform/host/Names.h"

class CTransaction;
struct TransactionState;  // The host's data of an open transaction.

// Answers the questions that editing a transaction can raise, without the user or with him.
class TXNConfirm {
public:
    virtual ~TXNConfirm() = default;
};
class TXNConfirmUI : public TXNConfirm {};

// One entry of a transaction. The first, the source target, carries its name and its payment data.
class TargType {
public:
    TargType(CTransaction& owner, RecNum recNum, bool isSource)
        : m_owner(&owner), m_recNum(recNum), m_isSource(isSource) {}

    RecNum GetRecordNumber() const { return m_recNum; }
    CName GetName() const;
    // Null when there is none.
    CARCreditCardPmtData* GetARCreditCardPmtData() const;
    KWSPaymentEntryType GetPaymentEntryType() const;
    const Util::TString& GetEPaymentTxnID() const;
    // Whether the transaction posts to a receivable or payable account.
    bool GetTransIsArOrAp() const;

private:
    CTransaction* m_owner;
    RecNum m_recNum;
    bool m_isSource;
};

// A line of a deposit.
class CDepositTarget {
public:
    explicit CDepositTarget(CAttributeContainer& attributes) : m_attributes(&attributes) {}

    CAttributeContainer* GetAttributeContainer() const { return m_attributes; }

private:
    CAttributeContainer* m_attributes;
};

struct TransTag {
    RecNum recNum = 0;
    uint32_t transNum = 0;
    std::vector<TargType> targets;

    int32_t GetNumTargets() const { return static_cast<int32_t>(targets.size()); }
    // Null when there is no such target.
    TargType* GetTargetByIndex(int32_t index) {
        return index >= 0 && index < GetNumTargets() ? &targets[index] : nullptr;
    }
};

struct OnlinePaymentRecord {
    Util::TString fundedTxnId;
};

// A transaction while it is edited.
struct TEditRecord {
    TransTag* tag = nullptr;
    CTransaction* transaction = nullptr;
    OnlinePaymentRecord* onlinePayment = nullptr;  // Null without online-payment data.
};

// A line of the "applied to" table of a received payment: an open invoice of the customer.
struct AppliedLine {
    RecNum invoice = 0;
    bool applied = true;
    BalType invoiceTotal;
    BalType amountDue;  // Before this payment.
    BalType payment;
    BalType otherApplied;  // Discounts and credits.
    Util::TString reference;
};

class AppliedLineList {
public:
    explicit AppliedLineList(const std::vector<AppliedLine>& lines) : m_lines(&lines) {}

    bool IsValid() const;
    int32_t GetCount() const { return static_cast<int32_t>(m_lines->size()); }
    // Null when there is no such line.
    const AppliedLine* GetAt(int32_t index) const {
        return index >= 0 && index < GetCount() ? &(*m_lines)[index] : nullptr;
    }

private:
    const std::vector<AppliedLine>* m_lines;
};

// An open transaction: a working copy, whose changes reach the file when it is saved under the write
// lock. The functor of a setter is called once the value is stored, after the other listeners. A text
// that it gives is never null and lasts until that field changes.
class CTransaction {
public:
    enum EditMode { kNew = 0, kSaved = 1 };
    enum Action { kVoidAction = 5 };

    // The names that IsKindOf knows.
    static constexpr const char* kInvoiceKind = "Invoice";
    static constexpr const char* kSalesReceiptKind = "Sales Receipt";
    static constexpr const char* kCreditMemoKind = "Credit Memo";
    static constexpr const char* kPaymentKind = "Payment";
    static constexpr const char* kCardRefundKind = "Credit Card Refund";

    // With its NUL.
    static constexpr size_t kAddressLineSize = 42;

    // Opens a saved transaction, without its write lock. It takes over `confirm` only when it succeeds.
    static HRESULT Create(RecNum recNum, TXNConfirm* confirm, CTransaction** transaction,
                          FeatureType feature = FeatureType::kGeneral, TViewType view = TVIEW_ANY);
    // Disposes of the object and gives up its write lock.
    void Release();

    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;

    TViewType GetTxnType() const;
    // Not negative for yes.
    HRESULT IsKindOf(const char* kind) const;
    EditMode GetEditMode() const;
    // The next three are 0 until it has been saved. The time is in seconds since 1970.
    RecNum GetRecordNumber() const;
    uint32_t GetTransactionNumber() const;
    int32_t GetCreationTime() const;
    TransTag* GetTransTag() const;
    TEditRecord* GetTEditHandle() const;

    // A new transaction has the lock from the start.
    bool HasWriteLock() const;
    HRESULT AcquireWriteLock(LockReturnInfoType* info);
    void ReleaseWriteLock();
    // Negative when the user may not do this.
    HRESULT CheckActionAllowed(Action action) const;
    HRESULT Save();
    HRESULT UndoChanges();
    // Ends an edit whose outcome was taken from the edit record.
    HRESULT FinishEdit();
    // Makes it void, with an amount of zero.
    HRESULT Void();
    bool IsVoid() const;

    DateType32 GetDate() const;
    const char* GetDocNum() const;
    BalType GetAmount() const;
    HRESULT SetAmount(const BalType& amount, CBFunctor0 origin = {});
    // Whether the amount was entered by hand. SetAmount sets it.
    bool GetAmountEditFlag() const;
    void SetAmountEditFlag(bool edited);
    const char* GetMemo() const;
    HRESULT SetMemo(const Util::TString& memo, CBFunctor0 origin = {});
    // The name and address block.
    const char* GetAddressLine(size_t line) const;
    HRESULT SetAddressLine(size_t line, const char* text, CBFunctor0 origin = {});
    // A received payment that does not post is an authorisation of funds.
    bool IsNonPosting() const;
    HRESULT SetNonPosting(bool nonPosting);
    CAccnt GetAccount() const;
    CAccnt GetDepositToAccount() const;
    // "Void Payment", for instance.
    Util::TString GetEditMenuText() const;

    // The customer; not valid when there is none.
    const CName& GetNameElement() const;
    CName& GetCustomerForUpdate();
    HRESULT SetCustomer(const CName& customer, CBFunctor0 origin = {});
    // While set, a change of the customer's record is the transaction's own doing and does not reload it.
    void SetIsUpdatingCustomer(bool updating);
    bool IsUpdatingCustomer() const;
    void AdviseCustomerChanged(CBFunctor0 listener);
    void UnadviseCustomerChanged(CBFunctor0 listener);

    CPayMeth GetPaymentMethod() const;
    HRESULT SetPaymentMethod(const CPayMeth& method, CBFunctor0 origin = {});
    void AdvisePaymentMethodChanged(CBFunctor0 listener);
    void UnadvisePaymentMethodChanged(CBFunctor0 listener);

    // Null when there is none.
    CARCreditCardPmtData* GetARCreditCardPmtData() const;
    // Never null.
    CAttributeContainer* GetAttributeContainer() const;

    const Util::TString& GetEPaymentTxnID() const;
    HRESULT SetEPaymentTxnID(const Util::TString& id);
    KWSPaymentEntryType GetPaymentEntryType() const;
    HRESULT SetPaymentEntryType(KWSPaymentEntryType type);
    HRESULT SetMerchantAccountNumber(const Util::TString& number);

    // These three are empty or zero but for a received payment. What is left over is applied to no invoice.
    AppliedLineList GetAppliedLines() const;
    BalType GetAppliedAmount() const;
    BalType GetLeftOverAmount() const;

    TransactionState& GetState() const { return *m_state; }

protected:
    explicit CTransaction(std::unique_ptr<TransactionState> state);
    virtual ~CTransaction();

private:
    std::unique_ptr<TransactionState> m_state;
};

class CReceivedPayment : public CTransaction {
protected:
    using CTransaction::CTransaction;
    ~CReceivedPayment() override;
};

struct SalesLine {
    RecNum item = 0;
    Util::TString description;
    BalType quantity;
    BalType rate;
    BalType amount;
    RecNum unit = 0;
    bool taxable = false;

    CItem GetItem() const { return CItem(item); }
    CUnit GetUnit() const { return CUnit(unit); }
};

// An invoice, a sales receipt or a credit memo.
class CSalesTransaction : public CTransaction {
public:
    int32_t GetNumLines() const;
    // Null when there is no such line.
    const SalesLine* GetLine(int32_t index) const;
    // The line that carries the sales tax of the whole transaction; null when there is none.
    const SalesLine* GetSalesTaxLine() const;
    BalType GetSalesTaxTotal() const;
    // As a fraction: 0.08 for 8%.
    void GetSalesTaxRate(BalType& rate) const;

protected:
    using CTransaction::CTransaction;
    ~CSalesTransaction() override;
};

class CInvoice : public CSalesTransaction {
public:
    enum PayOptions : int32_t { kNoOnlinePayment = 0, kPayByBank = 1, kPayByCard = 2, kPayByCardOrBank = 3 };

    // As CTransaction::Create; fails for a transaction of another kind.
    static HRESULT Create(RecNum recNum, TXNConfirm* confirm, CInvoice** invoice,
                          FeatureType feature = FeatureType::kGeneral);

    bool IsEligibleForOnlinePayment() const;
    PayOptions GetPayOptions() const;
    HRESULT SetPayOptions(PayOptions options, CBFunctor0 origin = {});

protected:
    using CSalesTransaction::CSalesTransaction;
    ~CInvoice() override;
};

class CCreditMemo : public CSalesTransaction {
public:
    bool HasCheckRefund() const;
    HRESULT CreateCreditCardJournalEntry(PayMethod type);
    HRESULT CreateReversingCreditCardJournalEntry(PayMethod type);

protected:
    using CSalesTransaction::CSalesTransaction;
    ~CCreditMemo() override;
};

// A refund to a card. The "Txn" members describe the charge that is refunded.
class CARCreditCardRefund : public CTransaction {
public:
    int32_t GetRefundMode() const;
    const Util::TString& GetTxnId() const;
    const Util::TString& GetTxnCCNumber() const;
    const Util::TString& GetTxnCCNameOnCard() const;
    const Util::TString& GetTxnCCZipCode() const;
    DateType32 GetTxnCCExpirationDate() const;

protected:
    using CTransaction::CTransaction;
    ~CARCreditCardRefund() override;
};

// What a list of transactions is to hold.
struct TCritType {
    TViewType view = TVIEW_ANY;
    RecNum name = 0;  // 0 for every name.
    bool openAuthorizationsOnly = false;

    void SetView(TViewType wanted) { view = wanted; }
};

struct TxList {
    std::vector<RecNum> transactions;
};

// Both are null on failure.
std::unique_ptr<TCritType> GetTCrit();
std::unique_ptr<TxList> CreateTxList(const TCritType& criterion);

// A transaction was saved. Each save is told twice: as kAdded or kEdited, then as kSaveFinished.
struct ZQ_EXPORT CNotifyDataTransChanged {
    enum Change : int32_t { kAdded = 0, kEdited = 1, kSaveFinished = 8 };

    Change change = kAdded;
    TEditRecord* edit = nullptr;
    TransTag* tag = nullptr;
    RecNum recNum = 0;
    TViewType view = TVIEW_ANY;
};
ZQ_DECLARE_NOTIFICATION(CNotifyDataTransChanged);

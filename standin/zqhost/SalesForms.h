// The host's four sales forms. Each makes its hook, drives it as the host does, and offers what a user can
// do on it. It is all in this header so that the tests, which link the component statically, can use it too.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/forms/PEXCashSalesUI.h"
#include "src/forms/PEXCreditMemoUI.h"
#include "src/forms/PEXReceivePaymentsUI.h"
#include "src/forms/PEXRefundUI.h"
#include "standin/Faults.h"
#include "standin/Journal.h"
#include "standin/World.h"
#include "standin/host/Forms.h"
#include "standin/host/User.h"

namespace standin {

// What a keyboard-style reader types for a card.
inline std::string SwipeOf(const std::string& number, const std::string& name = "DOE/JOHN",
                           const std::string& yymm = "2912") {
    return "%B" + number + "^" + name + "^" + yymm + "101?;" + number + "=" + yymm + "101?\n";
}

// A form with one transaction, which must outlive it.
template <class Hook>
class SalesForm {
public:
    // The objects whose ids the form gives to its hook.
    static constexpr int16_t kProcessCheckBox = 901, kOnlineIcon = 902, kProcessedStamp = 903,
                             kReceiptButton = 904, kCheckBoxLabel = 905, kUsdOnlyHelpLink = 906;
    static constexpr int16_t kLineItemTable = 910, kMemoField = 911, kCustomerField = 5603;
    static constexpr int16_t kSwipeDialog = 3101;
    static constexpr int kCommitChars = 3;

    SalesForm(const SalesForm&) = delete;
    SalesForm& operator=(const SalesForm&) = delete;

    Hook& hook() { return *m_hook; }
    FormObjTag& operator[](int16_t objectId) { return window[objectId]; }
    HWND Handle() { return &window.window; }

    // ---- What the user does. Each entry is committed at once, and is dropped when that is refused.

    void PickCustomer(RecNum customer) {
        if (Commit()) transaction.SetCustomer(CName(customer));
    }
    void PickMethod(RecNum method) {
        if (Commit()) transaction.SetPaymentMethod(CPayMeth(method));
    }
    void EnterAmount(const BalType& amount) {
        if (Commit()) transaction.SetAmount(amount);
    }
    HRESULT TickProcessPayment(bool ticked) { return Enter(m_hook->IsOnlinePaymentBinder(), ticked); }

    HRESULT EnterCard(const Util::TString& number, const Util::TString& month = "12",
                      const Util::TString& year = "2029") {
        HRESULT result = Enter(m_hook->CreditCardNumberBinder(), number);
        if (SUCCEEDED(result)) result = Enter(m_hook->ExpirationMonBinder(), month);
        return SUCCEEDED(result) ? Enter(m_hook->ExpirationYearBinder(), year) : result;
    }

    // Clicks the Swipe button, and has the reader type these keys.
    void Swipe(const std::string& keys) {
        The<User>().OnDialog(kSwipeDialog, [keys](Dialog& dialog) {
            dialog.Type(keys);
            dialog.Wait(std::chrono::seconds(2));
        });
        m_hook->ShowSwipeWindow(Handle());
    }

    // Keys that the hook lets pass go into the memo.
    void Type(std::string_view keys) {
        if (window.manager.focus != kMemoField) window.manager.Focus(kMemoField);
        for (const char character : keys) {
            KeyEvenInfoTag key{KeyCodeOf(character)};
            if (!m_hook->OnBeforeKey(&key, kFormItself)) window[kMemoField].text += character;
        }
    }

    // Sends the payment, if that is asked for, and saves only when it stands.
    HRESULT Save() {
        constexpr auto kSave = FormQueryCloseActionType::kSave;
        if (!Commit() || m_hook->OnQueryClose(0, false, kSave) != kSave) return E_FAIL;
        HRESULT result = m_hook->SendRequired() ? m_hook->Send(Handle()) : S_OK;
        if (SUCCEEDED(result)) result = transaction.Save();
        if (SUCCEEDED(result)) Reopen();
        return result;
    }

    virtual void LayOut() { m_hook->InitFormElements(); }

    CTransaction& transaction;
    FormWinTag window;

protected:
    SalesForm(CTransaction& shown, int16_t formId) : transaction(shown), window(formId, nullptr) {}
    virtual ~SalesForm() {
        m_hook->Unadvise();
        transaction.ReleaseWriteLock();
    }

    template <class... Arguments>
    void Open(Arguments... arguments) {
        m_hook = std::make_unique<Hook>(&transaction, arguments..., kCommitChars);
        m_hook->Advise();
        LayOut();
    }

    void Reopen() {
        transaction.ReleaseWriteLock();
        LayOut();
    }

    // A name that was typed into the customer field is looked up now.
    bool Commit() {
        LockReturnInfoType holder;
        if (Fails("CTransactionForm::CommitCurrentField") || FAILED(transaction.AcquireWriteLock(&holder)))
            return false;
        CName typed;
        if (window.manager.focus == kCustomerField &&
            typed.StringToItem(window[kCustomerField].text.c_str())) {
            window.manager.focus = 0;
            transaction.SetCustomer(typed);
        }
        return true;
    }

    std::unique_ptr<Hook> m_hook;

private:
    template <class Binder, class Value>
    HRESULT Enter(Binder* made, const Value& value) {
        const std::unique_ptr<Binder> binder(made);
        if (const HRESULT verdict = binder->Validate(&value); FAILED(verdict)) return verdict;
        return Commit() ? binder->SetVoidStar(&value, {}) : E_FAIL;
    }
};

// A sales form that is also the CTransactionForm which its hook calls back.
template <class Kind, class Hook>
class TransactionForm : public Kind, public SalesForm<Hook> {
public:
    FormWinTag* GetFormWin() override { return &this->window; }
    CTransaction* GetTransaction() override { return &this->transaction; }
    COnlinePaymentParentFormUI* GetOnlinePaymentUI() override { return this->m_hook.get(); }
    int16_t GetLineItemTableID() const override { return this->kLineItemTable; }
    bool HasNoRibbon() const override { return !hasRibbon; }
    void SendMessageToRibbon(HWND, UINT, WPARAM, const char* text) override {
        ribbon.emplace_back(text);
        standin::The<standin::Journal>().Add(
            {standin::Journal::kForm, std::string("ribbon ") + text, this->window.id});
    }
    bool CommitCurrentField(bool) override { return this->Commit(); }
    int ReleaseForTransaction() override { return Fails("CTransactionForm::ReleaseForTransaction") ? -1 : 0; }
    void RefreshFromTransaction() override { this->Reopen(); }
    void AutoApply() override { ++autoApplies; }

    bool hasRibbon = true;
    std::vector<std::string> ribbon;  // What it was told, oldest first.
    int autoApplies = 0;
    int overlayClearings = 0;

protected:
    TransactionForm(CTransaction& shown, int16_t formId) : SalesForm<Hook>(shown, formId) {
        this->window.refCon = static_cast<CTransactionForm*>(this);
    }
};

class ReceivePaymentsForm final : public TransactionForm<CReceivePaymentsForm, CPEXReceivePaymentsUI> {
public:
    enum Mode { kPayment, kAuthorization };

    explicit ReceivePaymentsForm(CTransaction& shown, Mode mode = kPayment,
                                 int16_t formId = HostFormId::kReceivePayments)
        : TransactionForm(shown, formId) {
        if (mode == kAuthorization) window.dataHandle = &kAuthorizeModeRequest;
        ReceivePaymentFormObjIDsTag table{{kProcessCheckBox, kOnlineIcon, kProcessedStamp}};
        table.ids[15] = kReceiptButton;
        table.ids[17] = kCheckBoxLabel;
        table.ids[18] = kUsdOnlyHelpLink;
        Open(this, &table);
    }

    void LayOut() override {
        m_hook->OnGetDataForAuthCapture();
        m_hook->InitFormElements();
    }

    void ClearOverlayWndEffect() override { ++overlayClearings; }
    CPayMeth GetDefaultPaymentMethod() const override { return CPayMeth(defaultMethod); }
    bool GetIsStackInAuthCaptureMode() const override { return m_authorizes; }
    // Leaving the mode also withdraws the request for it.
    void SetIsStackInAuthCaptureMode(bool on) override {
        m_authorizes = on;
        if (!on) window.dataHandle = nullptr;
    }
    void ShowUndepositedFunds() override {}

    RecNum defaultMethod = 0;

private:
    bool m_authorizes = false;
};

class SalesReceiptForm final : public TransactionForm<CCashSaleUI, CPEXCashSalesUI> {
public:
    explicit SalesReceiptForm(CTransaction& shown) : TransactionForm(shown, HostFormId::kSalesReceipt) {
        Open(this, kProcessCheckBox, kOnlineIcon, kProcessedStamp, kReceiptButton, kCheckBoxLabel,
             kUsdOnlyHelpLink);
    }

    void ClearOverlayWndEffect() override { ++overlayClearings; }
    void EnableDefaultPaymentButton() override {}
};

class CreditMemoForm final : public TransactionForm<CTransactionForm, CPEXCreditMemoUI> {
public:
    static constexpr int16_t kARPicklist = 912;

    explicit CreditMemoForm(CTransaction& shown) : TransactionForm(shown, HostFormId::kCreditMemo) {
        Open(this, kProcessCheckBox, kOnlineIcon, kProcessedStamp, kReceiptButton, kARPicklist);
    }
};

// The sub-form shares the objects of its window.
class RefundForm final : public SalesForm<CPEXRefundUI> {
public:
    explicit RefundForm(CTransaction& shown, bool receiptWithoutVoid = false)
        : SalesForm(shown, HostFormId::kRefund) {
        RefundFormObjIDsTag ids{kProcessCheckBox, kOnlineIcon,        kProcessedStamp,
                                kReceiptButton,   receiptWithoutVoid, kUsdOnlyHelpLink};
        Open(&window, &window.manager, &ids);
        m_hook->SetCreditCardReaderFormMgr(&window.manager);
    }

    void LayOut() override { m_hook->InitSubFormElements(); }
};

}  // namespace standin

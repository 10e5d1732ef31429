// The hook of the Credit Memo form. A credit memo reaches the card through a journal entry and a
// refund; it is never sent itself.
#pragma once

#include "src/forms/PEXParentFormUI.h"

class ZQ_EXPORT CPEXCreditMemoUI : public CPEXParentFormUI {
public:
    CPEXCreditMemoUI(CTransaction* transaction, CTransactionForm* form, int16_t processCheckBox,
                     int16_t onlineIcon, int16_t processedStamp, int16_t receiptButton,
                     int16_t multipleARPicklist, int numCommitChars);
    ~CPEXCreditMemoUI() override;

    void Advise() override;
    void Unadvise() override;
    void OnOnlinePaymentReceipt() override;
    void InitFormElements() override;
    // Always E_FAIL.
    HRESULT Send(HWND window) override;
    void OnOnlineStateChanged() override;
    void PopulateFieldsFromSwipe() override;

    virtual void OnCustomerNameChanged();
    // Writes `actionOut` only when it had to ask the user.
    virtual FormQueryCloseActionType OnQueryCloseEx(int16_t reason, bool flag,
                                                    FormQueryCloseActionType action, int* actionOut);
    virtual int16_t ShowDontUseRefundCheckNextTimeNag();
    // The host asks before it writes a check for the credit.
    virtual HRESULT PrepareToCreateRefundCheck();
    virtual void CreateCreditCardJournalEntry();
    virtual void CreateCreditCardJournalEntryShared(bool reversing);
    virtual void CreateReversingCreditCardJournalEntry();
    virtual void maybeDisableMultipleARPicklist(bool processed);
    virtual int16_t ShowDontUseRefundCheckNag(HWND parent);

    static constexpr FormProc DontUseRefundCheckFormProc = UseUndepositedFundsFormProc;
    static constexpr FormProc DontUseRefundCheckNextTimeFormProc = UseUndepositedFundsFormProc;

private:
    void InitFormElementsForCreditMemoWithJournalEntry();
    void LockIfProcessed();

    int16_t m_multipleARPicklist;
};

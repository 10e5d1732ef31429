// The hook of a refund to a card, which is entered on a sub-form of another window and so has no
// CTransactionForm.
#pragma once

#include "src/forms/PEXParentFormUI.h"

class ZQ_EXPORT CPEXRefundUI : public CPEXParentFormUI {
public:
    CPEXRefundUI(CTransaction* transaction, FormWinTag* window, FormMgrTag* subForm, RefundFormObjIDsTag* ids,
                 int numCommitChars);
    ~CPEXRefundUI() override;

    void SetFormWin(FormWinTag* window) { SetHFormWin(window); }

    void Advise() override;
    void Unadvise() override;
    void OnOnlinePaymentReceipt() override;
    void EnableOrDisableOnlineCheckbox(bool enable) override;
    // A sub-form has no ribbon.
    void ShowOrHideSwipeControlForZqmsCompany(bool) override {}
    void ShowOrHideUsdOnlyHelplink(bool show) override;
    // Credits the card; the answers are those of a payment's Send.
    HRESULT Send(HWND window) override;
    void OnIsOnlinePaymentChanged() override;
    void OnOnlineStateChanged() override;
    using CPEXParentFormUI::DeletePaymentFields;
    // Keeps the masked number and the expiry date.
    void DeletePaymentFields() override;
    bool OnBeforeKey(KeyEvenInfoTag* key, int16_t objectId) override;
    void PopulateFieldsFromSwipe() override;

    virtual void InitSubFormElements();
    virtual void OnCustomerNameChanged();

private:
    HRESULT SendRefund(HWND window);
    HRESULT Prefill(CreditCardPayment& payment);
    HRESULT PrefillByRefundMode(CreditCardPayment& payment);
    HRESULT Credit(CreditCardPayment& payment, HWND window);
    void DivertSwipeFromSubForm();

    FormMgrTag* m_subForm;
    bool m_receiptWithoutVoid;
};

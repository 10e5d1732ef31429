// The hook of the Sales Receipt form.
#pragma once

#include "src/forms/PEXCardOrCheckFormUI.h"

class ZQ_EXPORT CPEXCashSalesUI : public CPEXCardOrCheckFormUI {
public:
    // The form is a CCashSaleUI.
    CPEXCashSalesUI(CTransaction* transaction, CTransactionForm* form, int16_t processCheckBox,
                    int16_t onlineIcon, int16_t processedStamp, int16_t receiptButton, int16_t checkBoxLabel,
                    int16_t usdOnlyHelpLink, int numCommitChars);
    ~CPEXCashSalesUI() override;

    void Advise() override;
    void Unadvise() override;
    void InitFormElements() override;
    HRESULT Send(HWND window) override;
    // Always E_FAIL, so that the host does not void a second time what the hook has voided.
    HRESULT Void(HWND window, bool askFirst) override;
    void OnOnlineStateChanged() override;
    FormQueryCloseActionType OnQueryClose(int16_t reason, bool flag,
                                          FormQueryCloseActionType action) override;
    HRESULT SetSalesTax(ReceivePayment* payment) override;
    void PopulateFieldsFromSwipe() override;

    virtual void OnPaymentMethodChanged();
    virtual void OnCustomerNameChanged();

private:
    void AllowEditing(bool allow);
    void TakeCardFromCustomer();
};

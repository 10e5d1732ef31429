// What the hooks of the forms that take e-checks as well as cards have in common.
#pragma once

#include "src/forms/CheckParentFormUI.h"
#include "src/forms/PEXParentFormUI.h"

// While the payment method is an e-check, the online flag and the sending are the e-check part's.
// Adds no virtual function.
class ZQ_EXPORT CPEXCardOrCheckFormUI : public CPEXParentFormUI {
public:
    // The e-check part points back at its hook.
    CPEXCardOrCheckFormUI(const CPEXCardOrCheckFormUI&) = delete;
    CPEXCardOrCheckFormUI& operator=(const CPEXCardOrCheckFormUI&) = delete;

    void OnOnlinePaymentReceipt() override;
    bool SendRequired() override;
    bool SendInProgress() override;
    void OnIsOnlinePaymentChangedImpl() override;
    HRESULT SetIsOnlinePaymentImpl(const bool& online) override;
    bool GetIsOnlinePaymentImpl() const override;

protected:
    using CPEXParentFormUI::CPEXParentFormUI;

    // `calloutId` names the control beside which the e-check window opens.
    HRESULT SendCardOrCheck(HWND window, const char* calloutId);
    HRESULT VoidCheck();
    static bool EditionOffersECheck();

    CCheckParentFormUI m_check{this, m_transaction, m_form};
};

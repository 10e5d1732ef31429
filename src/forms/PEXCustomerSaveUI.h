// Stores a customer's card with the payment service.
#pragma once

#include "platform/windows/Types.h"

class CName;

class ZQ_EXPORT CPEXCustomerSaveUI {
public:
    // Whether the user is told also when he himself left the page unfinished.
    explicit CPEXCustomerSaveUI(bool reportCancel) : m_reportCancel(reportCancel) {}

    // Shows a message for a failure.
    virtual HRESULT SaveCustomerPaymentDataOnline(HWND window, CName* customer);

private:
    bool m_reportCancel;
};

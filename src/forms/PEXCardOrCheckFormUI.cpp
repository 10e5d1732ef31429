/*
 * Sends each payment step of a form that takes cards and e-checks either to the card code of the
 * base hook or to the e-check part. Sending and the online flag go by the current payment method,
 * whereas the receipt goes by what has been processed.
 */
#include "src/forms/PEXCardOrCheckFormUI.h"

#include "platform/host/Edition.h"
#include "src/forms/PaymentSteps.h"

using Hook = CPEXCardOrCheckFormUI;

void Hook::OnOnlinePaymentReceipt() {
    if (CCheckParentFormUI::IsProcessedCheck(m_transaction))
        m_check.OnOnlinePaymentReceipt();
    else
        DisplayOnlinePaymentReceipt(m_transaction);
}

bool Hook::SendRequired() {
    return IsECheckMethod() ? m_check.SendRequired() : CPEXParentFormUI::SendRequired();
}

bool Hook::SendInProgress() {
    // Either part may have a send under way, whatever the payment method is now.
    return CPEXParentFormUI::SendInProgress() || m_check.SendInProgress();
}

void Hook::OnIsOnlinePaymentChangedImpl() {
    if (IsECheckMethod())
        m_check.OnIsOnlinePaymentChanged();
    else
        CPEXParentFormUI::OnIsOnlinePaymentChangedImpl();
}

HRESULT Hook::SetIsOnlinePaymentImpl(const bool& online) {
    return IsECheckMethod() ? m_check.SetIsOnlinePayment(online)
                            : CPEXParentFormUI::SetIsOnlinePaymentImpl(online);
}

bool Hook::GetIsOnlinePaymentImpl() const {
    return IsECheckMethod() ? m_check.GetIsOnlinePayment() : CPEXParentFormUI::GetIsOnlinePaymentImpl();
}

HRESULT Hook::SendCardOrCheck(HWND window, const char* calloutId) {
    if (!IsECheckMethod()) return CPEXParentFormUI::Send(window);
    PaymentPtr payment;
    const HRESULT made = MakePayment(*m_transaction, payment, calloutId);
    // Releasing the pointer gives up ownership, so the payment must not be used here afterwards.
    return FAILED(made) ? made : m_check.Send(payment.release());
}

HRESULT Hook::VoidCheck() {
    PaymentPtr payment;
    const HRESULT made = MakePayment(*m_transaction, payment);
    // Success without a payment is passed on as success, and nothing is voided.
    return FAILED(made) || !payment ? made : m_check.Void(payment.release());
}

bool Hook::EditionOffersECheck() {
    return CActiveSKU::GetDetails().HasFlag("FEA_ECheck");
}

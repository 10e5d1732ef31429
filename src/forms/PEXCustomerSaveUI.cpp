#include "src/forms/PEXCustomerSaveUI.h"

#include "src/forms/PEXParentFormUI.h"
#include "src/forms/PaymentSteps.h"
#include "src/payments/PaymentFactory.h"
#include "src/payments/Results.h"
#include "src/support/Guarded.h"
#include "src/support/PexUtils.h"

HRESULT CPEXCustomerSaveUI::SaveCustomerPaymentDataOnline(HWND, CName* customer) {
    if (!IsOnlineCustomerSaveEnabled()) return S_OK;

    constexpr const char* kDoor = "CPEXCustomerSaveUI::SaveCustomerPaymentDataOnline";
    return Guarded(kDoor, [&] {
        ReceivePayment* made = nullptr;
        PaymentFactory::ThePaymentFactory().CreateCustomerSave(*customer, &made);
        const PaymentPtr payment(made);
        // The user must also hear of an exception, which leaves the full number in the file.
        const HRESULT result = Guarded(kDoor, [&] { return payment->SendCustomerPaymentDataOnline(); });
        if (FAILED(result) && (result != kCardNotStored || m_reportCancel))
            CPEXParentFormUI::ReportError(result, ReceivePaymentTypes::kApproved, payment.get());
        return result;
    });
}

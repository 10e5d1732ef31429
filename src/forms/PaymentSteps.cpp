#include "src/forms/PaymentSteps.h"

#include "platform/host/Permissions.h"
#include "src/payments/PaymentFactory.h"
#include "src/support/UserMessages.h"

HRESULT MakePayment(CTransaction& transaction, PaymentPtr& payment, const char* source) {
    ReceivePayment* made = nullptr;
    const HRESULT result = PaymentFactory::ThePaymentFactory().CreatePayment(transaction, &made, source);
    payment.reset(made);
    return result;
}

bool IsVoidAllowed(const CTransaction& transaction) {
    constexpr int32_t kVoidNotAllowedMessage = 15219;
    if (SUCCEEDED(transaction.CheckActionAllowed(CTransaction::kVoidAction))) return true;
    ShowHostActionMessage(kVoidNotAllowedMessage);
    return false;
}

bool MaySeeCardNumbers() {
    return FeaturePermissionAvailable(UserFeature::kCardNumbers, UserAction::kView, false);
}

std::optional<Util::TString> StoredCardNumber(const CName& customer) {
    Util::TString number;
    if (customer.GetDecryptedCreditCardNumber(number, CName::kCardReadForPayment).Failed())
        return std::nullopt;
    return number;
}

bool IsPaymentNetworkMethod(const CPayMeth& method) {
    return Util::CompareStrings(method.GetName(), "ZORVAT", Util::kIgnoreCase) == Util::kEqual;
}

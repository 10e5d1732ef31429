// The warnings that the host asks for when a customer changes.
#include "platform/host/Ledger.h"
#include "src/forms/PEXReceivePaymentsUI.h"
#include "src/forms/ReceivePaymentsWindow.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/UserMessages.h"

namespace {

constexpr int32_t kOpenAuthorizationsMessage = 15233;
constexpr int32_t kAuthorizationCurrencyMessage = 2027;

// A missing criterion or list gives false, so when the query cannot be made the user sees no
// warning.
bool HasOpenAuthorizations(const CName& customer) {
    const std::unique_ptr<TCritType> criterion = GetTCrit();
    // A criterion without a name would list those of every customer.
    if (!criterion || customer.GetRecNum() == 0) return false;
    criterion->SetView(TVIEW_PAYMENT);
    criterion->name = customer.GetRecNum();
    criterion->openAuthorizationsOnly = true;
    const std::unique_ptr<TxList> list = CreateTxList(*criterion);
    return list && !list->transactions.empty();
}

}  // namespace

// The tests run from cheap to costly: the transaction list is built only for a given customer of a
// card subscriber.
void CreditCardPayment::WarnIfCustomerHasOpenAuthorizations(const CName* customer) {
    if (customer && UserHasPEX() && HasOpenAuthorizations(*customer))
        ShowHostActionMessage(kOpenAuthorizationsMessage);
}

// False covers two cases, an acceptable customer and no open form of this type, since the cast of
// a null or different hook gives null. True means that the message was shown.
bool CreditCardPayment::WarnedIfAuthorizationCurrencyBecameInvalid(const CName& customer) {
    auto* const hook = dynamic_cast<CPEXReceivePaymentsUI*>(FindReceivePaymentsHook());
    if (!hook || hook->CanProcessGivenCustomer(customer)) return false;
    ZQWarnMsgO3(ZQ_HERE, GetZQWinInstance(), kAuthorizationCurrencyMessage);
    return true;
}

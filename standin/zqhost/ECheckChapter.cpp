#include <memory>

#include "src/payments/PaymentFactory.h"
#include "src/payments/ReceivePayment.h"
#include "standin/World.h"
#include "standin/host/Browsers.h"
#include "standin/host/Company.h"
#include "standin/service/ECheckService.h"
#include "standin/zqhost/Chapter.h"

namespace zqhost {
namespace {

using standin::The;

void TakeAndVoidAnECheck() {
    standin::Company& company = The<standin::Company>();
    const RecNum customer = company.customers.Add({.name = "Birchwood Cafe"});
    CTransaction& check = company.New({.customer = customer,
                                       .amount = BalType::FromCents(212'40),
                                       .paymentMethod = company.MethodOf(PayMethod::kECheck)});

    ReceivePayment* made = nullptr;
    PaymentFactory::ThePaymentFactory().CreatePayment(check, &made, nullptr);
    const std::unique_ptr<ReceivePayment> payment(made);
    const auto& ledger = The<standin::ECheckService>().ledger;

    bool voidedOnPage = false;
    const bool taken = payment && SUCCEEDED(payment->Send(nullptr, &voidedOnPage)) && !ledger.empty() &&
                       check.GetEPaymentTxnID() == ledger.back().id;
    const Util::TString id = check.GetEPaymentTxnID();
    if (!Step(taken, "E-check of $%.2f from Birchwood Cafe taken as %s", Bal2Double(check.GetAmount()),
              id.c_str()))
        return;

    const bool shown = SUCCEEDED(payment->GetReceipt(id, &voidedOnPage));
    Step(shown, "Its receipt shown in the window \"%s\"", The<standin::Browsers>().Last().title.c_str());

    const bool voided = SUCCEEDED(payment->Void()) && ledger.back().voided && check.IsVoid();
    Step(voided, "E-check %s voided at the service and in the books", id.c_str());
}

const Chapter kChapter(Turn::kECheck, "E-checks", TakeAndVoidAnECheck);

}  // namespace
}  // namespace zqhost

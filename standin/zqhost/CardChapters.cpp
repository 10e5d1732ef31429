// Card payments as the host makes them without a form. Each step is held against the service's ledger.
#include <memory>

#include "src/payments/CreditCardPayment.h"
#include "src/payments/PaymentFactory.h"
#include "src/support/WriteLock.h"
#include "standin/World.h"
#include "standin/host/Company.h"
#include "standin/host/Forms.h"
#include "standin/host/Preferences.h"
#include "standin/host/Settings.h"
#include "standin/service/PaymentService.h"
#include "standin/zqhost/Chapter.h"

namespace zqhost {
namespace {

using standin::Company;
using standin::PaymentService;
using standin::The;
using Types = ReceivePaymentTypes;
namespace TestCard = standin::TestCard;

const standin::CardRecord& CardOf(const CTransaction& transaction) {
    return Company::Working(transaction).card.value();
}

CTransaction& NewSale(RecNum customer, int64_t cents, TViewType type = TVIEW_PAYMENT) {
    Company& company = The<Company>();
    return company.New({.type = type,
                        .customer = customer,
                        .amount = BalType::FromCents(cents),
                        .paymentMethod = company.MethodOf(PayMethod::kVisa)});
}

std::unique_ptr<CreditCardPayment> PaymentOf(CTransaction& transaction, const char* number = "") {
    ReceivePayment* made = nullptr;
    PaymentFactory::ThePaymentFactory().CreatePayment(transaction, &made, nullptr);
    std::unique_ptr<CreditCardPayment> payment(dynamic_cast<CreditCardPayment*>(made));
    if (!payment) throw std::runtime_error("the factory made no card payment");
    payment->PrefillPaymentRecord(transaction.GetCustomerForUpdate(), transaction, number);
    return payment;
}

// Saves the transaction, and tells whether its record and the service's ledger both show this operation.
bool SavedAndBooked(CTransaction& transaction, PEXTxType type) {
    const auto& ledger = The<PaymentService>().Ledger();
    const bool booked = !ledger.empty() && ledger.back().type == type &&
                        ledger.back().cents == transaction.GetAmount().InCents() &&
                        ledger.back().id == CardOf(transaction).transactionId;
    const auto status = type == PEXTxType::kVoid ? Types::kVoided : Types::kProcessed;
    const WriteLock lock(transaction);
    return lock && booked && CardOf(transaction).status == status && SUCCEEDED(transaction.Save());
}

void Report(const char* what, CTransaction& transaction, PEXTxType type) {
    const bool agreed = SavedAndBooked(transaction, type);
    Step(agreed, "%s: $%.2f on card %s, booked as %s", what, Bal2Double(transaction.GetAmount()),
         CardOf(transaction).number.c_str(), CardOf(transaction).transactionId.c_str());
}

void TakeCardPayments() {
    const RecNum customer = The<Company>().customers.Add({.name = "Harbor Florists"});

    CTransaction& sale = NewSale(customer, 125'50);
    PaymentOf(sale, TestCard::kVisa)->Send(nullptr, nullptr);
    Report("Charge approved", sale, PEXTxType::kCharge);

    CTransaction& declined = NewSale(customer, 980'00);
    const int64_t before = The<PaymentService>().NetCents();
    PaymentOf(declined, TestCard::kDeclined)->Send(nullptr, nullptr);
    Step(CardOf(declined).status == Types::kFailed && The<PaymentService>().NetCents() == before,
         "Charge declined: $%.2f on card %s, result code %d, nothing booked",
         Bal2Double(declined.GetAmount()), CardOf(declined).number.c_str(), CardOf(declined).resultCode);

    CTransaction& order = NewSale(customer, 340'00);
    order.SetNonPosting(true);
    PaymentOf(order, TestCard::kMasterCard)->Send(nullptr, nullptr);
    Report("Funds authorised", order, PEXTxType::kAuthorize);
    order.SetNonPosting(false);
    PaymentOf(order)->Send(nullptr, nullptr);
    Report("Authorisation captured", order, PEXTxType::kCapture);

    CTransaction& memo = NewSale(customer, 25'05, TVIEW_CREDIT_MEMO);
    PaymentOf(memo, TestCard::kVisa)->Credit();
    Report("Credit given", memo, PEXTxType::kCredit);
}

void ChargeAndVoid(RecNum customer, int64_t cents, bool byRest) {
    The<standin::Settings>().killSwitches["PaymentsCEFConfig/isV2EnabledForVoid"] = byRest;
    CTransaction& sale = NewSale(customer, cents);
    PaymentOf(sale, TestCard::kVisa)->Send(nullptr, nullptr);
    sale.Save();
    PaymentOf(sale)->Void();
    Report(byRest ? "Charge voided by REST" : "Charge voided through the network adapter", sale,
           PEXTxType::kVoid);
}

void SaveCardWithTheService() {
    Company& company = The<Company>();
    const RecNum recNum =
        company.customers.Add({.name = "Tern Bakery",
                               .card = {.number = TestCard::kMasterCard, .expiry = DateType32(8, 15, 2029)}});
    CName customer(recNum);
    FormWinTag form(1, nullptr);

    bool& keepsOnlyMasks = The<standin::CardSecurity>().willBypass;
    const bool usual = std::exchange(keepsOnlyMasks, true);
    company.nameForms[&form] = {.saveCardOnline = true};
    CreditCardPayment::MaybeGoOnlineToSaveSensitiveCreditCardData(customer.GetList(), &customer, &form);
    company.nameForms.erase(&form);
    keepsOnlyMasks = usual;

    char id[kListIdentSize] = {};
    customer.GenerateListIdent(id);
    const Util::TString mask = CARCreditCardPmtData::GetMaskedCreditCardNumber(TestCard::kMasterCard);
    Step(The<PaymentService>().StoredCard(id) == TestCard::kMasterCard &&
             company.customers[recNum].card.number == mask,
         "Tern Bakery's card saved with the service; the company file keeps %s", mask.c_str());
}

void VoidAndSaveCards() {
    const RecNum customer = The<Company>().customers.Add({.name = "Juniper Books"});
    ChargeAndVoid(customer, 48'00, false);
    ChargeAndVoid(customer, 63'75, true);
    SaveCardWithTheService();
}

const Chapter kPayments(Turn::kCardPayments, "Card payments", TakeCardPayments);
const Chapter kVoids(Turn::kVoids, "Voids and saved cards", VoidAndSaveCards);

}  // namespace
}  // namespace zqhost

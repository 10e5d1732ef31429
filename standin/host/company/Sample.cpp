// The ready-made contents of a company file.
#include "standin/host/Company.h"

namespace standin {

void Company::AddStandardLists() {
    for (const PayMethod type : {PayMethod::kCash, PayMethod::kCheck, PayMethod::kAmericanExpress,
                                 PayMethod::kDiscover, PayMethod::kMasterCard, PayMethod::kVisa,
                                 PayMethod::kDebitCard, PayMethod::kGiftCard, PayMethod::kECheck}) {
        char name[32];
        GetIndPkidStringC(name, GetNamesInstance(), kPayMethodNamesTable, static_cast<int16_t>(type));
        paymentMethods.Add({name, type});
    }
    accounts.Add({.name = "Checking", .type = AccountType::kBank});
    accounts.Add({.name = "Accounts Receivable", .type = AccountType::kReceivable});
    accounts.Add({.name = "Undeposited Funds",
                  .type = AccountType::kOtherCurrentAsset,
                  .special = SpecialAccountTypeType::kUndepositedFunds});
    taxCodes.Add({"Tax", true});
    taxCodes.Add({"Non", false});
}

void Company::AddSample(int size) {
    const RecNum method = MethodOf(PayMethod::kVisa);
    const RecNum undeposited = CAccnt(SpecialAccountTypeType::kUndepositedFunds).GetRecNum();
    for (int n = 1; n <= size; ++n) {
        const std::string number = std::to_string(n);
        const bool isJob = n % 10 == 0;
        const BalType price = BalType::FromCents(1000 + n % 9000);
        const RecNum customer = customers.Add({.name = (isJob ? "Job " : "Customer ") + number,
                                               .parent = isJob ? customers.Size() : 0,
                                               .first = "First" + number,
                                               .last = "Last" + number,
                                               .email = "customer" + number + "@example.invalid"});
        const RecNum item =
            items.Add({.name = "Item " + number, .description = "Service " + number, .price = price});
        const RecNum invoice = Add(
            {.type = TVIEW_INVOICE,
             .customer = customer,
             .amount = price,
             .docNum = number,
             .card = std::nullopt,
             .lines = {{.item = item, .quantity = BalType::FromCents(100), .rate = price, .amount = price}}});
        Add({.customer = customer,
             .amount = price,
             .paymentMethod = method,
             .depositTo = undeposited,
             .applied = {{.invoice = invoice,
                          .invoiceTotal = price,
                          .amountDue = price,
                          .payment = price,
                          .reference = number}}});
    }
}

void Company::SettleSample() {
    const RecNum bank = accounts.Named("Checking");
    const RecNum fees = accounts.Add({.name = "Merchant Fees", .type = AccountType::kExpense});
    std::vector<Transaction> settlements;
    int payments = 0;
    for (auto& [recNum, transaction] : transactions) {
        if (transaction.type == TVIEW_INVOICE) {
            transaction.eInvoiced = transaction.paid = true;
            transaction.dueDate = transaction.date;
        }
        if (transaction.type != TVIEW_PAYMENT) continue;
        const std::string number = std::to_string(++payments);
        transaction.card->transactionId = "PG" + number;
        transaction.card->clientTxnId = "CT" + number;
        transaction.card->merchantNumber = "5247710000000001";
        transaction.cleared = payments % 2 == 0;
        if (!transaction.cleared) continue;
        settlements.push_back(
            {.type = TVIEW_DEPOSIT, .amount = transaction.amount, .memo = "Batch ID " + number});
        settlements.push_back({.type = TVIEW_CHECK,
                               .amount = BalType::FromCents(30),
                               .memo = "Fee ID=F" + number,
                               .account = bank,
                               .expenseAccount = fees});
    }
    for (Transaction& settlement : settlements)
        Add(std::move(settlement));
}

}  // namespace standin

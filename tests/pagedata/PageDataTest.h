// The fixture of the tests that ask for company data as a page does.
#pragma once

#include <string>
#include <vector>

#include "platform/windows/LocalMemory.h"
#include "src/pagedata/json/PageExports.h"
#include "src/payments/PaymentFactory.h"
#include "standin/host/Commands.h"
#include "standin/host/PageBridge.h"
#include "tests/fixtures/CompanyTest.h"

using standin::Journal;
using standin::RunCommand;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

// Reads and frees the reply of an export.
inline std::string Take(char* block) {
    std::string text = block ? block : "(null)";
    LocalFree(block);
    return text;
}

// The texts that stand between each `before` and the next `after`.
inline Texts Between(const std::string& text, const std::string& before, const std::string& after) {
    Texts found;
    for (size_t at = text.find(before); at != std::string::npos; at = text.find(before, at)) {
        at += before.size();
        found.push_back(text.substr(at, text.find(after, at) - at));
    }
    return found;
}
inline Texts JsonValues(const std::string& json, const std::string& key) {
    return Between(json, '"' + key + "\":\"", "\"");
}
inline Texts XmlValues(const std::string& xml, const std::string& element) {
    return Between(xml, '<' + element + '>', "</" + element + '>');
}

// The company's one customer is "Okafor, Mina", record 1.
class PageDataTest : public CompanyTest {
protected:
    PageDataTest() { PaymentFactory::InitializeModule(); }
    ~PageDataTest() override { EXPECT_EQ(standin::LiveComObjects(), 0); }

    // Runs a command that must succeed, and gives the last text that it handed to the bridge.
    std::string Ask(const std::string& command) {
        bridge.deliveries.clear();
        EXPECT_EQ(RunCommand(command), S_OK) << command;
        return bridge.deliveries.empty() ? "(nothing)" : bridge.deliveries.back().texts.front();
    }

    Texts DeliveredMethods() const {
        Texts methods;
        for (const auto& delivery : bridge.deliveries)
            methods.push_back(delivery.method);
        return methods;
    }
    Texts Infos() const { return journal.Logs(Util::LogLevel::kInfo); }
    Texts Errors() const { return journal.Logs(Util::LogLevel::kError); }

    // A card payment of 125.50 in Undeposited Funds, created at time 777.
    standin::Transaction& AddPayment(RecNum recNum, DateType32 date, bool cleared = false) {
        standin::Transaction payment = CardSale();
        payment.date = date;
        payment.cleared = cleared;
        payment.recNum = recNum;
        payment.creationTime = 777;
        payment.targets = {recNum + 0x100};
        payment.card = {.transactionId = "T" + std::to_string(recNum),
                        .clientTxnId = "C" + std::to_string(recNum),
                        .merchantNumber = "5247"};
        return company.transactions[company.Add(payment)];
    }

    standin::Transaction& AddEInvoice(RecNum recNum, const std::string& memo = "") {
        return company.transactions[company.Add({.type = TVIEW_INVOICE,
                                                 .customer = customer,
                                                 .amount = Cents(9900),
                                                 .date = DateType32(3, 5, 2024),
                                                 .memo = memo,
                                                 .eInvoiced = true,
                                                 .dueDate = DateType32(4, 4, 2024),
                                                 .recNum = recNum,
                                                 .creationTime = 555})];
    }

    // A check from "Checking" to "Fees", or a deposit, of 12.34.
    standin::Transaction& AddMemo(TViewType type, DateType32 date, const std::string& memo) {
        return company.transactions[company.Add({.type = type,
                                                 .amount = Cents(1234),
                                                 .date = date,
                                                 .memo = memo,
                                                 .account = company.accounts.Named("Checking"),
                                                 .expenseAccount = feeAccount})];
    }

    standin::PageBridge& bridge = world.Get<standin::PageBridge>();
    standin::Commands& commands = world.Get<standin::Commands>();
    const RecNum feeAccount = company.accounts.Add({.name = "Fees", .type = AccountType::kExpense});
};

#include "src/support/Json.h"
#include "standin/host/TaskQueue.h"
#include "tests/fixtures/CommandTest.h"

namespace {

using standin::Customer;
using standin::Item;
using standin::Journal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Texts = std::vector<std::string>;

// The clock stands at 2025-03-12 17:30:00 UTC, which is 1741800600.
class RebillTest : public CommandTest {
protected:
    RebillTest() { profile.Subscribe("MRCHCARD"); }

    // Each empties the queue.
    Texts Data() {
        Texts data;
        for (const auto& task : std::exchange(queue.tasks, {}))
            data.push_back(task.data);
        return data;
    }
    Texts Envelopes() {
        Texts lines;
        for (const auto& task : std::exchange(queue.tasks, {}))
            lines.push_back(standin::Printf("type %d, id %s, linked %d, priority %d, %s to %s",
                                            static_cast<int>(task.type), task.id.c_str(),
                                            static_cast<int>(task.linked), task.priority, task.start.c_str(),
                                            task.expiry.c_str()));
        return lines;
    }

    void Rename(RecNum name) {
        company.customers.Edit(name, [](Customer& record) { record.name += "x"; });
    }
    void SetSalesTax(bool enabled, RecNum defaultItem) {
        standin::Preferences changed = preferences;
        changed.salesTaxEnabled = enabled;
        changed.defaultTaxItem = defaultItem;
        preferences.ChangeTo(changed);
    }

    standin::TaskQueue& queue = world.Get<standin::TaskQueue>();
    const RecNum stateTax = company.items.Add(
        {.name = "State", .timeStamp = 2'000'000'000, .type = ItemType::kSalesTax, .price = Cents(725)});
    const RecNum mowing = company.items.Add({.name = "Mowing", .timeStamp = 7});
};

TEST_F(RebillTest, AnEditedCustomerIsSentWithTheSalesTaxItem) {
    company.customers.Edit(customer, [](Customer& record) { record.accountNumber = "A-17"; });
    EXPECT_THAT(Data(), ElementsAre(R"({"customerId":null,"extId":"1","extCreateTimeMillis":1741800600000,)"
                                    R"("name":"Okafor, Mina","fName":"Mina","lName":"Okafor",)"
                                    R"("email":"mina@example.invalid","accNo":"A-17","status":"Active",)"
                                    R"("taxable":null,"salesTax":null})"));

    preferences.salesTaxEnabled = true;
    company.customers.Edit(customer, [&](Customer& record) {
        record.attributes.Put("REBILLCUSTOMERTYPE", Util::TString("R-9"), standin::Attributes::kRebillSet);
        record.hidden = true;
        record.taxCode = company.taxCodes.Named("Tax");
        record.taxItem = stateTax;
    });
    EXPECT_THAT(Data(),
                ElementsAre(R"({"customerId":"R-9","extId":"1","extCreateTimeMillis":1741800600000,)"
                            R"("name":"Okafor, Mina","fName":"Mina","lName":"Okafor",)"
                            R"("email":"mina@example.invalid","accNo":"A-17","status":"Inactive",)"
                            R"("taxable":true,"salesTax":{"extId":"1","extCreateTimeMillis":2000000000000,)"
                            R"("name":"State","rate":7.25000,"status":"Active","salesTaxEnabled":true}})"));
}

TEST_F(RebillTest, OnlyWatchedFieldsMakeAChange) {
    const struct {
        const char* what;
        std::function<void(Customer&)> edit;
        size_t tasks;
    } cases[] = {
        {"nothing", [](Customer&) {}, 0},
        {"phone", [](Customer& c) { c.phone = "555-0100"; }, 0},
        {"creation time", [](Customer& c) { c.timeStamp = 5; }, 0},
        {"case of a name", [](Customer& c) { c.last = "OKAFOR"; }, 1},
        {"first name", [](Customer& c) { c.first = "Nina"; }, 1},
        {"e-mail", [](Customer& c) { c.email = ""; }, 1},
        {"tax code", [&](Customer& c) { c.taxCode = company.taxCodes.Named("Non"); }, 1},
        {"tax item chosen", [&](Customer& c) { c.taxItem = stateTax; }, 1},
        {"tax item kept", [](Customer&) {}, 0},
        {"tax item dropped", [](Customer& c) { c.taxItem = 0; }, 1},
        {"becomes a vendor", [](Customer& c) { c.type = NameType::kVendor; }, 0},
        {"becomes a customer", [](Customer& c) { c.type = NameType::kCustomer; }, 1},
    };
    for (const auto& [what, edit, tasks] : cases) {
        company.customers.Edit(customer, edit);
        EXPECT_THAT(Data(), SizeIs(tasks)) << what;
    }
    company.items.Edit(mowing, [](Item& item) { item.timeStamp = 8; });
    company.items.Edit(stateTax, [](Item& item) { item.description = "Not sent for a tax"; });
    company.accounts.Create({.name = "Savings"});
    EXPECT_THAT(Data(), IsEmpty());
}

TEST_F(RebillTest, EachKindOfTaskHasItsTypeAndSchedule) {
    Rename(company.customers.Create({.name = "New"}));
    company.items.Create({.name = "Rake"});
    company.items.Create({.name = "All taxes", .type = ItemType::kSalesTaxGroup});
    SetSalesTax(true, stateTax);
    EXPECT_EQ(Run("AddRebillEligibilityNotifyTask?RebillData=x"), S_OK);
    EXPECT_THAT(
        Envelopes(),
        ElementsAre("type 5, id 2, linked 4, priority 8, 2025-03-12 17:35:00 to 2025-04-26 17:30:00",
                    "type 5, id 2, linked 4, priority 8, 2025-03-12 17:30:00 to 2025-04-26 17:30:00",
                    "type 6, id 3, linked 3, priority 8, 2025-03-12 17:30:00 to 2025-04-26 17:30:00",
                    "type 4, id 4, linked 2, priority 8, 2025-03-12 17:30:00 to 2025-04-26 17:30:00",
                    "type 10, id NO_ID, linked 0, priority 8, 2025-03-12 17:30:00 to 2025-04-26 17:30:00",
                    "type 9, id NO_ID, linked 0, priority 5, 2025-03-12 17:30:00 to 2025-03-13 17:30:00"));
}

TEST_F(RebillTest, AJobIsSentOnlyWhenEditedAndThenAsDeleted) {
    const RecNum job = company.customers.Create({.name = "Patio", .parent = customer});
    company.customers.Edit(job, [](Customer& record) { record.hidden = true; });
    company.customers.Edit(job, [](Customer& record) { record.matchValue = 3; });
    EXPECT_THAT(Data(), IsEmpty());

    Rename(job);
    EXPECT_THAT(Data(), ElementsAre(HasSubstr(R"("status":"Deleted")")));
    company.customers.Edit(job, [](Customer& record) { record.parent = 0; });
    EXPECT_THAT(Data(), ElementsAre(HasSubstr(R"("status":"Inactive")")));

    company.customers.Delete(company.customers.Add({.name = "Shed", .parent = customer}));
    EXPECT_THAT(Data(), IsEmpty());
    company.customers.Delete(customer);
    EXPECT_THAT(Data(), ElementsAre(HasSubstr(R"("status":"Deleted")")));
}

TEST_F(RebillTest, ItemsAreSentAsLineItemsOrTaxes) {
    company.items.Edit(mowing, [](Item& item) { item.type = ItemType::kNonInventory; });
    company.items.Edit(mowing, [&](Item& item) {
        item.type = ItemType::kOtherTax;
        item.description = "By the hour";
        item.price = Cents(1250);
        item.taxCode = company.taxCodes.Named("Non");
    });
    company.items.Edit(stateTax, [](Item& item) { item.hidden = true; });
    company.items.Delete(mowing);
    EXPECT_THAT(Data(),
                ElementsAre(R"({"extId":"2","extCreateTimeMillis":7000,"name":"Mowing","taxable":null,)"
                            R"("desc":"","price":0.0,"status":"Active","type":"Non-inventory Part"})",
                            R"({"extId":"2","extCreateTimeMillis":7000,"name":"Mowing","taxable":false,)"
                            R"("desc":"By the hour","price":12.50000,"status":"Active","type":""})",
                            R"({"extId":"1","extCreateTimeMillis":2000000000000,"name":"State",)"
                            R"("rate":7.25000,"status":"Inactive","salesTaxEnabled":false})",
                            R"({"extId":"2","status":"Deleted"})"));
}

TEST_F(RebillTest, TheSalesTaxPreferenceIsSentWhenItsSwitchOrItsItemChanges) {
    preferences.updateCustomersForTax = 2;
    SetSalesTax(false, stateTax);
    EXPECT_THAT(Data(), IsEmpty());

    SetSalesTax(true, stateTax);
    SetSalesTax(true, stateTax);
    preferences.updateItemsForTax = 0;
    SetSalesTax(true, mowing);
    SetSalesTax(false, mowing);
    EXPECT_THAT(
        Data(),
        ElementsAre(
            R"({"salesTaxEnabled":true,"defaultSalesTax":{"extId":"1","extCreateTimeMillis":2000000000000,)"
            R"("name":"State","rate":7.25000,"status":"Active"},)"
            R"("allCustomersTaxEnabled":true,"allLineItemsTaxEnabled":null})",
            R"({"salesTaxEnabled":true,"defaultSalesTax":{"extId":"2","extCreateTimeMillis":7000,)"
            R"("name":"Mowing","rate":0.0,"status":"Active"},)"
            R"("allCustomersTaxEnabled":true,"allLineItemsTaxEnabled":false})",
            R"({"salesTaxEnabled":false,"defaultSalesTax":null,)"
            R"("allCustomersTaxEnabled":null,"allLineItemsTaxEnabled":null})"));
}

TEST_F(RebillTest, AnyNameComesBackFromAJsonParser) {
    const std::string name = "a\",\"status\":\"x\\ <&>\n\x01 Caf\xE9 \x80";
    const std::string inUtf8 = "a\",\"status\":\"x\\ <&>\n\x01 Caf\xC3\xA9 \xE2\x82\xAC";
    company.items.Edit(stateTax, [&](Item& item) { item.name = name; });
    company.items.Edit(mowing, [&](Item& item) { item.description = name; });
    company.customers.Edit(customer, [&](Customer& record) { record.name = name; });
    company.customers.Edit(customer, [&](Customer& record) { record.taxItem = stateTax; });
    SetSalesTax(true, stateTax);

    const Texts paths = {"name", "desc", "name", "salesTax.name", "defaultSalesTax.name"};
    const Texts data = Data();
    ASSERT_THAT(data, SizeIs(paths.size()));
    for (size_t i = 0; i < paths.size(); ++i) {
        JsonTree tree;
        std::string value;
        EXPECT_EQ(ParseJsonText(tree, data[i]), S_OK) << data[i];
        GetJsonPathValue(tree, paths[i], value);
        EXPECT_EQ(value, inUtf8) << data[i];
    }
}

TEST_F(RebillTest, TheQueuesFlagsDecideWhatIsSent) {
    // Capitals stand for creating a customer, a line item and a tax; small letters for changing one; P for
    // the preference.
    const auto sent = [&] {
        std::string letters;
        const auto note = [&](char letter) { letters.append(Data().size(), letter); };
        const RecNum name = company.customers.Create({.name = "New"});
        note('C');
        Rename(name);
        note('c');
        for (const ItemType type : {ItemType::kService, ItemType::kSalesTax}) {
            const RecNum item = company.items.Create({.name = "New", .type = type});
            note(type == ItemType::kService ? 'L' : 'T');
            company.items.Delete(item);
            note(type == ItemType::kService ? 'l' : 't');
        }
        SetSalesTax(!preferences.salesTaxEnabled, stateTax);
        note('P');
        return letters;
    };
    const std::pair<std::string, std::string> merchant = {"REBILL_MERCHANT", "true"};
    const std::pair<std::map<std::string, std::string>, const char*> cases[] = {
        {{}, "CcLlTtP"},
        {{{"REBILL_MERCHANT", "false"}, {"REBILL_V2ENABLED", "false"}}, ""},
        {{{"REBILL_V2ENABLED", "false"}}, "CcLlTtP"},
        {{merchant}, "P"},
        {{merchant, {"SEND_CUSTOMER_CREATE", "true"}, {"SEND_LINE_ITEM_UPDATE", "true"}}, "ClP"},
        {{merchant, {"SEND_CUSTOMER_UPDATE", "true"}, {"SEND_SALES_TAX_CREATE", "true"}}, "cTP"},
        {{merchant, {"SEND_LINE_ITEM_CREATE", "true"}, {"SEND_SALES_TAX_UPDATE", "true"}}, "LtP"},
        {{{"SEND_SALES_TAX_CREATE", "true"}}, "CcP"},
    };
    for (const auto& [flags, letters] : cases) {
        queue.settings = flags;
        EXPECT_EQ(sent(), letters) << testing::PrintToString(flags);
    }
    queue.settings.clear();
    faults.Fail("DBTaskQueueManagement::GetTQMapData");
    EXPECT_EQ(sent(), "P");
}

TEST_F(RebillTest, TheFeedNeedsAnOpenCompanyTheCardServiceAndTheQueue) {
    const auto change = [&] {
        Rename(customer);
        SetSalesTax(!preferences.salesTaxEnabled, stateTax);
        return Data().size();
    };
    company.state = standin::Company::State::kOpening;
    EXPECT_EQ(change(), 0u);
    company.state = standin::Company::State::kOpen;
    queue.enabled = false;
    EXPECT_EQ(change(), 0u);
    queue.enabled = true;
    EXPECT_EQ(change(), 2u);
    profile.Subscribe("MRCHCARD", "cancelled");
    EXPECT_EQ(change(), 0u);
}

TEST_F(RebillTest, ANotificationsFlagsTellTheOperation) {
    using News = CNotifyDataEdListElement;
    const CName blank;
    CName element(customer);
    EdListAccess::SetPreChangeCopy(element, &blank);
    const auto tell = [&](News news) {
        news.list = &company.customers;
        news.element = &element;
        CNotify<News>::NotifyAll(&news);
        return Data().size();
    };
    EXPECT_EQ(tell({.flag2 = 1, .flag3 = 127, .flag4 = 1}), 1u);
    EXPECT_EQ(tell({.flag2 = 1, .flag3 = 1, .word2 = 1}), 1u);
    EXPECT_EQ(tell({.flag2 = 1, .flag3 = 1}), 0u);
    EXPECT_EQ(tell({.flag1 = 1, .flag2 = -1, .flag3 = 1}), 0u);
    EXPECT_EQ(tell({.flag1 = 2, .flag2 = 1, .flag3 = 1, .word1 = 1}), 0u);
    EXPECT_EQ(tell({.changeKind = News::kRemoved}), 0u);
    EXPECT_EQ(tell({.changeKind = static_cast<News::ChangeKind>(2)}), 0u);

    // Without a pre-change copy, the stored record is the old state.
    EdListAccess::SetPreChangeCopy(element, nullptr);
    const News edited = {.flag2 = 1, .flag3 = 1, .word1 = 1};
    EXPECT_EQ(tell(edited), 0u);
    element.SetEmail("other@example.invalid");
    EXPECT_EQ(tell(edited), 1u);
    faults.Fail("EdListInstantiateClass");
    EXPECT_EQ(tell(edited), 0u);
}

TEST_F(RebillTest, NoFailureOfTheQueueReachesTheHostsSave) {
    faults.Fail("DBTaskQueueManagement::Connect", 1);
    Rename(customer);
    EXPECT_TRUE(journal.Has(Journal::kLog, "Unable to add  rebill task "));

    faults.Throw("DBTaskQueueManagement::GetTQMapData");
    Rename(customer);
    SetSalesTax(true, stateTax);
    EXPECT_THAT(Data(), IsEmpty());
}

TEST_F(RebillTest, TheEligibilityCommandRelaysItsDataAndReportsFailure) {
    const std::string command = R"(AddRebillEligibilityNotifyTask?RebillData={"a":"b\c"})";
    EXPECT_EQ(Run(command), S_OK);
    EXPECT_THAT(Data(), ElementsAre(R"({"a":"b\c"})"));

    EXPECT_EQ(Run("AddRebillEligibilityNotifyTask"), E_INVALIDARG);
    EXPECT_TRUE(journal.Has(Journal::kAssertion, "bVal"));
    for (const char* call : {"DBTaskQueueManagement::AddTask", "DBTaskQueueManagement::Connect"}) {
        faults.Fail(call, 1);
        EXPECT_EQ(Run(command), E_FAIL) << call;
    }
    faults.Throw("DBTaskQueueManagement::AddTask");
    EXPECT_EQ(Run(command), E_FAIL);
    EXPECT_TRUE(journal.Has(Journal::kLog, "failed to execute add eligibily task command"));
    EXPECT_THAT(Data(), IsEmpty());
}

}  // namespace

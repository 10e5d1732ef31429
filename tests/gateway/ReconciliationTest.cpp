// Batch ids, the settlement data of card records, and the property store.
#include "src/gateway/CCPaymentImpl.h"
#include "src/gateway/ReconBatchID.h"
#include "src/gateway/ReconProperties.h"
#include "standin/host/PropertyStore.h"
#include "tests/fixtures/CompanyTest.h"

namespace {

using Funding = ZqEnumerations::ReconFundingStatusType;
using BatchIdTest = HostTest;

TEST_F(BatchIdTest, DatesOfBothForms) {
    const struct {
        const char *id, *text;
        uint32_t number, dateNumber;
        DateType32 date;
    } cases[] = {
        {"120241225", "20241225", 120241225, 20241225, {12, 25, 2024}},
        {"100000000", "00000000", 100000000, 0, {}},
        {"POS202501010730", "20250101", 0, 0, {12, 31, 2024}},  // 23:30 in Pacific time.
        {"POS202400150730", "20240015", 0, 0, {0, 15, 2024}},   // No such time: taken as it is.
        {"POS", "", 0, 0, {}},
        {"B-20241225", "", 0, 0, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.id);
        const CPEXReconBatchID batch(test.id);
        DateType32 date(1, 1, 1999);
        EXPECT_EQ(batch.GetBatchDate(date), test.date.IsZero() ? E_FAIL : S_OK);
        EXPECT_EQ(date, test.date);
        EXPECT_EQ(batch.GetBatchDateString(), test.text);
        EXPECT_EQ(batch.GetNumericBatchID(), test.number);
        EXPECT_EQ(batch.GetZQMSBatchDateInYYYYMMDDfromBatchID(), test.dateNumber);
    }
}

class SettlementDataTest : public CompanyTest {
protected:
    SettlementDataTest() {
        card = {.authorizationTime = 500,
                .emvAid = "A0",
                .emvTerminalId = "T9",
                .emvAppLabel = "VISA",
                .emvCvm = static_cast<ReceivePaymentEnums::EPEXCardVerificationMethod>(3),
                .emvEntryMode = ReceivePaymentEnums::kEntryChip,
                .batchId = "120241225",
                .gatewayTimestamp = 700,
                .groupingCode = 5,
                .methodName = "Visa",
                .fundingStatus = Funding::kFunded,
                .fundingDate = {12, 27, 2024},
                .fundingQueryTimestamp = 900};
    }

    CTransaction& sale = company.Load(company.Add(CardSale()));
    standin::CardRecord& card = CardOf(sale);
    TargType* target = sale.GetTransTag()->GetTargetByIndex(0);
};

TEST_F(SettlementDataTest, ReadsTheTargetsRecord) {
    using Impl = CCPaymentImpl;
    EXPECT_EQ(Impl::GetBatchIDFromTarg(target), "120241225");
    EXPECT_EQ(Impl::GetBatchDateInYYYYMMDDfromTarg(target), 20241225u);
    EXPECT_EQ(
        Impl::GetEmvTxnAid(target) + Impl::GetEmvTxnTerminalId(target) + Impl::GetEmvTxnAppLabel(target),
        "A0T9VISA");
    EXPECT_EQ(std::pair(Impl::GetEmvTxnCvm(target), Impl::GetEmvEntryMode(target)), std::pair(3, 1));
    EXPECT_EQ(Impl::GetFundingStatusFromTarg(target), Funding::kFunded);
    EXPECT_EQ(Impl::GetPaymentTypeFromJournalEntryTarg(target), PayMethod::kVisa);
    EXPECT_STREQ(Impl::GetPaymentMethodNameFromJournalEntryTarg(target), "Visa");

    for (const auto& [batch, time] : {std::pair("120241225", 700), {"POS202412251200", 500}, {"other", 0}}) {
        card.batchId = batch;
        EXPECT_EQ(Impl::GetTxnTimeFromTarg(target), time) << batch;
    }
    for (const auto& [timestamp, fromService] : {std::pair(0, 0), {1, 0}, {2, 1}, {-1, 1}}) {
        card.gatewayTimestamp = timestamp;
        EXPECT_EQ(Impl::TargRepresentsZqmsTransaction(target), fromService) << timestamp;
    }
}

TEST_F(SettlementDataTest, FundingDisplayDependsOnTheStatus) {
    const DateType32 kept(1, 1, 1999), batch(12, 25, 2024), funded(12, 27, 2024);
    const auto display = [&](uint32_t status) {
        CCPaymentImpl::ReconFundingDisplayInfoTag info{Funding{99}, kept, kept, 1, PayMethod::kCash};
        const HRESULT result =
            CCPaymentImpl::GetReconFundingDisplayInfoFromTarg(target, info, Funding{status});
        EXPECT_EQ(info.fundingStatus, Funding{status});
        return std::tuple(result, info.batchDate, info.fundingDate, info.fundingQueryTimestamp,
                          info.paymentType);
    };
    EXPECT_EQ(display(0), std::tuple(S_OK, batch, kept, 1, PayMethod::kVisa));
    EXPECT_EQ(display(1), std::tuple(S_OK, batch, kept, 900, PayMethod::kVisa));
    for (const uint32_t status : {2, 3, 5})
        EXPECT_EQ(display(status), std::tuple(S_OK, batch, funded, 900, PayMethod::kVisa));
    for (const uint32_t status : {4, 6})
        EXPECT_EQ(display(status), std::tuple(E_FAIL, kept, kept, 1, PayMethod::kCash));

    card.fundingQueryTimestamp = 0;
    card.batchId = "";
    EXPECT_EQ(display(2), std::tuple(E_FAIL, DateType32(), funded, 1, PayMethod::kVisa));
}

TEST_F(SettlementDataTest, MissingRecordOrTargetIsAssertedAndReadsAsEmpty) {
    Working(sale).card.reset();
    EXPECT_FALSE(CCPaymentImpl::AbleToVoidTransactionOnline(&sale));
    for (TargType* missing : {target, static_cast<TargType*>(nullptr)}) {
        CCPaymentImpl::ReconFundingDisplayInfoTag info;
        EXPECT_EQ(CCPaymentImpl::GetReconFundingDisplayInfoFromTarg(missing, info, Funding::kFunded), E_FAIL);
        EXPECT_EQ(CCPaymentImpl::GetFundingStatusFromTarg(missing), Funding::kUnknown);
        EXPECT_STREQ(CCPaymentImpl::GetPaymentMethodNameFromJournalEntryTarg(missing), "");
        EXPECT_EQ(CCPaymentImpl::GetBatchIDFromTarg(missing), "");
        EXPECT_EQ(CCPaymentImpl::GetTxnTimeFromTarg(missing), 0);
    }
    for (const char* text : {"NULL != pARCreditCardPmtData", "NULL != pTarg", "NULL != pJournalEntryTarg"})
        EXPECT_TRUE(journal.Has(standin::Journal::kAssertion, text)) << text;
}

TEST_F(SettlementDataTest, DepositLineGainsItsTimestampAttributeOnce) {
    standin::Attributes attributes;
    CDepositTarget line(attributes);
    CCPaymentImpl::SetGatewayTimestampIntoDepositTarg(&line, 700);
    CCPaymentImpl::SetGatewayTimestampIntoDepositTarg(&line, 701);
    faults.Fail("CAttributeContainer::Validate");
    CCPaymentImpl::SetGatewayTimestampIntoDepositTarg(&line, 702);

    EXPECT_THAT(attributes.Names(), testing::ElementsAre("Gateway Timestamp"));
    EXPECT_EQ(attributes.Get<int32_t>("Gateway Timestamp"), 701);
}

class ReconPropertiesTest : public HostTest {
protected:
    using Reading = std::pair<HRESULT, std::string>;

    // The result, and what became of a value that was "kept".
    static Reading Get(const char* key, int index) {
        _variant_t value("kept");
        const HRESULT result = GetZqmsReconProperty("Table", key, index, value);
        return {result, value.ToText()};
    }
    static HRESULT Set(const char* value) {
        return SetZqmsReconProperty("Table", "Key", 1, _variant_t(value));
    }
};

TEST_F(ReconPropertiesTest, ValueChangesOnlyWhenItWasRead) {
    EXPECT_EQ(Get("Key", 1), Reading(S_FALSE, "kept"));
    EXPECT_EQ(Set("first"), S_OK);
    EXPECT_EQ(Set("second"), S_OK);
    EXPECT_EQ(Get("Key", 1), Reading(S_OK, "second"));
    EXPECT_EQ(Get("Key", 2), Reading(S_FALSE, "kept"));
    EXPECT_EQ(Get("Other", 1), Reading(E_INVALIDARG, "kept"));

    faults.Fail("IStoreTables::GetTable");
    EXPECT_EQ(Get("Key", 1), Reading(E_POINTER, "kept"));
}

TEST_F(ReconPropertiesTest, WriteSucceedsExactlyWhenTheValueIsStored) {
    const int objects = standin::LiveComObjects();
    for (int n = 1;; ++n) {
        ASSERT_EQ(Set("old"), S_OK) << "the item was left in an edit";
        faults.FailNth(n);
        const HRESULT result = SetZqmsReconProperty("Table", "Key", 1, _variant_t(42));
        const std::string struck = faults.Struck();
        faults.Clear();
        EXPECT_EQ(Get("Key", 1).second, SUCCEEDED(result) ? "42" : "old") << struck;
        EXPECT_EQ(standin::LiveComObjects(), objects);
        if (struck.empty()) break;
    }
    world.Get<standin::PropertyStore>().tables["Table"][1].beingEdited = true;
    EXPECT_EQ(Set("refused"), E_FAIL);
    EXPECT_EQ(Get("Key", 1).second, "42");
}

}  // namespace

/*
 * Runs the commands for card and check payments and looks at what each leaves behind: its return
 * code, the forms, browser pages or further commands it asked for, and the state of payment forms
 * that are already open. A test opens forms on transactions of the company, runs a command given
 * as text, and reads the form requests back as strings through one helper. Injected faults make an
 * inner step fail, to show that the error reaches the caller. The test of the two form lookups
 * runs no command and calls them directly.
 */
#include "src/forms/ReceivePaymentsWindow.h"
#include "standin/host/Edition.h"
#include "standin/host/EntryForms.h"
#include "standin/zqhost/SalesForms.h"
#include "tests/fixtures/CommandTest.h"

namespace {

using standin::ReceivePaymentsForm;
using testing::ElementsAre;

class SalesFormCommandsTest : public CommandTest {
protected:
    // Tests start as a subscriber, so one that needs the other path has to cancel the subscription
    // itself, as the link test does.
    SalesFormCommandsTest() { profile.Subscribe("MRCHCARD"); }

    // "view/code?arguments" of each form that the host was asked to open.
    std::vector<std::string> Requests() {
        std::vector<std::string> texts;
        for (const auto& request : world.Get<standin::EntryForms>().requests)
            texts.push_back(standin::Printf("%d/%d?%s", request.view, request.code,
                                            request.arguments.ToString().c_str()));
        return texts;
    }
};

TEST_F(SalesFormCommandsTest, ProcessingOpensTheFormForAnOnlinePayment) {
    ReceivePaymentsForm form(company.New(CardSale()));
    form.TickProcessPayment(false);

    // The count of 1 spends the fault on the first run, so the same command can succeed below. The
    // online flag has to stay off after the failure and may turn on only when the form was opened.
    faults.Fail("CReceivePaymentsForm::EditCommand", 1);
    EXPECT_EQ(Run("zqw:process_credit_card_pmts"), E_FAIL);
    EXPECT_FALSE(form.hook().GetIsOnlinePayment());

    EXPECT_EQ(Run("zqw:process_credit_card_pmts?Name=7"), S_OK);
    EXPECT_THAT(Requests(), ElementsAre("7/0?Name=7"));
    EXPECT_TRUE(form.hook().GetIsOnlinePayment());
}

TEST_F(SalesFormCommandsTest, TheLinkProcessesOnlyForASubscriber) {
    EXPECT_EQ(Run("zqw:link_process_credit_card_pmts?src=link"), S_OK);
    profile.Subscribe("MRCHCARD", "cancelled");
    // A cancelled subscription still gives S_OK, but no second form is requested. The browser gets
    // a page instead, with the value of src as its priority code and without Name.
    EXPECT_EQ(Run("zqw:link_process_credit_card_pmts?src=link&Name=7"), S_OK);
    EXPECT_THAT(Requests(), ElementsAre("7/0?src=link"));
    EXPECT_EQ(browsers.Last().address, Remote("PEX.OnlineCachedPageURL") + "?p_prioritycode=link");
}

TEST_F(SalesFormCommandsTest, AuthorizingTellsTheOpenFormAndAsksForANewPayment) {
    ReceivePaymentsForm form(company.New(CardSale()));
    // The caller's New=N comes out as New=Y, in the same position, while Name passes through
    // unchanged.
    EXPECT_EQ(Run("zqw:authorize_credit_card_pmts?New=N&Name=7"), S_OK);
    EXPECT_THAT(form.window.dataHandle, testing::Pointee(1));
    EXPECT_THAT(Requests(), ElementsAre("7/1513?New=Y&Name=7"));

    faults.Fail("EditTransWithArgs");
    EXPECT_EQ(Run("zqw:authorize_credit_card_pmts"), E_FAIL);
}

TEST_F(SalesFormCommandsTest, TogglingTurnsAnAuthorizationIntoACaptureAndBack) {
    // With no payment form open there is nothing to toggle, and that counts as success.
    EXPECT_EQ(Run("zqw:toggle_capture_payment"), S_OK);

    standin::Transaction authorization = CardSale();
    authorization.nonPosting = true;
    authorization.card = {.status = ReceivePaymentEnums::kProcessed,
                          .operation = CARCreditCardPmtData::kAuthorization};
    ReceivePaymentsForm form(company.Load(company.Add(authorization)));
    const bool before = form.transaction.IsNonPosting();
    EXPECT_EQ(Run("zqw:toggle_capture_payment"), S_OK);
    EXPECT_NE(form.transaction.IsNonPosting(), before);
    Run("zqw:toggle_capture_payment");
    EXPECT_EQ(form.transaction.IsNonPosting(), before);
}

TEST_F(SalesFormCommandsTest, FindsTheFormThatThePaymentAccountCallsFor) {
    // Counting from 0, rows 4 to 6 are where the two lookups part: the payment goes to 5599 and
    // the authorization to 5600. Row 7 differs from row 6 only in the alert bar text, and that
    // alone moves the authorization to 5599.
    const struct {
        int16_t status;
        const char* stratum;
        int32_t transIsZero;
        const char* alertBar;
        int16_t forPayment;
        int16_t forAuthorization;
    } cases[] = {
        {0, "pro", 0, "", 5600, 5600},         {1, "pro", 1, "", 5599, 5599},
        {2, "pro", 0, "dontShow", 5599, 5599}, {2, "tor_stratum", 0, "", 5600, 5600},
        {3, "tor_stratum", 0, "", 5599, 5600}, {3, "pro", 0, "remindLater", 5599, 5600},
        {3, "pro", 0, "dontShow", 5599, 5600}, {3, "pro", 0, "other", 5599, 5599},
        {3, "pro", 1, "", 5600, 5600},
    };
    // Both forms stay open during the loop, so a lookup that simply took the first one it met
    // would fail on some rows.
    ReceivePaymentsForm withBar(company.New(CardSale()), ReceivePaymentsForm::kPayment, 5599);
    ReceivePaymentsForm plain(company.New(CardSale()), ReceivePaymentsForm::kPayment, 5600);
    for (const auto& row : cases) {
        // The subtraction gives the index of the row. It needs row to be a reference into the
        // array, not a copy.
        SCOPED_TRACE(&row - cases);
        preferences.paafStatus = row.status;
        world.Get<standin::Edition>().stratum = row.stratum;
        GcreditCardTransIsZero = row.transIsZero;
        settings.companyPreferences["PAAFALERTBARDISPLAY"] = row.alertBar;
        EXPECT_EQ(FindReceivePaymentsHook(), &(row.forPayment == 5599 ? withBar : plain).hook());
        EXPECT_EQ(FindReceivePaymentsForAuthorization(),
                  (row.forAuthorization == 5599 ? withBar : plain).Handle());
    }
}

TEST_F(SalesFormCommandsTest, AKeyedCheckPresetsTheECheckMethodWhenItIsOne) {
    const RecNum method = company.paymentMethods.Named("E-Check");
    EXPECT_EQ(Run("zqw:process_key_entered_check_pmt?Name=7"), S_OK);
    // The name stays E-Check and only the type changes, which shows that the type decides whether
    // PayMeth is added.
    company.paymentMethods[method].type = PayMethod::kCheck;
    EXPECT_EQ(Run("zqw:process_key_entered_check_pmt"), S_OK);
    EXPECT_THAT(Requests(),
                ElementsAre("7/2655?Name=7&New=Y&PayMeth=" + std::to_string(method), "7/2655?New=Y"));
}

TEST_F(SalesFormCommandsTest, EachDownloadNamesItsChannel) {
    const std::pair<std::string, std::string> cases[] = {
        {"vrendle", "0"}, {"bs", "1"}, {"virtual_terminal", "3"}, {"mobile", "4"}};
    for (const auto& [channel, type] : cases) {
        // The caller's downloadType=9 must not survive: bs, for example, has to end up with 1.
        EXPECT_EQ(Run("zqw:download_" + channel + "_pmts?downloadType=9"), S_OK);
        EXPECT_EQ(commands.RunTexts().back(), "zqw:getonlinepayments?downloadType=" + type);
    }
    faults.Fail("zqw:getonlinepayments");
    EXPECT_EQ(Run("zqw:download_bs_pmts"), E_FAIL);
}

}  // namespace

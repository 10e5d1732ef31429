// E-checks on the two forms that take them.
#include "standin/service/ECheckService.h"
#include "tests/fixtures/SalesFormTest.h"

namespace {

using namespace standin;
using Form = ReceivePaymentsForm;

// The code is the first number times 1000 plus the second, so this is 4900288, just as 124 and 4
// make 124004.
constexpr int kVoidQuestion = User::Code(4900, 288);

// Sets up sales paid by e-check and gives access to the ledger of the service that takes them,
// which is separate from that of the card service.
class ECheckFormTest : public SalesFormTest {
protected:
    CTransaction& NewCheck(TViewType type = TVIEW_PAYMENT) {
        Transaction sale = CardSale(type);
        sale.paymentMethod = company.MethodOf(PayMethod::kECheck);
        return company.New(sale);
    }

    // The form is gone when this returns, so a test that loads the record sees what was saved and
    // not what a form still holds.
    RecNum SaveCheck() {
        Form form(NewCheck());
        EXPECT_EQ(form.Save(), S_OK);
        return form.transaction.GetRecordNumber();
    }

    ECheckService& checks = world.Get<ECheckService>();
};

TEST_F(ECheckFormTest, AnECheckIsTakenOnceAndCanBeVoided) {
    // Both forms void the check, yet the sales receipt answers E_FAIL. That answer alone therefore
    // does not tell that the void has failed; the ledger does. Before and after the void the check
    // must not be due for sending, or it would be taken twice.
    const auto takeAndVoid = [&](auto&& form, HRESULT voidAnswer) {
        ASSERT_EQ(form.Save(), S_OK);
        EXPECT_EQ(form.transaction.GetEPaymentTxnID(), checks.ledger.back().id);
        EXPECT_TRUE(CCheckParentFormUI::IsProcessedECheck(&form.transaction));
        EXPECT_TRUE(form[form.kProcessedStamp].visible);
        EXPECT_FALSE(form.hook().SendRequired());

        EXPECT_EQ(form.hook().Void(form.Handle(), true), voidAnswer);
        EXPECT_TRUE(checks.ledger.back().voided);
        EXPECT_FALSE(CCheckParentFormUI::IsProcessedCheck(&form.transaction));
        EXPECT_FALSE(form.hook().SendRequired());
    };
    takeAndVoid(Form(NewCheck()), S_OK);
    takeAndVoid(SalesReceiptForm(NewCheck(TVIEW_SALES_RECEIPT)), E_FAIL);
    EXPECT_EQ(checks.ledger.size(), 2u);
    EXPECT_TRUE(service.Ledger().empty());
}

TEST_F(ECheckFormTest, AVoidThatIsRefusedChangesNothing) {
    const RecNum check = SaveCheck();
    // The obstacles are set up in turn, each before a void on a freshly loaded form. Their order
    // matters, since a refusing service stays so until it is changed.
    const std::function<void()> obstacles[] = {
        [&] { user.Answer(kVoidQuestion, 0); },
        [&] { faults.Fail("CTransaction::CheckActionAllowed", 1); },
        [&] { checks.course = ECheckService::kRefused; },
        [&] {
            // Lifts the refusal of the step before, which would otherwise hide whether the second
            // user's lock stops the void.
            checks.course = ECheckService::kCompleted,
            company.locks.SecondUserTakes(WriteLocks::OfTransaction(check));
        },
    };
    for (const auto& obstruct : obstacles) {
        Form form(company.Load(check));
        obstruct();
        EXPECT_TRUE(FAILED(form.hook().Void(form.Handle(), true)));
        EXPECT_FALSE(checks.ledger.at(0).voided);
        EXPECT_TRUE(CCheckParentFormUI::IsProcessedECheck(&form.transaction));
    }
}

TEST_F(ECheckFormTest, AVoidAskedForOnTheReceiptIsPutToTheUser) {
    Form form(company.Load(SaveCheck()));
    form.hook().OnOnlinePaymentReceipt();
    EXPECT_TRUE(Shown().empty());

    // The same call now leads to the question, and with no answer prepared the void goes through.
    checks.course = ECheckService::kVoided;
    form.hook().OnOnlinePaymentReceipt();
    EXPECT_THAT(Shown(), testing::Contains(kVoidQuestion));
    EXPECT_TRUE(checks.ledger.at(0).voided);
}

TEST_F(ECheckFormTest, AFailedVoidRightAfterTheSendIsOnlyLogged) {
    checks.course = ECheckService::kVoided;
    user.Answer(kVoidQuestion, 0);
    // The void is declined, but the check itself was taken, so the send still succeeds and only a
    // warning is left.
    EXPECT_EQ(Form(NewCheck()).hook().Send(nullptr), S_OK);
    EXPECT_THAT(journal.Logs(Util::LogLevel::kWarning),
                testing::Contains("Void of transaction with associated echeck payment failed."));
}

TEST_F(ECheckFormTest, WithoutTheServiceTheUserIsToldOfIt) {
    profile.Subscribe(ServiceCode::kKeyEnteredChecks, "cancelled");
    Form form(NewCheck());
    // The tick does not last without the subscription: nothing is marked for sending, and the user
    // is told why.
    form.TickProcessPayment(true);
    EXPECT_FALSE(form.hook().SendRequired());
    EXPECT_TRUE(WasShown("To process E-Check transactions in Zanquill Desktop,"));
}

}  // namespace

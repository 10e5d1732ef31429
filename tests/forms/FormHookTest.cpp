// What all the hooks share: the online flag, the layout, the rules, and the offer of the service.
#include "standin/host/Commands.h"
#include "standin/host/Edition.h"
#include "standin/host/Menus.h"
#include "standin/host/MultiUser.h"
#include "tests/fixtures/SalesFormTest.h"

namespace {

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;
using Hook = COnlinePaymentParentFormUI;
using Form = ReceivePaymentsForm;

// Holds what the tests of the shared hook rules have in common: a way to end the card service, the
// user's choice to link an account, and the commands that the host was asked to run.
class FormHookTest : public SalesFormTest {
protected:
    void Lapse() { profile.Subscribe(ServiceCode::kCard, "cancelled"); }

    // Call this before the tick that opens dialog 4000, as it only prepares the answer. The loop
    // over owners prepares it anew for each round.
    void ChooseToLinkAnAccount() {
        user.OnDialog(4000, [](Dialog& dialog) {
            dialog[4003].Enter(ServiceInfoAction::kLinkExistingAccount);
            dialog.Click(51);
        });
    }

    Commands& commands = world.Get<Commands>();
    Edition& edition = world.Get<Edition>();
};

TEST_F(FormHookTest, TheOnlineFlagFollowsTheStatus) {
    CTransaction& sale = NewSale();
    // The hook works on the transaction alone, without a window, so the flag cannot depend on what
    // a form shows.
    const Hook hook(&sale, nullptr, 1, 2, 3, 4, 5, 6);
    const std::pair<Status::EPaymentStatus, bool> cases[] = {{Status::kNotProcessed, false},
                                                             {Status::kFailed, true},
                                                             {Status::kBeingSent, true},
                                                             {Status::kVoided, false},
                                                             {Status::kProcessed, true}};
    for (const auto& [status, online] : cases) {
        CardOf(sale).status = status;
        EXPECT_EQ(hook.GetIsOnlinePayment(), online) << status;
    }
    // The status is still processed from the last case, for which the flag was set. Making the
    // payment an authorization is enough to clear it.
    CardOf(sale).operation = CARCreditCardPmtData::kAuthorization;
    EXPECT_FALSE(hook.GetIsOnlinePayment());
}

TEST_F(FormHookTest, TheStatusChangesOnlyUnderTheWriteLock) {
    Form form(company.Load(company.Add(CardSale())));
    EXPECT_FALSE(form.hook().GetIsOnlinePayment());
    // The record was loaded and not locked, so a direct change is refused with this code. The
    // user's tick on the same form goes through.
    EXPECT_EQ(form.hook().SetIsOnlinePayment(true, {}), MakeHResult(0x80041021));

    EXPECT_EQ(form.TickProcessPayment(true), S_OK);
    EXPECT_TRUE(form.hook().SendRequired());
}

TEST_F(FormHookTest, AProcessedPaymentCannotBeMarkedForSendingAgain) {
    Form form(company.Load(SavePayment()));
    EXPECT_TRUE(form[Form::kProcessedStamp].visible);
    EXPECT_FALSE(form[5604].enabled);

    // The tick is answered with success and yet has no effect. The ledger shows this: it still has
    // one entry after the save.
    EXPECT_EQ(form.TickProcessPayment(true), S_OK);
    EXPECT_EQ(form.Save(), S_OK);
    EXPECT_EQ(service.Ledger().size(), 1u);
}

TEST_F(FormHookTest, LayoutLeavesAProcessedPaymentAloneAfterTheServiceHasLapsed) {
    // The card is copied while the service is still subscribed, because the payment could not be
    // processed after the lapse.
    const CardRecord processed = *company.transactions.at(SavePayment()).card;
    Lapse();
    // The second parameter carries no data. It only tells the lambda which form class to open, so
    // that one body serves all three forms.
    const auto expectUntouched = [&]<class AnyForm>(TViewType type, std::type_identity<AnyForm>) {
        Transaction sale = CardSale(type);
        sale.card = processed;
        CTransaction& shown = company.Load(company.Add(sale));
        const CardRecord before = CardOf(shown);
        LockReturnInfoType holder;
        // With the write lock held, the layout would be able to change the card. Without it a
        // change could be refused, and an unchanged card would prove nothing.
        ASSERT_EQ(shown.AcquireWriteLock(&holder), S_OK);
        const AnyForm form(shown);
        EXPECT_TRUE(CardOf(shown) == before) << type;
    };
    expectUntouched(TVIEW_PAYMENT, std::type_identity<Form>());
    expectUntouched(TVIEW_SALES_RECEIPT, std::type_identity<SalesReceiptForm>());
    expectUntouched(TVIEW_CARD_REFUND, std::type_identity<RefundForm>());
}

TEST_F(FormHookTest, ACustomerInAnotherCurrencyCannotPayOnline) {
    preferences.multiCurrency = true;
    company.customers[customer].currency = "EUR";
    Form form(NewSale());
    form.TickProcessPayment(true);

    EXPECT_FALSE(form.hook().SendRequired());
    EXPECT_TRUE(form[Form::kUsdOnlyHelpLink].visible);
    // The last state sent to the ribbon must be off as well, and the swipe button disabled, so
    // that no other control offers what the check box refuses.
    EXPECT_EQ(form.ribbon.back(), "ProcessPaymentState=0");
    EXPECT_FALSE(world.Get<Menus>().navBars[form.Handle()].buttons.at("zqw:swipe"));
}

TEST_F(FormHookTest, AmericanExpressWaitsForTheAccountsActivation) {
    preferences.paafStatus = PaafStatus::kEnabled;
    Transaction sale = CardSale();
    sale.paymentMethod = company.MethodOf(PayMethod::kAmericanExpress);
    // A new American Express sale is not marked for sending. The form below starts out marked and
    // loses the mark when the method is changed, so the rule holds at the opening and at a later
    // change.
    EXPECT_FALSE(Form(company.New(sale)).hook().SendRequired());

    Form form(NewSale());
    EXPECT_TRUE(form.hook().SendRequired());
    form.PickMethod(sale.paymentMethod);
    EXPECT_FALSE(form.hook().SendRequired());

    // In multi-user mode the same kind of sale is marked for sending although the activation
    // status has not changed.
    world.Get<MultiUser>().multiUserMode = true;
    EXPECT_TRUE(Form(company.New(sale)).hook().SendRequired());
}

TEST_F(FormHookTest, TickingWithoutTheServiceOffersToLinkAnAccount) {
    Lapse();
    Form form(NewSale());
    EXPECT_FALSE(form[Form::kProcessedStamp].visible);
    // Opening a form without the service must not disturb the user. The offer comes only when he
    // ticks the box.
    EXPECT_THAT(Shown(), IsEmpty());

    // No choice is prepared for this first tick, so the offer leads to no command and the box is
    // cleared again. The second tick, with the choice prepared, opens the sign-up page.
    form.TickProcessPayment(true);
    EXPECT_TRUE(WasShown("To process credit card transactions in Zanquill Desktop,"));
    EXPECT_FALSE(form.hook().SendRequired());
    EXPECT_EQ(form.ribbon.back(), "IsProcessPaymentChecked=0");
    EXPECT_THAT(commands.Runs(), IsEmpty());

    ChooseToLinkAnAccount();
    form.TickProcessPayment(true);
    EXPECT_EQ(commands.Runs("zqw:browser").at(0)["url"],
              "https://service.invalid/PEX.SignupURL//j/pex/update");
    EXPECT_EQ(commands.Runs("zqw:browser").at(0)["modal"], "no");
}

TEST_F(FormHookTest, TheRefundHookOffersTheServiceThoughItHasNoForm) {
    Lapse();
    RefundForm form(NewSale(TVIEW_CARD_REFUND));
    ChooseToLinkAnAccount();
    form.TickProcessPayment(true);
    EXPECT_FALSE(form.hook().SendRequired());
    // The refund form opens the page as a modal window, while the payments form above opens it
    // with modal set to no.
    EXPECT_EQ(commands.Runs("zqw:browser").at(0)["modal"], "yes");
}

TEST_F(FormHookTest, OnlyTheOwnerCanSwitchCardSecurityOnForLinking) {
    Lapse();
    world.Get<CardSecurity>().pabpEnabled = false;
    // The command is replaced by one that only reports success, so the test sees that it was run
    // without linking anything.
    commands.Replace("zqw:link_pex_account", [](const CArguments&) { return S_OK; });
    Form form(NewSale());
    // Both rounds make the same choice. The first, without the owner's rights, ends in the
    // message, and the second runs the command. One run in the list therefore proves that the
    // first round started none.
    for (const bool owner : {false, true}) {
        world.Get<Logon>().isOwner = owner;
        ChooseToLinkAnAccount();
        form.TickProcessPayment(true);
    }
    EXPECT_TRUE(WasShown("Administrator action required"));
    EXPECT_THAT(commands.RunTexts(), ElementsAre("zqw:link_pex_account"));
}

TEST_F(FormHookTest, TheSignUpPageLearnsFromWhichFormTheUserCame) {
    // Short words take the place of the real addresses, so each case shows which of the two was
    // chosen and what was added to it.
    settings.remoteUrls["PEX.OnlineCachedPageURL"] = "card";
    settings.remoteUrls["PEX.ZQIntegratedPayments.Ipd.ChecksByPhonePage"] = "check";
    // The code's prefix follows the edition, zq for pro and vq for starter, and the rest follows
    // the form. The check page is used only by the forms 800 and 5600; the refund form 1100 gets
    // the card page even for e-checks. A form that is not known, such as 42, leaves the code
    // empty.
    const struct {
        int16_t formId;
        Status::EPaymentType type;
        const char* flavor;
        const char* url;
    } cases[] = {
        {700, Status::kCardService, "pro", "card?p_prioritycode=zq_sales_receipt"},
        {700, Status::kCardService, "starter", "card?p_prioritycode=vq_sales_receipt"},
        {5599, Status::kCardService, "starter", "card?p_prioritycode=vq_recv_pmt"},
        {1100, Status::kECheckService, "pro", "card?p_prioritycode=zq_refund"},
        {800, Status::kECheckService, "pro", "check?p_prioritycode=cmprocesscheck"},
        {5600, Status::kECheckService, "pro", "check?p_prioritycode=rpprocesscheck"},
        {42, Status::kCardService, "pro", "card?p_prioritycode="},
    };
    Form form(NewSale());
    for (const auto& c : cases) {
        edition.flavor = c.flavor;
        FormWinTag window(c.formId, nullptr);
        // Wrapping the text in a run splits it into named arguments, so the address and the
        // browser size can be compared one by one.
        const Commands::Run page{"", form.hook().GenerateSignupURL(&window, c.type)};
        EXPECT_EQ(page["url"], c.url);
        EXPECT_EQ(page["browserSize"], "fullClient");
    }
}

TEST_F(FormHookTest, TheCheckBoxLabelNamesTheMethodWhereItFits) {
    // A method's own name is used if it fits. Otherwise the name of its type takes its place, so
    // WIDE CAPITALS becomes Visa. An unknown card has no such name and is called funds.
    const struct {
        PaymentMethod method;
        Hook::ProcessPaymentDisplayType display;
        const char* label;
    } cases[] = {
        {{"My Visa", PayMethod::kVisa}, Hook::kDisplayDefault, "Process My Visa payment when saving"},
        {{"master card"}, Hook::kDisplayAuthorize, "Authorize master card when saving"},
        {{"WIDE CAPITALS", PayMethod::kVisa}, Hook::kDisplayCapture, "Process Visa payment when saving"},
        {{"A card with a long name", PayMethod::kUnknownCard},
         Hook::kDisplayAuthorize,
         "Authorize funds when saving"},
        {{"Bank", PayMethod::kECheck}, Hook::kDisplayDefault, "Process Bank payment when saving"},
        {{"Zorvat", PayMethod::kECheck}, Hook::kDisplayDefault, "Process  payment when saving"},
    };
    FormWinTag window(5600, nullptr);
    for (const auto& c : cases) {
        Hook::ModifyProcessPaymentLabel(&window, 7, CPayMeth(company.paymentMethods.Add(c.method)),
                                        c.display);
        EXPECT_EQ(window[7].text, c.label);
    }
}

TEST_F(FormHookTest, AVoidMemoGetsTheGatewaysId) {
    // The id goes in after the first five characters, which is the length of the prefix VOID: with
    // its colon. A shorter memo gets it at the end without a blank, as ABC shows. Text beyond the
    // five characters follows after a dash and keeps its own leading blank, hence the two blanks
    // before sold.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Trans. ID 123"},
        {"ABC", "ABCTrans. ID 123"},
        {"ABCDE", "ABCDE Trans. ID 123"},
        {"ABCDE sold", "ABCDE Trans. ID 123 -  sold"},
    };
    CTransaction& sale = NewSale();
    CardOf(sale).transactionId = "123";
    for (const auto& [before, after] : cases) {
        sale.SetMemo(before);
        Hook(&sale, nullptr, 1, 2, 3, 4, 5, 6).AddTransIDToMemo();
        EXPECT_STREQ(sale.GetMemo(), after);
    }
    // The memo must begin with the prefix, one blank and the id's label. Case does not matter, but
    // a second blank or any text in front does.
    EXPECT_TRUE(Hook::IsMemoForOnlineVoid("void: trans. id 9"));
    for (const char* memo : {"", "VOID: ", "VOID:  Trans. ID 9", "x VOID: Trans. ID 9"})
        EXPECT_FALSE(Hook::IsMemoForOnlineVoid(memo)) << memo;
}

TEST_F(FormHookTest, DeletingWarnsOnlyWhenMoneyHasMoved) {
    CTransaction& charge = company.Load(SavePayment());
    CTransaction& authorization = company.Load(SavePayment(Form::kAuthorization));
    CTransaction& scanned = company.New({.ePaymentTxnId = "CK1", .entryType = PET_SCANNED});
    // These three pass without a question: an authorization, a keyed check that has no service id,
    // and a missing target.
    EXPECT_EQ(Hook::Delete(&authorization), S_OK);
    EXPECT_EQ(Hook::Delete(&company.New({.entryType = PET_KEY_ENTER})), S_OK);
    EXPECT_EQ(Hook::Delete(static_cast<TargType*>(nullptr)), S_OK);
    EXPECT_THAT(Shown(), IsEmpty());

    // Answer 1 is the second button, Cancel, so the first attempt to delete the charge fails. The
    // next has no prepared answer and goes through, though it is asked again, and it starts from a
    // line of the charge instead of the transaction.
    user.Answer(User::Code(124, 4), 1);
    EXPECT_EQ(Hook::Delete(&charge), E_FAIL);
    EXPECT_EQ(Hook::Delete(charge.GetTransTag()->GetTargetByIndex(0)), S_OK);
    EXPECT_EQ(Hook::Delete(&scanned), S_OK);
    EXPECT_THAT(Shown(), ElementsAre(124004, 124004, 124028));
    EXPECT_TRUE(WasShown("[Delete Anyway] [Cancel]"));
}

TEST_F(FormHookTest, ExpiryFieldsAreValidatedAndReadBack) {
    Form form(NewSale());
    CPEXParentFormUI& hook = form.hook();
    for (const char* month : {"", "1", "012"})
        EXPECT_EQ(hook.ValidateExpirationMon(month), S_OK) << month;
    for (const char* year : {"", "37", "0", "1990", "2037"})
        EXPECT_EQ(hook.ValidateExpirationYear(year), S_OK) << year;
    // The last value is 2 to the power of 32 plus 1. Cut to 32 bits it would be 1, a valid month,
    // so it shows that an overflow is caught.
    for (const char* month : {"0", "13", "1x", " 1", "4294967297"})
        EXPECT_EQ(hook.ValidateExpirationMon(month), MakeHResult(0x80040506)) << month;
    // The accepted years run from 1990 to 2037. Years of two digits follow the same limits: 37
    // passes, while 38 and 89 are refused like 2038 and 1989.
    for (const char* year : {"38", "89", "1989", "2038", "-5"})
        EXPECT_EQ(hook.ValidateExpirationYear(year), MakeHResult(0x80040506)) << year;
    // Five months and five years were refused, each with one message, and the accepted values
    // showed none.
    EXPECT_EQ(Shown(), std::vector<int>(10, 1222));

    // Without an expiry date both parts read as empty, not as zeros. Once a card is entered, the
    // year 31 comes back with its century and the month with two digits.
    EXPECT_EQ(hook.GetExpirationMon() + hook.GetExpirationYear(), "");
    form.EnterCard(kVisaNumber, "", "31");
    EXPECT_EQ(hook.GetExpirationMon(), "03");
    EXPECT_EQ(hook.GetExpirationYear(), "2031");
    EXPECT_EQ(hook.GetCreditCardNumber(), kVisaMask);
}

TEST_F(FormHookTest, BindersTellTheHostTheTypesOfTheirValues) {
    Form form(NewSale());
    const auto typeOf = [](FOBinderVoidStar* binder) {
        // A binder arrives as a raw pointer that the caller owns, so it is deleted here as soon as
        // it has told its type.
        return static_cast<int>(std::unique_ptr<FOBinderVoidStar>(binder)->GetValueType());
    };
    EXPECT_EQ(typeOf(form.hook().IsOnlinePaymentBinder()), 1);
    EXPECT_EQ(typeOf(form.hook().ProcessReceivePmtStateBinder()), 4);
    EXPECT_EQ(typeOf(form.hook().CreditCardNumberBinder()), 8);
    EXPECT_EQ(typeOf(form.hook().AuthorizationAmountBinder()), 9);
}

TEST_F(FormHookTest, AHookThatIsGoneHearsOfNoChange) {
    const auto openAndClose = [&]<class AnyForm>(TViewType type, std::type_identity<AnyForm>) {
        CTransaction& sale = NewSale(type);
        // The form lives only until the end of this statement, so its hook is gone before the
        // changes below. Keep the braces: with parentheses the line would declare a variable named
        // sale.
        AnyForm{sale};
        CardOf(sale).number = kVisaMask;
        // A hook that still listened could replace the card's number on a change of customer or
        // method. The number set just before has to stay.
        sale.SetCustomer(CName());
        sale.SetPaymentMethod(CPayMeth(company.MethodOf(PayMethod::kCash)));
        EXPECT_EQ(CardOf(sale).number, kVisaMask);
    };
    openAndClose(TVIEW_PAYMENT, std::type_identity<Form>());
    openAndClose(TVIEW_SALES_RECEIPT, std::type_identity<SalesReceiptForm>());
    openAndClose(TVIEW_CREDIT_MEMO, std::type_identity<CreditMemoForm>());
    openAndClose(TVIEW_CARD_REFUND, std::type_identity<RefundForm>());
}

}  // namespace

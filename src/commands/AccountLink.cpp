/*
 * Decides whether a merchant account may be linked now and opens the page for it.
 * LinkMerchantAccount checks the launch approval, then either follows the streamlined rules, under
 * which a company may skip PABP, or takes the path through RequirePabpForLinking. The choices rest
 * on the shared dynamic preferences, which these functions both read and write, so the order of
 * their steps matters.
 */
#include "src/commands/AccountLink.h"

#include "platform/host/Configuration.h"
#include "platform/host/Messages.h"
#include "platform/host/Preferences.h"
#include "platform/host/Query.h"
#include "platform/windows/Windowing.h"
#include "src/commands/CreditCardPaymentCommands.h"
#include "src/commands/Gates.h"
#include "src/commands/Pages.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/Log.h"
#include "src/support/PexUtils.h"

namespace {

constexpr const char* kLinkPagePath = "j/zqactivate/loginActivateEntry?oauthEnabled=false&serviceid=1002";

bool HasStoredCardNumbers() {
    VorqWrapper query;
    query.SetSelect(Vorq::Field::kStoredCardNumber, Vorq::Aggregation::kCount);
    // The row and its value are tested first, because GetInt(0) needs both.
    return query.DoQuery().Succeeded() && query.First() && query.HasValue(0) && query.GetInt(0) != 0;
}

bool NeedsPabp(const CDynamicPrefs& prefs) {
    // A recorded bypass outweighs everything, even stored card numbers. Without one, stored
    // numbers are enough; a company that has none needs PABP only if it is enabled and the admin's
    // prompt was completed.
    if (prefs.GetCompanyWillBypassPABP()) return false;
    return HasStoredCardNumbers() || (prefs.GetIsPABPEnabled() && prefs.GetPromptAdminForPABPCompleted());
}

void BypassPabp(CDynamicPrefs& prefs) {
    prefs.SetCompanyWillBypassPABP(true);
    prefs.SetPromptAdminForPABPCompleted(true);
    prefs.SetPromptAdminForPABP(PABP_PromptAdminForPABP::kNone);
    // For a user who is not the owner the bypass is recorded, but the enabled setting stays as it
    // was.
    if (GetCurrentUser()->IsOwner()) prefs.SetIsPABPEnabled(false);
}

void AskForPabp(CDynamicPrefs& prefs, const char* activationCommand) {
    // kAsking stands only while the command or the dialog runs. No result comes back from here;
    // the caller reads IsPABPEnabled again.
    prefs.SetPromptAdminForPABP(PABP_PromptAdminForPABP::kAsking);
    if (GetCurrentUser()->IsOwner())
        ExecuteCommand(CCommandAndArgs(activationCommand));
    else
        ShowAdminActionReqDlg();
    prefs.SetPromptAdminForPABP(PABP_PromptAdminForPABP::kNone);
}

HRESULT OpenLinkMerchantAccountPage() {
    if (CCreditCardPaymentCommands::UsePaymentsIdentity())
        return ExecuteCommand({"zqw:LinkPaymentsAccount", CArguments("AccessPoint=LINKING_MENU")});
    const Util::TString url = CreditCardPayment::GetServerBasePLURL() + kLinkPagePath;
    return OpenPage({.url = url, .title = Text::kWelcomeTitle, .showToolbar = true});
}

HRESULT LinkMerchantAccountWithPabp() {
    // PABP staying off is a normal end of the command, so it gives S_OK and no page.
    return RequirePabpForLinking("zqw:PABPActivation") ? OpenLinkMerchantAccountPage() : S_OK;
}

}  // namespace

bool RequirePabpForLinking(const char* activationCommand) {
    CDynamicPrefs& prefs = *GetPDynPrefs();
    if (!prefs.GetIsPABPEnabled()) AskForPabp(prefs, activationCommand);
    // Read afresh, because the activation command may have switched it on since the test above.
    if (!prefs.GetIsPABPEnabled()) return false;

    constexpr auto kBeforeLinking = PABP_PromptAdminForPABP::kBeforeLinking;
    if (CreditCardPayment::UserHasPEX() && GetCurrentUser()->IsOwner() &&
        prefs.GetPromptAdminForPABP() != kBeforeLinking)
        prefs.SetPromptAdminForPABP(kBeforeLinking);
    return true;
}

bool IsPciStreamlined() {
    return !IsDebugSwitchOn("BeforePciStreamlining");
}

HRESULT LinkMerchantAccount(const CArguments&, const ZQCommandMap*) {
    if (!IsLaunchApproved(ProgramFeature::kLinkAccount)) return S_OK;
    return IsPciStreamlined() ? LinkMerchantAccountPostPciStreamlining(false) : LinkMerchantAccountWithPabp();
}

HRESULT LinkMerchantAccountPostPciStreamlining(bool afterServiceActivated) {
    if (IsDebugSwitchOn("DiagnoseUnexpectedPCI"))
        MessageBoxA(nullptr, "LinkMerchantAccountPostPciStreamlining", "PCI Streamlining debug", MB_OK);

    CDynamicPrefs& prefs = *GetPDynPrefs();
    // This does not sway the decision below: NeedsPabp reads the separate CompanyWillBypassPABP,
    // which BypassPabp sets.
    prefs.SetCompanyMayBypassPABP(true);
    const bool needsPabp = NeedsPabp(prefs);
    if (!afterServiceActivated)
        return needsPabp ? LinkMerchantAccountWithPabp() : OpenLinkMerchantAccountPage();
    // Only this path records the bypass. A company sent straight to the link page is judged anew
    // the next time.
    if (!needsPabp) BypassPabp(prefs);
    return S_OK;
}

bool CCreditCardPaymentCommands::UsePaymentsIdentity() {
    Util::TString useIdentity;
    Util::TString enableFeature;
    FileSystem::Quorl::GetValue2("PIC", "UsePaymentsIdentity", useIdentity);
    FileSystem::Quorl::GetValue2("PIC", "EnableFeature", enableFeature);

    const auto decide = [](bool use, const char* reason) {
        ZQ_LOG_ERROR("%s", reason);
        return use;
    };
    // The order of these tests matters. Two empty values mean yes, a single "0" means no whatever
    // the other says, and two "1"s mean yes. The rest is no: "1" beside an empty value passes all
    // three tests and ends at the last line.
    if (useIdentity.IsEmpty() && enableFeature.IsEmpty())
        return decide(
            true, "Unable to read PIC config values from Quorl, using default : i.e. UsePaymentsIdentity=1");
    if (useIdentity == "0" || enableFeature == "0")
        return decide(false, "Either Payments PIC or Payments Identify Kill switch is ON");
    if (useIdentity == "1" && enableFeature == "1")
        return decide(true, "Either Payments PIC or Payments Identify Kill switch is OFF");
    return decide(false, "Payment PIC not found in configuration file ");
}

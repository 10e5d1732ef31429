// The commands that open the merchant service's informational, sign-up and account pages.
#pragma once

#include "platform/host/Commands.h"

HRESULT OnAcceptCreditCards(const CArguments& arguments, const ZQCommandMap* map);
HRESULT OnLearnAboutProcessingCreditCards(const CArguments& arguments, const ZQCommandMap* map);
HRESULT OnLearnAboutProcessingWithinZq(const CArguments& arguments, const ZQCommandMap* map);
HRESULT OnMakeForeignPayments(const CArguments& arguments, const ZQCommandMap* map);

struct CCreditCardPaymentCommands {
    static HRESULT LearnAboutProcessingOptions(const CArguments& arguments, const ZQCommandMap* map);
    // The recurring-billing pages.
    static HRESULT ManageVrendle(const CArguments& arguments, const ZQCommandMap* map);
    static HRESULT ManageMerchantAccount(const CArguments& arguments, const ZQCommandMap* map);
    // Hands a funding request to the bridge library and gives its result; E_FAIL when that cannot be done.
    static HRESULT ZanquillCapital(const CArguments& arguments, const ZQCommandMap* map);

    // Whether accounts are linked through the payments identity rather than through the link page.
    static bool UsePaymentsIdentity();
    // Empty when no company file is open, or the id cannot be read. Never throws.
    static Util::TString GetCompanyFileAuthId();
};

class StartZQMSFlashTutorial : public ZQCommand {
public:
    StartZQMSFlashTutorial();
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;
    bool IsExecutableFromModalState() const override { return true; }
};

class StartZQMSGettingStartedWizard : public ZQCommand {
public:
    StartZQMSGettingStartedWizard();
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;
    bool IsExecutableFromModalState() const override { return true; }
};

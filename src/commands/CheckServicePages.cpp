/*
 * Runs check-menu commands that each build an address and open it, keeping no state between runs.
 * Four go through OpenCheckPage, which adds the priority code and uses the host's browser command.
 * The login command opens a window of the component's own instead. One of the four first needs
 * launch approval, and another may give way to the dashboard.
 */
#include "src/commands/CheckServicePages.h"

#include "src/commands/Gates.h"
#include "src/commands/PageWindow.h"
#include "src/commands/Pages.h"
#include "src/module/Module.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/PexUtils.h"

namespace {

HRESULT OpenCheckPage(const Util::TString& url, const CArguments& arguments) {
    // The other fields keep their defaults, so no title is passed and the window is not modal.
    return OpenPage({.url = WithPriorityCode(url, arguments)});
}

}  // namespace

AddCheckProcessingCommand::AddCheckProcessingCommand()
    : ZQCommand(GetPEXInstance(), "add_check_processing") {}

HRESULT AddCheckProcessingCommand::Execute(const CArguments& arguments, const ZQCommandMap*) const {
    if (!IsLaunchApproved(ProgramFeature::kAddCheckProcessing)) return S_OK;
    return OpenCheckPage(CreditCardPayment::GetAddCheckProcessingUrl(), arguments);
}

AddCheckScanningCommand::AddCheckScanningCommand() : ZQCommand(GetPEXInstance(), "add_check_scanning") {}

HRESULT AddCheckScanningCommand::Execute(const CArguments& arguments, const ZQCommandMap*) const {
    return OpenCheckPage(CreditCardPayment::GetAddCheckScanningUrl(), arguments);
}

AddCheckByPhoneCommand::AddCheckByPhoneCommand() : ZQCommand(GetPEXInstance(), "add_check_by_phone") {}

HRESULT AddCheckByPhoneCommand::Execute(const CArguments& arguments, const ZQCommandMap*) const {
    return OpenCheckPage(CreditCardPayment::GetAddCheckByPhoneUrl(), arguments);
}

HowToProcessChecksCommand::HowToProcessChecksCommand()
    : ZQCommand(GetPEXInstance(), "how_to_process_checks") {}

HRESULT HowToProcessChecksCommand::Execute(const CArguments& arguments, const ZQCommandMap*) const {
    // The dashboard gets the fixed origin "checksMenu"; the argument "src" reaches only the page
    // below.
    if (IsFtuDashboardEnabled()) return LaunchFTUDashboard("checksMenu");
    return OpenCheckPage(CreditCardPayment::GetGettingStartedURL(), arguments);
}

ChecksLoginOnlyCommand::ChecksLoginOnlyCommand() : ZQCommand(GetPEXInstance(), "checks_login_only") {}

HRESULT ChecksLoginOnlyCommand::Execute(const CArguments&, const ZQCommandMap*) const {
    // The path is joined on directly, so the base address must hold no query, or "/loginOnly"
    // would become part of it.
    const Util::TString url = CreditCardPayment::GetZQIntegratedPaymentsURL() + "/loginOnly";
    return OpenPageWindow(PageWindowId::kChecksLogin, nullptr, url);
}

// The commands that take the user to the Receive Payments form, ready for an online payment, or to the
// download of the payments that the service collected elsewhere. Those that open the form pass their
// arguments on to it.
#pragma once

#include "platform/host/Commands.h"

HRESULT OnProcessCreditCardPayments(const CArguments& arguments, const ZQCommandMap* map);
HRESULT OnAuthorizeCreditCardPayments(const CArguments& arguments, const ZQCommandMap* map);
HRESULT OnToggleCapturePayment(const CArguments& arguments, const ZQCommandMap* map);
// Opens the sign-up page instead for a company without the card service.
HRESULT OnLinkProcessCreditCardPayments(const CArguments& arguments, const ZQCommandMap* map);

HRESULT OnDownloadVrendlePayments(const CArguments& arguments, const ZQCommandMap* map);
HRESULT OnDownloadBsPayments(const CArguments& arguments, const ZQCommandMap* map);
HRESULT OnDownloadVirtualTerminalPayments(const CArguments& arguments, const ZQCommandMap* map);
HRESULT OnDownloadMobilePayments(const CArguments& arguments, const ZQCommandMap* map);

class ProcessKeyEnteredCheckPmtCommand : public ZQCommand {
public:
    ProcessKeyEnteredCheckPmtCommand();
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;
};

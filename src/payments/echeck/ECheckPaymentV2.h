// Shows the e-check pages in a plug-in of the host's app shell.
#pragma once

#include "src/payments/echeck/ECheckPaymentBase.h"

class JsonTree;

class ECheckPaymentV2 final : public ECheckPaymentBase {
public:
    // True unless the remote configuration switches the plug-in off.
    static bool IsEnabled();

    // `callOutId` names the form control to which the window is anchored; it may be null.
    ECheckPaymentV2(ECheckPayment* owner, const char* callOutId, int32_t x, int32_t y);

    HRESULT GetReceipt(const Util::TString& txnId, bool* done) override;
    HRESULT Send(const CName& customer, bool* done) override;
    HRESULT Void() override;

private:
    void LaunchPlugin(JsonTree context, const ECheckPage& page) const;

    std::string m_callOutId;
};

// Shows the e-check pages in the app shell's widget window. A company that the widget's rollout has not
// reached, or whose widget does not start, gets the legacy browser.
#pragma once

#include "platform/host/Commands.h"
#include "src/payments/echeck/ECheckPaymentBase.h"

class ECheckPaymentV1 final : public ECheckPaymentBase {
public:
    ECheckPaymentV1(ECheckPayment* owner, int32_t x, int32_t y) : ECheckPaymentBase(owner, x, y) {}

    HRESULT GetReceipt(const Util::TString& txnId, bool* done) override;
    HRESULT Send(const CName& customer, bool* done) override;
    HRESULT Void() override;

private:
    static constexpr const char* kSettings = "eCheckWidget";

    static int32_t UseIE();

    // Tells whether the widget was shown.
    bool SendInWidget(const CName& customer);
    // The page's outcome; E_FAIL when no page could be shown.
    HRESULT SendInLegacyWindow(const CName& customer, bool* done);
    // Of the receipt and the void widget.
    static CArguments TransactionWidgetArguments(const std::string& address, const ECheckPage& page);
    // False when the page could not be prepared.
    bool VoidInLegacyWindow();

    // The rollout. An installation that was admitted once stays so, unless the widget is switched off.
    static bool AdmitToWidget();
    static bool IsEcheckWidgetEnabledByThrottling();
    static bool DecideRollout();
    static bool DecideByTransactionCount();
    static void CacheECheckWidgetShown();
    static bool IsAuthIdInExceptionList();
    // 0 when the query fails.
    static int32_t GetECheckTransactionCount();
};

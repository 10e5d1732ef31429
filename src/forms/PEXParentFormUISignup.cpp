// What the card hook offers a company that lacks the payment service.
#include "src/commands/AccountLink.h"
#include "src/commands/Pages.h"
#include "src/forms/FormObjects.h"
#include "src/forms/PEXParentFormUI.h"
#include "src/module/FormDefinitions.h"
#include "src/module/Module.h"
#include "src/support/PexUtils.h"

using Hook = CPEXParentFormUI;
using Util::TString;

namespace {

class PEXServiceInfoForm {
public:
    explicit PEXServiceInfoForm(ReceivePaymentTypes::EPaymentType type) : m_type(type) {}
    virtual ~PEXServiceInfoForm() = default;
    virtual FormWinTag* GetFormWin() const { return m_window; }

    // kNone also when the user cancels.
    ServiceInfoAction Run(HWND parent) {
        using Binder = FOBinder<ServiceInfoAction, const ServiceInfoAction&>;
        int16_t button = FormButton::kCancel;
        FormWinCreate(
            {GetPEXInstance(), DialogId::kServiceInfo, Procedure, this, parent}, button,
            {{ServiceInfoObject::kLinkExistingAccount,
              new Binder({this, &PEXServiceInfoForm::SetAction}, {this, &PEXServiceInfoForm::GetAction})}});
        return button == FormButton::kOk ? m_action : ServiceInfoAction::kNone;
    }

private:
    static intptr_t Procedure(FormWinTag* window, FormEvent event, FormObjTag*, int16_t, intptr_t, intptr_t) {
        if (event == FormEvent::kCreated)
            static_cast<PEXServiceInfoForm*>(FormWinGetRefCon(window))->OnCreate(window);
        return 0;
    }

    void OnCreate(FormWinTag* window) {
        m_window = window;
        const char* service = m_type == ReceivePaymentTypes::kECheckService ? "E-Check" : "credit card";
        const TString text =
            ParamString(FormWinGetObjTitle(window, ServiceInfoObject::kExplanation), service);
        FormWinSetObjTitle(window, ServiceInfoObject::kExplanation, text.c_str());
    }

    const ServiceInfoAction& GetAction() const { return m_action; }
    HRESULT SetAction(const ServiceInfoAction& action, CBFunctor0) {
        m_action = action;
        return S_OK;
    }

    FormWinTag* m_window = nullptr;
    ReceivePaymentTypes::EPaymentType m_type;
    ServiceInfoAction m_action = ServiceInfoAction::kNone;
};

// By these the sign-up page tells from which form a visitor came.
struct PriorityCodes {
    int16_t formId;
    const char* card;
    const char* cardInEntryLevelFlavor;
    const char* check;
};

constexpr PriorityCodes kPriorityCodes[] = {
    {HostFormId::kSalesReceipt, "zq_sales_receipt", "vq_sales_receipt", "srprocesscheck"},
    {HostFormId::kCreditMemo, "zq_credit_memo", "zq_credit_memo", "cmprocesscheck"},
    {HostFormId::kRefund, "zq_refund", "zq_refund", ""},
    {HostFormId::kReceivePaymentsWithAlertBar, "zq_recv_pmt", "vq_recv_pmt", "rpprocesscheck"},
    {HostFormId::kReceivePayments, "zq_recv_pmt", "vq_recv_pmt", "rpprocesscheck"},
};

const char* PriorityCode(int16_t formId, bool forCards) {
    for (const PriorityCodes& codes : kPriorityCodes) {
        if (codes.formId != formId) continue;
        if (!forCards) return codes.check;
        return IsEntryLevelFlavor() ? codes.cardInEntryLevelFlavor : codes.card;
    }
    return "";
}

// The refund form is itself modal, so only a modal page can be used above it.
BrowserPage WelcomePage(FormWinTag* window, const TString& url) {
    return {.url = url,
            .title = Text::kWelcomeTitle,
            .showToolbar = true,
            .modal = FormWinGetFormID(window) == HostFormId::kRefund};
}

}  // namespace

void Hook::PresentServiceInfo(FormWinTag* window, EPaymentType type) {
    if (m_transaction->GetTxnType() == TVIEW_SALES_RECEIPT)
        TellRibbon(m_form, RibbonAnchor::kSalesForm, RibbonText::kCashSaleProcessChecked, false);
    else
        TellRibbon(m_form, RibbonAnchor::kReceivePayments, RibbonText::kProcessChecked, false);

    if (PEXServiceInfoForm(type).Run(FormWinGetWindow(window)) != ServiceInfoAction::kLinkExistingAccount)
        return;
    if (RequirePabpForLinking("zqw:link_pex_account"))
        ExecuteCommand({"zqw:browser", GenerateActivateURL(window)});
}

CArguments Hook::GenerateSignupURL(FormWinTag* window, EPaymentType type) {
    const int16_t formId = FormWinGetFormID(window);
    const bool forCards = type == ReceivePaymentTypes::kCardService || formId == HostFormId::kRefund;
    const TString address =
        forCards ? CreditCardPayment::GetSignupURL() : CreditCardPayment::GetAddCheckByPhoneUrl();
    BrowserPage page = WelcomePage(window, address + "?p_prioritycode=" + PriorityCode(formId, forCards));
    page.fullClient = true;
    return BrowserArguments(page);
}

CArguments Hook::GenerateActivateURL(FormWinTag* window) {
    return BrowserArguments(WelcomePage(window, CreditCardPayment::GetServerBaseURL() + "/j/pex/update"));
}

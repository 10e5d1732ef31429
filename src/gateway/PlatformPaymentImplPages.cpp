// Showing the service's card-entry page and its customer card page, in either of the host's browsers.
#include "platform/host/Commands.h"
#include "platform/host/Configuration.h"
#include "platform/host/Edition.h"
#include "platform/host/EntryForms.h"
#include "platform/host/Messages.h"
#include "platform/host/Preferences.h"
#include "platform/host/Resources.h"
#include "platform/shared/Numbers.h"
#include "platform/windows/WinInet.h"
#include "src/gateway/Level3.h"
#include "src/gateway/PageEvents.h"
#include "src/gateway/PlatformPaymentImpl.h"
#include "src/payments/CreditCardPayment.h"
#include "src/payments/Results.h"
#include "src/services/PageAccess.h"
#include "src/support/Components.h"
#include "src/support/Escaping.h"
#include "src/support/Format.h"
#include "src/support/Log.h"
#include "src/support/PexUtils.h"
#include "src/support/UsageTracking.h"

namespace {

using Properties = IGatewayProperties;

struct Size {
    int width;
    int height;
};

constexpr DWORD kEntryAddressCapacity = 1023;
constexpr Size kEntrySize{200, 200};
constexpr Size kEntryOverlaySize{630, 520};

constexpr DWORD kCustomerAddressCapacity = 255;
constexpr Size kCustomerSize{760, 480};
constexpr int kCustomerOffset = 175;
constexpr uint32_t kCustomerStyle = 0x7F91;
constexpr int32_t kCardsAreKeptOnlineMessage = 2584;

// ---- Addresses.

bool IsSecureAddress(const Util::TString& address) {
    constexpr std::string_view kScheme = "https://";
    return address.GetLength() > kScheme.size() &&
           address.TStringMid(0, kScheme.size()).Equals(kScheme.data(), Util::kIgnoreCase);
}

// Empty when the host gives none.
Util::TString ReadAuthId() {
    _bstr_t authId;
    const auto provider = CreateComponent<IAuthIdProvider>(CLSID_AuthIdProvider);
    if (!provider || FAILED(provider->GetAuthId(authId.Receive()))) return {};
    return authId.Narrow();
}

void AppendCustomerIdArgument(const CAbstractEdListElement& customer, Util::TString& address) {
    constexpr const char* kIdentOfNobody = "FFFFFFFE-0";
    char ident[kListIdentSize] = {};
    if (CName(customer.GetRecNum()).GenerateListIdent(ident).Failed()) return;
    if (Util::CompareStrings(ident, kIdentOfNobody, Util::kIgnoreCase) == Util::kEqual) return;
    address += Util::TString("&customerID=") + ident;
}

std::optional<std::string> Canonical(const Util::TString& address, DWORD capacity) {
    std::string canonical(capacity + 1, '\0');
    if (!InternetCanonicalizeUrlA(address.c_str(), canonical.data(), &capacity, 0)) return std::nullopt;
    canonical.resize(canonical.find('\0'));
    return canonical;
}

// ---- Windows.

// Whether the open sales form has made room for the page.
bool HasOverlay() {
    return gOverlayXCoOrdinates != 0 && gOverlayYCoOrdinates != 0;
}

int ConfiguredLength(const char* key, int fallback) {
    constexpr int kLongest = 1999;
    Util::TString text;
    FileSystem::Quorl::GetValue3("PEX", "Charge", key, text);
    const int length = LeadingInt(text);
    return length >= 1 && length <= kLongest ? length : fallback;
}

Size EntryPageSize() {
    if (!HasOverlay()) return kEntrySize;
    return {ConfiguredLength("windowWidth", kEntryOverlaySize.width),
            ConfiguredLength("windowHeight", kEntryOverlaySize.height)};
}

bool ChoosesChromium(const char* page) {
    return ChooseChromium("isPEXEnabledForCEF", page);
}

enum class Placement { kCallout, kFullClient };

// Returns when the window has closed.
void ShowInChromium(const std::string& address, std::optional<Size> size, Placement placement) {
    CArguments arguments;
    arguments.PutString("url", address);
    arguments.PutString("showToolbar", "n");
    arguments.PutString("HideURL", "y");
    arguments.PutString("type", "AppShellBrowser");
    if (size) {
        arguments.PutInt("Width", size->width);
        arguments.PutInt("Height", size->height);
    }
    if (placement == Placement::kCallout) {
        arguments.PutString("mode", "Callout");
        arguments.PutString("CalloutControlId", std::to_string(gOverlayControlId));
    } else {
        arguments.PutString("modal", "y");
        arguments.PutString("browserSize", "fullClient");
    }
    ExecuteCommand(CCommandAndArgs("zqw:browser", std::move(arguments)));
}

void TrackChromiumLaunch(const char* message, const Util::TString& authId) {
    TrackUsageEvent(
        UsageEvent::kPayments,
        Format("Feature=PaymentsIE2CEF, Message=%s, Status=Success companyAuthId=%s", message, authId.c_str())
            .c_str());
}

// Returns when the window has closed. The host deletes a browser that it has shown.
void ShowInLegacyBrowser(std::unique_ptr<ZQWebBrowser> browser, const std::string& address, Size size) {
    ZQWebBrowser* const window = browser.release();
    if (window->StartBrowsing(address.c_str(), size.width, size.height, TRUE) != 0) browser.reset(window);
}

void ShowEntryPage(std::unique_ptr<ZQWebBrowser> browser, const std::string& address, PEXTxType type,
                   const Util::TString& authId) {
    // Placed even when it will not be shown: the host may take its place from it.
    if (HasOverlay()) {
        browser->SetStartingScreenOffset(gOverlayXCoOrdinates, gOverlayYCoOrdinates);
        browser->SetOverlay(true);
    }
    const Size size = EntryPageSize();
    if (!ChoosesChromium("PCCP")) {
        ShowInLegacyBrowser(std::move(browser), address, size);
        return;
    }
    if (type == PEXTxType::kCharge || type == PEXTxType::kAuthorize)
        ShowInChromium(address, size, Placement::kCallout);
    else
        ShowInChromium(address, std::nullopt, Placement::kFullClient);
    TrackChromiumLaunch("Launched PCCP in CEF", authId);
    ZQ_LOG_INFO("PaymentsIE2CEF Launched PCCP in CEF Browser");
}

void ShowCustomerPage(std::unique_ptr<ZQWebBrowser> browser, const std::string& address,
                      const Util::TString& authId) {
    if (!ChoosesChromium("Save_CreditCard")) {
        browser->SetStartingScreenOffset(kCustomerOffset, kCustomerOffset);
        ShowInLegacyBrowser(std::move(browser), address, kCustomerSize);
        return;
    }
    ShowInChromium(address, kCustomerSize, Placement::kFullClient);
    TrackChromiumLaunch("Save_CreditCard", authId);
    ZQ_LOG_INFO("PaymentsIE2CEF Launched Save Credit Card on Edit Customer screen in CEF Browser");
}

std::string Level3Text(const CTransaction& transaction) {
    const bool everyInvoice =
        KillSwitchHelper::getInstance().IsFeatureEnabled("PEX", "L3MultiInvoiceEnabled");
    return everyInvoice ? GetL3JSONV2(transaction) : GetL3JSON(transaction);
}

}  // namespace

// Null when the host cannot make one.
std::unique_ptr<ZQWebBrowser> PlatformPaymentImpl::MakeBrowser(uint32_t style, BrowserCallback callback) {
    std::unique_ptr<ZQWebBrowser> browser(new (std::nothrow) ZQWebBrowser(nullptr, style, callback));
    if (browser) browser->SetCallerData(this);
    m_submitTime = 0;
    return browser;
}

// ---- The card-entry page.

HRESULT PlatformPaymentImpl::NewSend(PEXTxType type) {
    // The adapter learns of the transaction, but it is the page that sends it.
    ZQ_VERIFY_AS(SUCCEEDED(StartAdapterRequest()), kAdapterRefused);
    m_theAdapter->ClearRequest();

    const Util::TString base = CreditCardPayment::GetPexTxnURL();
    if (!IsSecureAddress(base)) return E_FAIL;
    const Util::TString authId = ReadAuthId();
    int32_t dollars = 0, cents = 0;
    HRESULT hr = m_theTx->get_AmountDollars(&dollars);
    if (SUCCEEDED(hr)) hr = m_theTx->get_AmountCents(&cents);
    if (!ZQ_VERIFY(SUCCEEDED(hr))) return hr;
    // The service takes the cents as a number of their own: five cents are "5".
    const std::string operation = "&type=" + std::to_string(static_cast<int32_t>(type)) +
                                  "&dollars=" + std::to_string(dollars) + "&cents=" + std::to_string(cents);
    const auto address =
        Canonical(base + "/entry?authid=" + authId + operation + EntryPageOptions(), kEntryAddressCapacity);
    if (!address) return E_FAIL;

    if (!SignInForPage()) return kNoPageResult;
    auto browser =
        MakeBrowser(HasOverlay() ? BrowserStyle::kOverlay : BrowserStyle::kDialog, OnPaymentPageEvent);
    if (!browser) return E_FAIL;
    WriteProperty(*m_theTx, &Properties::put_L3JSON, Level3Text(*m_thePayment->GetTransaction()));
    if (FAILED(PrepareForPage(*m_theTx))) return E_FAIL;

    ShowEntryPage(std::move(browser), *address, type, authId);
    const PageOutcome outcome = ReadPageOutcome(*m_theTx);
    if (outcome == PageOutcome::kNoResult) return kNoPageResult;
    return outcome == PageOutcome::kSucceeded ? S_OK : kPageReportedFailure;
}

Util::TString PlatformPaymentImpl::EntryPageOptions() const {
    const CName& customer = m_thePayment->GetTransaction()->GetNameElement();
    Util::TString options;
    if (GetPDynPrefs()->GetCompanyWillBypassPABP()) options += "&serverStore=true";
    AppendCustomerIdArgument(customer, options);
    if (HasOverlay()) options += "&IsOverlayBrowser=y";
    if (IsStoreCardConsentFeatureEnabled()) {
        options += "&storeCardConsentFeature=true";
        options += customer.IsValid() ? "&customerAvailable=true" : "&customerAvailable=false";
    }
    AppendRefundArguments(options);
    options += "&InvoiceDetails=True";
    return options;
}

void PlatformPaymentImpl::AppendRefundArguments(Util::TString& address) const {
    const auto* refund = dynamic_cast<const CARCreditCardRefund*>(m_thePayment->GetTransaction());
    if (!refund || !IsTxnBasedRefundFeatureEnabled() || !IsPEXEnabled()) return;
    address += "&txnId=" + QueryValueEscaped(refund->GetTxnId()) + "&txnBasedRefundFeature=true";
    switch (refund->GetRefundMode()) {
        case 1: address += "&refundMode=TXN_ID_BASED"; break;
        case 2: address += "&refundMode=CARD_PRESENT"; break;
        case 3: address += "&refundMode=MANUAL"; break;
        default: break;
    }
}

// ---- The customer card page.

HRESULT PlatformPaymentImpl::SendCustomerPaymentData() {
    CName* customer = m_thePayment->GetCustomer();
    if (!IsConnected() || !customer || FAILED(WriteCustomerCard(*customer))) return E_FAIL;
    const HRESULT result = SendCustomerPaymentDataViaBrowser();
    // Unless the customer is saved, the file still holds the full number.
    const bool saved = SaveCardToCustomer(result);
    return SUCCEEDED(result) && !saved ? E_FAIL : result;
}

// Moves the number into the gateway object. The customer gives it up only once it has arrived there.
HRESULT PlatformPaymentImpl::WriteCustomerCard(CName& customer) {
    Util::TString number;
    if (customer.GetDecryptedCreditCardNumber(number, CName::kCardReadForPayment).Failed() ||
        FAILED(WriteProperty(*m_theTx, &Properties::put_CCNumber, number)))
        return E_FAIL;
    m_theTx->put_StoreCardConsent(customer.GetCreditCardConsent());
    m_theTx->put_StoreCardConsentSource(customer.GetCreditCardConsentSource());
    customer.SetEncryptedCreditCardNumber(MaskTxnCardNumber(number));

    WriteExpiry(*m_theTx, customer.GetExpirationDate());
    WriteProperty(*m_theTx, &Properties::put_NameOnCard, customer.GetNameOnCard());
    WriteProperty(*m_theTx, &Properties::put_BillingAddress, customer.GetCreditCardAddress());
    WriteProperty(*m_theTx, &Properties::put_BillingZIP, customer.GetCreditCardZip());
    return S_OK;
}

HRESULT PlatformPaymentImpl::SendCustomerPaymentDataViaBrowser() {
    m_theAdapter->ClearRequest();
    const Util::TString authId = ReadAuthId();
    Util::TString wanted = CreditCardPayment::GetPexTxnURL() + "/customer?authid=" + authId;
    AppendCustomerIdArgument(*m_thePayment->GetCustomer(), wanted);
    const auto address = Canonical(wanted, kCustomerAddressCapacity);
    if (!address) return kCardNotStored;
    auto browser = MakeBrowser(kCustomerStyle, OnCustomerSavePageEvent);
    if (!browser || FAILED(PrepareForPage(*m_theTx))) return kCardNotStored;

    OneTimeMessage(GetZQWinInstance(), kCardsAreKeptOnlineMessage);
    if (!CreditCardPayment::AuthenticateUsingPaymentsOAuth()) {
        ZQ_LOG_INFO("Function=SendCustomerPaymentDataViaBrowser AuthenticateUsingPaymentsOAuth failed");
        return kNoPageResult;
    }
    ShowCustomerPage(std::move(browser), *address, authId);
    return ReadPageOutcome(*m_theTx) == PageOutcome::kSucceeded ? S_OK : kCardNotStored;
}

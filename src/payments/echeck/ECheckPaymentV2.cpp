/*
 * An operation signs the user in, prepares the transaction object, works out the window's address,
 * title and size, and launches the plug-in with these packed as JSON. It then reads the outcome
 * from the transaction object, whether or not the launch succeeded. Most window settings come from
 * one remote JSON text and fall back to the built-in page. A receipt for an entry that was not
 * keyed leaves this path and uses the legacy browser.
 */
#include "src/payments/echeck/ECheckPaymentV2.h"

#include "platform/host/Commands.h"
#include "platform/host/Configuration.h"
#include "platform/shared/Numbers.h"
#include "src/services/PageAccess.h"
#include "src/support/Json.h"
#include "src/support/Log.h"

using Util::TString;

namespace {

constexpr const char* kSettings = "eCheckWidgetV2";

// Empty when there is no configuration, or none that can be read.
JsonTree GetQuorlConfig() {
    TString text;
    FileSystem::Quorl::GetValue(kSettings, text);
    JsonTree tree;
    // A text of at most one character is taken as no configuration and is not reported as an
    // error.
    if (text.GetLength() > 1 && FAILED(ParseJsonText(tree, text)))
        ZQ_LOG_ERROR("type=eCheck_Quorl source=DTAppShell errorMsg=Failed to parse");
    return tree;
}

std::string GetQuorlConfigString(const JsonTree& tree, const std::string& action, const char* key,
                                 const std::string& fallback) {
    std::string value;
    // The settings are grouped by action, so "send" and "width" are looked up as "send.width". The
    // result of the lookup is not needed: a missing value and an empty one both lead to the
    // fallback.
    GetJsonPathValue(tree, action + "." + key, value);
    return value.empty() ? fallback : value;
}

int32_t GetQuorlConfigInt(const JsonTree& tree, const std::string& action, const char* key,
                          int32_t fallback) {
    // The fallback makes the trip through text as well: 630 becomes "630" and is read back as 630.
    return LeadingInt(GetQuorlConfigString(tree, action, key, std::to_string(fallback)));
}

// The default size serves the void page, which sets only a path and a title.
struct PluginWindow {
    std::string path;
    std::string title;
    int32_t width = ECheckPage::kWidth;
    int32_t height = ECheckPage::kHeight;
};

PluginWindow ConfiguredWindow(const std::string& action, const ECheckPage& page) {
    // Parsed once here and used for all four values, so they come from the same configuration
    // text.
    const JsonTree tree = GetQuorlConfig();
    return {GetQuorlConfigString(tree, action, "path", page.path),
            GetQuorlConfigString(tree, action, "title", page.title),
            GetQuorlConfigInt(tree, action, "width", ECheckPage::kWidth),
            GetQuorlConfigInt(tree, action, "height", ECheckPage::kHeight)};
}

JsonTree PluginContext(const std::string& address, const PluginWindow& window) {
    JsonTree context;
    PutJsonPathValue(context, "url", address);
    PutJsonPathValue(context, "title", window.title);
    // Sizes go into the context as text, like the positions that Send adds.
    PutJsonPathValue(context, "width", std::to_string(window.width));
    PutJsonPathValue(context, "height", std::to_string(window.height));
    return context;
}

JsonTree MovablePluginContext(const std::string& address, const PluginWindow& window) {
    JsonTree context = PluginContext(address, window);
    PutJsonPathValue(context, "allowMove", "1");
    return context;
}

}  // namespace

bool ECheckPaymentV2::IsEnabled() {
    // Preset to on, so that a lookup which writes nothing leaves the plug-in enabled.
    TString enabled = "1";
    FileSystem::Quorl::GetValue2(kSettings, "enabled", enabled);
    return enabled == "1" || enabled == "true";
}

ECheckPaymentV2::ECheckPaymentV2(ECheckPayment* owner, const char* callOutId, int32_t x, int32_t y)
    : ECheckPaymentBase(owner, x, y), m_callOutId(callOutId ? callOutId : "") {}

HRESULT ECheckPaymentV2::Send(const CName& customer, bool* done) {
    // The sign-in comes first: if it fails, PrepareSend does not run and the outcome of an earlier
    // page is not wiped.
    if (!SignInForPage(" in Send") || FAILED(PrepareSend())) return E_FAIL;

    const PluginWindow window = ConfiguredWindow("send", kECheckSendPage);
    // Uses the configured size, not the built-in one, since the position depends on how much room
    // the window needs on the monitor.
    const RECT place = PlaceAtOverlay(window.width, window.height);
    JsonTree context = PluginContext(SendPageAddress(window.path, customer), window);
    PutJsonPathValue(context, "positionLeft", std::to_string(place.left));
    PutJsonPathValue(context, "positionTop", std::to_string(place.top));
    LaunchPlugin(std::move(context), kECheckSendPage);
    return ReadSendResult(done);
}

HRESULT ECheckPaymentV2::GetReceipt(const TString& txnId, bool* done) {
    const KWSPaymentEntryType entryType = GetOwnerEntryType();
    const bool keyEntered = VerifyKeyEntered(entryType);
    if (!HasTransactionObject() || !SignInForPage(" in GetReceipt")) return E_FAIL;
    // Taken before PrepareTransactionPage, so this route leaves the work to GetReceipt_ZQBrowser.
    if (!keyEntered) return GetReceipt_ZQBrowser(entryType, txnId, done);
    if (FAILED(PrepareTransactionPage())) return E_FAIL;

    // A copy, because the shared page is constant. Its own error type tells a failed launch here
    // from one of the other widget.
    ECheckPage page = kECheckReceiptPage;
    page.errorType = "eCheckV2ReceiptWidgetLaunch";
    const PluginWindow window = ConfiguredWindow("receipt", page);
    LaunchPlugin(MovablePluginContext(TransactionPageAddress(window.path), window), page);
    return ReadResult(done);
}

HRESULT ECheckPaymentV2::Void() {
    if (!HasTransactionObject() || !SignInForPage(" in Void") || FAILED(PrepareTransactionPage()))
        return E_FAIL;

    // The path comes from the single key "voidReceiptPath", not from a group of settings per
    // action, and the size is not configurable: it stays 630 by 500.
    const PluginWindow window{RemoteSetting(kSettings, "voidReceiptPath", kECheckVoidPage.path),
                              kECheckVoidPage.title};
    LaunchPlugin(MovablePluginContext(TransactionPageAddress(window.path), window), kECheckVoidPage);
    return ReadVoidResult();
}

// Whether the launch succeeds decides nothing: only the transaction object knows what the service did.
void ECheckPaymentV2::LaunchPlugin(JsonTree context, const ECheckPage& page) const {
    // The context is taken by value, so the id can be added here for all three pages without
    // touching the caller's tree.
    PutJsonPathValue(context, "callOutId", m_callOutId);
    CArguments arguments;
    arguments.PutString("pluginid", "ECheckPluginV2");
    arguments.PutString("plugincontext", WriteJsonText(context));
    LaunchWidget(CCommandAndArgs("zqw:launch_appshell_plugin", std::move(arguments)), page);
}

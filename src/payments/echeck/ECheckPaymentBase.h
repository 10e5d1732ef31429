// What the ways of showing the service's e-check pages have in common. Every page is modal, and leaves
// its outcome in the host's transaction object.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host/Browser.h"
#include "platform/host/Enumerations.h"
#include "platform/host/Gateway.h"
#include "platform/shared/TString.h"
#include "platform/windows/Windowing.h"

class CCommandAndArgs;
class CName;
class ECheckPayment;

// What a page is called and where it lies, unless configured otherwise, and how its showing is reported.
struct ECheckPage {
    static constexpr int kWidth = 630;
    static constexpr int kHeight = 500;

    const char* path;
    const char* title;
    const char* shownEvent;
    const char* errorType;
    const char* errorMessage;
};

inline constexpr ECheckPage kECheckSendPage = {"zqdt/echeck", "Process an e-check", "ECheckWidgetShown",
                                               "eCheckWidgetLaunch", "error launching eCheck widget"};
inline constexpr ECheckPage kECheckReceiptPage = {"zqdt/echeck-receipt-historical-success", "E-Check receipt",
                                                  "ECheckReceiptWidgetShown", "eCheckReceiptWidgetLaunch",
                                                  "error launching eCheck receipt widget"};
inline constexpr ECheckPage kECheckVoidPage = {
    "zqdt/echeck-receipt-historical-void", "Void an e-check", "ECheckVoidReceiptWidgetShown",
    "eCheckVoidReceiptWidgetLaunch", "error launching eCheck void receipt widget"};

// Asserts, and gives false, for any other entry type than PET_KEY_ENTER.
bool VerifyKeyEntered(KWSPaymentEntryType paymentEntryType);

// When the host could not make the transaction object, every operation gives E_FAIL and shows nothing.
class ECheckPaymentBase {
public:
    ECheckPaymentBase(const ECheckPaymentBase&) = delete;
    ECheckPaymentBase& operator=(const ECheckPaymentBase&) = delete;
    virtual ~ECheckPaymentBase() = default;

    // `*done` becomes true when the user has voided the e-check on the page.
    virtual HRESULT GetReceipt(const Util::TString& txnId, bool* done) = 0;
    virtual HRESULT Send(const CName& customer, bool* done) = 0;
    virtual HRESULT Void() = 0;

    // Tells the service the customer and the amount, sends, and on success stores the service's ids in
    // the owner's transaction.
    HRESULT SendCommon(bool* done);

protected:
    // A legacy window that is made but not open: until it opens, it is its maker's.
    using UnopenedBrowser = std::unique_ptr<ZQWebBrowser>;

    // (x, y) is the position of the overlay on the open sales form.
    ECheckPaymentBase(ECheckPayment* owner, int32_t x, int32_t y);

    bool HasTransactionObject() const { return static_cast<bool>(m_theTx); }
    bool HasOverlayPosition() const { return m_overlayX > 0 && m_overlayY > 0; }
    KWSPaymentEntryType GetOwnerEntryType() const;
    const Util::TString& GetOwnerTransactionId() const;

    // A setting of the remote configuration; `fallback` when it is absent or empty.
    static std::string RemoteSetting(const char* group, const char* key, const char* fallback = "");
    static std::optional<std::string> CustomerListIdent(const CName& customer);
    static std::string SendPageAddress(std::string path, const CName& customer);
    // Of a page about the owner's e-check.
    std::string TransactionPageAddress(const std::string& path) const;

    // After a failure of either, no page may be shown. Only the first wipes the outcome of an earlier one.
    HRESULT PrepareSend();
    HRESULT PrepareTransactionPage();

    // Where a window of this size lies when it starts at the overlay and stays on the monitor.
    RECT PlaceAtOverlay(int32_t width, int32_t height) const;
    // Runs a command that shows the page, and reports whether it could.
    static bool LaunchWidget(const CCommandAndArgs& command, const ECheckPage& page);
    // Null when it cannot be made. An overlay window lies over the sales form.
    static UnopenedBrowser MakeLegacyWindow(bool overlay);
    // Places the window, hands it to the host and returns once it has closed.
    void OpenLegacyWindow(UnopenedBrowser browser, const std::string& address, bool overlay,
                          const char* shownEvent) const;
    // Shows the receipt in the legacy browser and gives the page's outcome; E_FAIL without a window.
    HRESULT GetReceipt_ZQBrowser(KWSPaymentEntryType entryType, const Util::TString& txnId, bool* done);

    HRESULT ReadSendResult(bool* done) const;
    HRESULT ReadResult(bool* done) const;
    HRESULT ReadVoidResult() const;

    static Util::TString GetCompanyFileAuthId();
    static void LogError(const char* type, const char* message);
    static void TrackEvent(const char* message);

private:
    static std::string AppendAuthIdInURLParameter(std::string url);

    HRESULT WriteRequest(const CName& customer);
    void StoreServiceIds();
    void NoteVoidOnPage(bool* done) const;

    ECheckPayment* m_owner;
    ComPtr<IECheckTransaction> m_theTx;
    int32_t m_overlayX;
    int32_t m_overlayY;
};

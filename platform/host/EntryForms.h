// HostEntryForms: the forms on which transactions are entered, and the ways of opening one.
#pragma once

#include "platform/host/Enumerations.h"
#include "platform/host/Forms.h"

class CAccnt;
class CArguments;
class CName;
class COnlinePaymentParentFormUI;
class CPayMeth;
class CTransaction;
class ZQCommandMap;

namespace HostFormId {
inline constexpr int16_t kSalesReceipt = 700;
inline constexpr int16_t kCreditMemo = 800;
inline constexpr int16_t kRefund = 1100;
inline constexpr int16_t kReceivePaymentsWithAlertBar = 5599;
inline constexpr int16_t kReceivePayments = 5600;
}  // namespace HostFormId

// The module of the transaction forms.
HINSTANCE GetTxnFormInstance();

// Where on the screen, and on which control, the open sales form wants the card-entry overlay; 0 for none.
extern int32_t gOverlayXCoOrdinates;
extern int32_t gOverlayYCoOrdinates;
extern int32_t gOverlayControlId;

// The ref-con of its form window points at this base.
class ZQ_EXPORT CTransactionForm {
public:
    static constexpr UINT kRibbonStateMessage = 32869;

    virtual ~CTransactionForm() = default;

    virtual FormWinTag* GetFormWin() = 0;
    virtual CTransaction* GetTransaction() = 0;
    // Null while the form has none.
    virtual COnlinePaymentParentFormUI* GetOnlinePaymentUI() = 0;
    virtual int16_t GetLineItemTableID() const = 0;

    virtual bool HasNoRibbon() const = 0;
    virtual void SendMessageToRibbon(HWND container, UINT message, WPARAM transactionType,
                                     const char* text) = 0;

    // Stores what was typed into the focused field, for which the transaction's write lock is taken.
    // False when either is refused.
    virtual bool CommitCurrentField(bool quietly) = 0;
    // Leaves the present transaction so that the form can show another; -1 when the user stays.
    virtual int ReleaseForTransaction() = 0;
    virtual void RefreshFromTransaction() = 0;
    // Applies the payment to the customer's open invoices, or takes it off them.
    virtual void AutoApply() = 0;
};

class ZQ_EXPORT CReceivePaymentsForm : public CTransactionForm {
public:
    // Opens the form with the command's arguments.
    static HRESULT EditCommand(const CArguments& arguments, const ZQCommandMap* map);
    static bool InstantFundingEligible();
    static bool IsRebillMerchant();

    virtual void ClearOverlayWndEffect() = 0;
    virtual CPayMeth GetDefaultPaymentMethod() const = 0;
    // In this mode a new transaction is an authorisation.
    virtual bool GetIsStackInAuthCaptureMode() const = 0;
    virtual void SetIsStackInAuthCaptureMode(bool on) = 0;
    virtual void ShowUndepositedFunds() = 0;
};

// The Sales Receipt form.
class ZQ_EXPORT CCashSaleUI : public CTransactionForm {
public:
    virtual void ClearOverlayWndEffect() = 0;
    virtual void EnableDefaultPaymentButton() = 0;

    // The form sets the low byte once it has itself told the ribbon whether the payment is to be processed.
    uint16_t m_ribbonUpdateGuard = 0;
};

// The form in a window that FindOurWindow found; null for a null window.
inline CTransactionForm* TransactionFormOf(HWND window) {
    return static_cast<CTransactionForm*>(FormWinGetRefCon(FormWinHandleFromWindow(window)));
}

// The data handle of a Receive Payments form points at this value to ask for an authorisation.
inline constexpr int16_t kAuthorizeModeRequest = 1;

// Why a transaction is opened.
namespace EditTransCode {
inline constexpr int16_t kAuthorization = 1513;
inline constexpr int16_t kKeyEnteredCheck = 2655;
}  // namespace EditTransCode

HWND EditTrans(int32_t recordNumber, int32_t view, int16_t code);
HWND EditTransWithArgs(int32_t view, int16_t code, const CArguments& arguments, const ZQCommandMap* map,
                       HRESULT& result);

namespace TxnMenuCommand {
inline constexpr int16_t kVoid = 329;
}

// Runs a command of the Edit menu on the form's transaction; false when it was not carried out.
bool TxnDoMenuCommand(int16_t command, FormWinTag* window, CTransaction* transaction, const CAccnt& account);

// What a form's check before closing or saving has decided so far.
enum class FormQueryCloseActionType { kProceed = 0, kSave = 1, kStayOpen = 2 };

// The ids of the objects that the Receive Payments form gives to its hook.
struct ReceivePaymentFormObjIDsTag {
    int16_t ids[19];
};

// The same for the refund's sub-form.
struct RefundFormObjIDsTag {
    int16_t processCheckBox;
    int16_t onlineIcon;
    int16_t processedStamp;
    int16_t receiptButton;
    bool receiptWithoutVoid;
    int16_t usdOnlyHelpLink;
};

// Lets the user pick one of a customer's open authorisations.
class AvailableAuthorizationsDialog {
public:
    static bool CustomerHasOpenAuthorizations(const CName& customer);

    explicit AvailableAuthorizationsDialog(const CName& customer);

    // Answers the closing button.
    int16_t Execute();
    // A record number; 0 for none.
    int32_t GetFirstSelectedTxn() const { return m_selected; }

private:
    RecNum m_customer;
    int32_t m_selected = 0;
};

// Records in the card-data audit trail that a card was used.
void AuditTrailSave_TransactionCreditCardNumber(const char* customerName, const char* maskedNumber);

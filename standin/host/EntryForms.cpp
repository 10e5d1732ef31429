/*
 * Records what a component asks of the host's transaction forms and keeps the state that goes with
 * them: edit menu, enabled commands, audit trail and merchant flags. Requests to open a form go
 * through RequestForm, which stores them in EntryForms and tells the listener; the calls that
 * return a window return null. Voiding acts on the transaction itself, and the authorisation
 * picker takes its choice from the User's answers.
 */
#include "standin/host/EntryForms.h"

#include <algorithm>

#include "platform/host/Ledger.h"
#include "standin/Faults.h"
#include "standin/Journal.h"
#include "standin/World.h"
#include "standin/host/User.h"
#include "standin/windows/Loader.h"

using namespace standin;

int32_t gOverlayXCoOrdinates = 0;
int32_t gOverlayYCoOrdinates = 0;
int32_t gOverlayControlId = 0;

namespace {

HRESULT RequestForm(const char* call, const EntryForms::Request& request) {
    // A fault returns before anything is stored, so a failed request leaves no trace in the list.
    if (Fails(call)) return E_FAIL;
    EntryForms& forms = The<EntryForms>();
    forms.requests.push_back(request);
    // The listener gets the caller's object rather than the stored one: a request that it makes in
    // turn may grow the vector and move its elements. Its own request is already in the list by
    // now.
    if (forms.onRequest) forms.onRequest(request);
    return S_OK;
}

// Gives the menu's end() when there is no such item. An insertion may make the iterator invalid,
// so look the item up again after one.
auto FindMenuItem(int16_t id) {
    auto& menu = The<EntryForms>().editMenu;
    return std::find_if(menu.begin(), menu.end(),
                        [id](const EntryForms::MenuItem& item) { return item.id == id; });
}

}  // namespace

HINSTANCE GetTxnFormInstance() {
    // These are static because the returned handle points to them; each call gives the same
    // handle.
    static constexpr StringResource kStrings[] = {{14560, 1, "Customer Payment"},
                                                  {14560, 2, "Amounts for Selected Invoices"}};
    static const ModuleResources resources{.strings = kStrings};
    static HINSTANCE__ library{"HostEntryForms.dll", &resources};
    return &library;
}

HRESULT CReceivePaymentsForm::EditCommand(const CArguments& arguments, const ZQCommandMap*) {
    return RequestForm("CReceivePaymentsForm::EditCommand", {.view = TVIEW_PAYMENT, .arguments = arguments});
}

bool CReceivePaymentsForm::InstantFundingEligible() {
    return The<EntryForms>().instantFundingEligible;
}
bool CReceivePaymentsForm::IsRebillMerchant() {
    return The<EntryForms>().rebillMerchant;
}

HWND EditTrans(int32_t recordNumber, int32_t view, int16_t code) {
    // The result has nowhere to go: the caller gets null on success as well, and only the list of
    // requests tells the difference.
    RequestForm("EditTrans", {view, code, recordNumber});
    return nullptr;
}

HWND EditTransWithArgs(int32_t view, int16_t code, const CArguments& arguments, const ZQCommandMap*,
                       HRESULT& result) {
    // Success must be read from `result`, as the returned window is null in both cases.
    result = RequestForm("EditTransWithArgs", {.view = view, .code = code, .arguments = arguments});
    return nullptr;
}

bool TxnDoMenuCommand(int16_t command, FormWinTag*, CTransaction* transaction, const CAccnt&) {
    LockReturnInfoType holder;
    if (command != TxnMenuCommand::kVoid || Fails("TxnDoMenuCommand")) return false;
    // The lock comes first, and the chain stops at the first failure, so a transaction that is
    // locked elsewhere is not voided. The lock is not released here.
    if (FAILED(transaction->AcquireWriteLock(&holder)) || FAILED(transaction->Void())) return false;
    Util::TString voidMark;
    voidMark.LoadStringA(GetZQWinInstance(), 600, 3);
    // The mark goes in front of the old memo, which is kept. A memo that cannot be set makes the
    // command report false although the transaction is already void.
    return SUCCEEDED(transaction->SetMemo(voidMark + transaction->GetMemo()));
}

bool AvailableAuthorizationsDialog::CustomerHasOpenAuthorizations(const CName& customer) {
    if (!customer.IsValid()) return false;
    const auto open =
        CreateTxList({.view = TVIEW_PAYMENT, .name = customer.GetRecNum(), .openAuthorizationsOnly = true});
    // A list that could not be made counts as no open authorisations.
    return open && !open->transactions.empty();
}

// Keeps only the record number; Execute looks the name up again when it shows the title.
AvailableAuthorizationsDialog::AvailableAuthorizationsDialog(const CName& customer)
    : m_customer(customer.GetRecNum()) {}

int16_t AvailableAuthorizationsDialog::Execute() {
    const std::string title = std::string("Available Authorizations: ") + CName(m_customer).GetName();
    The<Journal>().Add({Journal::kShown, title, EntryForms::kAuthorizationsDialog});
    // With no answer prepared the selection is 0, which means cancel. An answer of 57 selects
    // record 57 and returns kOk.
    m_selected = The<User>().TakeAnswer(EntryForms::kAuthorizationsDialog).value_or(0);
    return m_selected != 0 ? FormButton::kOk : FormButton::kCancel;
}

void AuditTrailSave_TransactionCreditCardNumber(const char* customerName, const char* maskedNumber) {
    // The number is stored as it comes; masking it is up to the caller.
    The<EntryForms>().auditTrail.push_back({customerName, maskedNumber});
}

int16_t MenuGetEditOffset() {
    return 1;
}

void MenuInsertItem(HINSTANCE, int16_t item, int16_t neighbour, MenuPlace) {
    auto& menu = The<EntryForms>().editMenu;
    // The item goes directly after its neighbour whatever place is asked for, and without text
    // until MenuReplaceItem gives it one. If the neighbour is not in the menu, nothing is added.
    if (const auto found = FindMenuItem(neighbour); found != menu.end()) menu.insert(found + 1, {item});
}

void MenuReplaceItem(int16_t item, int16_t replacement, const char* text, bool enabled) {
    // The id changes too, so later calls must look for the replacement's id.
    if (const auto found = FindMenuItem(item); found != The<EntryForms>().editMenu.end())
        *found = {replacement, text, enabled};
}

// Writes an entry even for a command not seen before; until then the map has none, which differs
// from disabled.
void GlueEnableMenuItem(int16_t command) {
    The<EntryForms>().menuCommands[command] = true;
}
void GlueDisableMenuItem(int16_t command) {
    The<EntryForms>().menuCommands[command] = false;
}

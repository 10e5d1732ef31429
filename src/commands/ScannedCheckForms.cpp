/*
 * Turns requests of the check-scanning page into host commands with prefilled arguments. One
 * command chooses a form and copies the page's optional values under the keys which that form
 * expects; the other asks the user and then collects the deposit's lists from the bridge. Both
 * build a new argument set, so other arguments of the page are not passed on. Both also drop the
 * result of ExecuteCommand, so S_OK means that the form was asked for, not that it opened.
 */
#include "src/commands/ScannedCheckForms.h"

#include "platform/host/Edition.h"
#include "platform/shared/Numbers.h"
#include "src/commands/CheckScanningBridge.h"
#include "src/commands/FormArguments.h"
#include "src/module/Module.h"
#include "src/support/Format.h"
#include "src/support/Log.h"
#include "src/support/UserMessages.h"

namespace {

constexpr int32_t kOfferDepositMessage = 19250;

// Holds what differs between the two forms: the same check number goes out as "DocNum" to one and
// as "RefDoc" to the other.
struct CheckForm {
    const char* command;
    const char* checkNumberKey;
    bool takesAmount;
};

constexpr CheckForm kReceivePayments = {"zqw:recvpmts", "DocNum", true};
constexpr CheckForm kSalesReceipt = {"zqw:cashsale", "RefDoc", false};

struct DepositList {
    const char* key;
    // A pointer to a member function, so that one loop can read all the lists from the bridge.
    HRESULT (IPageBridgeTool::*get)(BSTR*);
};

constexpr DepositList kDepositLists[] = {
    {"MasterRecnumList", &IPageBridgeTool::GetMasterRecnumList},
    {"LineItemDocNumList", &IPageBridgeTool::GetLineItemDocNumList},
    {"LineItemAmountList", &IPageBridgeTool::GetLineItemAmountList},
};

// Only reports; the caller still has to return the error itself.
void ReportRefusal(const Util::TString& reason) {
    ZQ_ASSERT_MESSAGE(false, "OpenPrefilledFormForScannedCheck: %s", reason.c_str());
}

// Null when the page asks for no form that can be used.
const CheckForm* ChooseForm(const CArguments& arguments) {
    // Each refusal falls out of the chain to the null at the end. "sr" is also refused while
    // Tarnwick Inventory is enabled.
    Util::TString form;
    if (!arguments.GetString("Form", form))
        ReportRefusal("ZQCommand argument not found.");
    else if (form == "rp")
        return &kReceivePayments;
    else if (form != "sr")
        ReportRefusal(Format("Invalid value %s for ZQCommand Form argument.", form.c_str()));
    else if (TarnwickInventory::IsTarnwickEnabled())
        ReportRefusal("Can't use Scanned Check Sales Receipts and Tarnwick Inventory.");
    else
        return &kSalesReceipt;
    return nullptr;
}

void PutCheckMethod(CArguments& arguments) {
    PutPaymentMethod(arguments, "Check", PayMethod::kCheck);
}

}  // namespace

OpenPrefilledFormForScannedCheck::OpenPrefilledFormForScannedCheck()
    : ZQCommand(GetPEXInstance(), "open_prefilled_form_for_scanned_check") {}

HRESULT OpenPrefilledFormForScannedCheck::Execute(const CArguments& arguments, const ZQCommandMap*) const {
    const CheckForm* form = ChooseForm(arguments);
    if (!form) return E_INVALIDARG;

    CArguments prefill;
    // The page's hexadecimal becomes a decimal padded with spaces to eight places: "1F" is 31 and
    // is passed as six spaces and "31".
    if (Util::TString name; arguments.GetString("Name", name))
        prefill.PutString("Name", Format("%8d", static_cast<int32_t>(LeadingHex(name))));
    if (Util::TString number; arguments.GetString("CheckNum", number))
        prefill.PutString(form->checkNumberKey, number);
    if (BalType amount; arguments.GetAmount("Amount", amount)) {
        if (!form->takesAmount) {
            ReportRefusal("Amount prefill only support for Sales Receipt form.");
            return E_INVALIDARG;
        }
        prefill.PutAmount("Amount", amount);
    }
    PutCheckMethod(prefill);
    prefill.PutInt("PaymentEntryType", PET_SCANNED);
    prefill.PutBool("New", true);
    ExecuteCommand({form->command, prefill});
    return S_OK;
}

OpenPrefilledDepositWithScannedChecks::OpenPrefilledDepositWithScannedChecks()
    : ZQCommand(GetPEXInstance(), "open_prefilled_deposit_with_scanned_checks") {}

HRESULT OpenPrefilledDepositWithScannedChecks::Execute(const CArguments&, const ZQCommandMap*) const {
    // The answer 0 ends the command as a success, before the bridge is created.
    if (ShowHostActionMessage(kOfferDepositMessage) == 0) return S_OK;

    CArguments prefill;
    prefill.PutBool("New", true);
    PutCheckMethod(prefill);
    try {
        const ComPtr<IPageBridgeTool> bridge = CreateCheckScanningBridge();
        for (const auto& [key, get] : kDepositLists) {
            Util::TString list;
            ReadBridgeList(*bridge, get, list);
            // An empty list is left out instead of being passed as an empty argument.
            if (!list.IsEmpty()) prefill.PutString(key, list);
        }
    } catch (const _com_error& error) {
        // Leaves before ExecuteCommand, so no deposit form is opened after a bridge error.
        return ReportBridgeFailure(error.Error());
    }
    ExecuteCommand({"zqw:deposit", prefill});
    return S_OK;
}

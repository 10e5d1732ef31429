#include "src/module/FormDefinitions.h"

#include "platform/host/Forms.h"

namespace {

using enum FormObjKind;

constexpr FormObjectResource kUseUndepositedFunds[] = {
    {3501,
     kText,
     "You are depositing payments to an account other than Undeposited Funds. Corvex hightly recommends "
     "depositing payments processed via Zanquill Payments to Undeposited Funds because this will make it "
     "easier to match your Zanquill Desktop deposits and bank statements.\n\n"
     "Click the \"Deposit to\" drop-down to select Undeposited Funds.\n\n"
     "You can set Sales and Customers Company Preferences to use Undeposited Funds as the default account.",
     {10, 10, 280, 80}},
    {3502, kText, "Click Cancel to change the \"Deposit to\" value.", {10, 95, 280, 10}},
    {3503, kText, "Click Save Anyway to process this transaction.", {10, 110, 280, 10}},
    {FormButton::kOk, kButton, "Save Anyway", {75, 130, 70, 15}},
    {FormButton::kCancel, kButton, "Cancel", {155, 130, 70, 15}},
};

constexpr FormObjectResource kDontUseRefundCheck[] = {
    {3601, kText, "Are you sure you want to issue a Check Refund?", {10, 10, 280, 10}},
    {3602,
     kText,
     "You do not have to issue a Check Refund for a credit card refund. Zanquill automatically creates a "
     "Journal Entry when you process a Credit Memo.",
     {10, 25, 280, 30}},
    {3603, kText, "Process this Credit Memo and issue a Check Refund anyway?", {10, 60, 280, 10}},
    {FormButton::kOk, kButton, "Yes", {75, 80, 70, 15}},
    {FormButton::kCancel, kButton, "No", {155, 80, 70, 15}},
};

constexpr FormObjectResource kDontUseRefundCheckNextTime[] = {
    {3701,
     kText,
     "By issuing a Check Refund, you have already accounted for this credit card refund, so you do not have "
     "to process this transaction to ensure Zanquill handles the credit properly.",
     {10, 10, 280, 30}},
    {3702,
     kText,
     "In the future, Corvex strongly recommends not creating a Check Refund for a credit card return. ",
     {10, 45, 280, 20}},
    {3703,
     kText,
     "If you still want to proceed,  click OK to process this transaction anyway.",
     {10, 70, 280, 10}},
    {FormButton::kOk, kButton, "OK", {75, 90, 70, 15}},
    {FormButton::kCancel, kButton, "Cancel", {155, 90, 70, 15}},
};

constexpr FormObjectResource kServiceInfo[] = {
    {ServiceInfoObject::kExplanation,
     kText,
     "To process %1 transactions in Zanquill Desktop,\nyou will need a Zanquill Payments account.",
     {10, 10, 240, 20}},
    {ServiceInfoObject::kLinkExistingAccount,
     kOption,
     "Link to an existing Zanquill Payments account",
     {20, 40, 230, 10}},
    {FormButton::kOk, kButton, "OK", {55, 65, 70, 15}},
    {FormButton::kCancel, kButton, "Cancel", {135, 65, 70, 15}},
};

constexpr FormResource kForms[] = {
    {DialogId::kUseUndepositedFunds, "Warning", "HAP_ACCOUNT_UNDEPOSITED_FUNDS", kUseUndepositedFunds},
    {DialogId::kDontUseRefundCheck, "Zanquill Message", "HAP_PEX_CREDIT_NO_CHECKREFUND", kDontUseRefundCheck},
    {DialogId::kDontUseRefundCheckNextTime, "Warning", "HAP_PEX_CREDIT_NO_CHECKREFUND_NEXTTIME",
     kDontUseRefundCheckNextTime},
    {DialogId::kServiceInfo, "Zanquill Payments", "", kServiceInfo},
};

}  // namespace

std::span<const FormResource> FormDefinitions() {
    return kForms;
}

#include "src/module/FormDefinitions.h"

#include <algorithm>
#include <array>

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

constexpr FormObjectResource kSwipe[] = {
    {SwipeObject::kPicture, kPicture, "", {10, 10, 60, 45}, false, 2051},
    {SwipeObject::kPrompt, kText, "Swipe the credit card now.", {80, 10, 190, 10}},
    {SwipeObject::kClosingNotice,
     kText,
     "This window will close after the card is read successfully.",
     {80, 28, 190, 20}},
    {SwipeObject::kProgress, kProgressBar, "", {80, 28, 190, 10}, true},
    {SwipeObject::kUpgradeLink, kLink, "", {10, 60, 260, 20}},
    {FormButton::kCancel, kButton, "&Cancel", {65, 88, 70, 15}},
    {FormButton::kHelp, kButton, "&Help", {145, 88, 70, 15}},
};

constexpr FormObjectResource kSwipeWarning[] = {
    {SwipeObject::kWarning,
     kText,
     "To enable Zanquill to read a swiped credit card, click the Swipe icon in this form's toolbar.",
     {10, 10, 240, 30}},
    {FormButton::kOk, kButton, "&OK", {95, 48, 70, 15}},
};

constexpr FormObjectResource kSwipeCancel[] = {
    {SwipeObject::kCancelNotice, kText, "Cancelling credit card swipe...", {10, 10, 200, 10}},
    {FormButton::kOk, kButton, "&OK", {75, 30, 70, 15}},
};

constexpr const char* kOptOutLabel = "Do not display this message in the future";
constexpr int16_t kDiscoveryGraphic = 3300;

constexpr FormObjectResource kDoYouAccept[] = {
    {DoYouAcceptObject::kIntroduction, kText, "", {59, 14, 250, 24}},
    {3325, kPicture, "", {19, 0, 30, 18}, false, kDiscoveryGraphic},
    {DoYouAcceptObject::kYes, kButton, "&Yes", {62, 87, 70, 15}},
    {DoYouAcceptObject::kNo, kButton, "&No", {164, 88, 70, 15}},
    {DoYouAcceptObject::kQuestion, kText, "", {61, 38, 250, 18}},
    {DoYouAcceptObject::kOptOut, kCheckBox, kOptOutLabel, {61, 63, 180, 10}},
};

constexpr FormObjectResource kDidYouKnow[] = {
    {DidYouKnowObject::kHint, kText, "", {60, 15, 227, 34}},
    {3365, kPicture, "", {19, 14, 30, 18}, false, kDiscoveryGraphic},
    {DidYouKnowObject::kLink, kLink, "Learn More", {64, 72, 94, 15}},
    {DidYouKnowObject::kNotNow, kButton, "Not Now", {-10, 0, 0, 0}},
    {DidYouKnowObject::kSecondLine, kText, "", {60, 27, 162, 9}},
    {3363, kText, kOptOutLabel, {83, 46, 162, 9}},
    {DidYouKnowObject::kOptOut, kCheckBox, "", {62, 45, 12, 9}},
};

// Both receipts are built of the same objects, with captions in either style.
constexpr auto ReceiptObjects(bool inCapitals) {
    using namespace ReceiptObject;
    const auto caption = [inCapitals](int16_t id, int16_t y, const char* plain, const char* capitals,
                                      bool hidden = false) {
        return FormObjectResource{id, kText, inCapitals ? capitals : plain, {20, y, 130, 10}, hidden};
    };
    const auto value = [](int16_t id, int16_t y, bool hidden = false) {
        return FormObjectResource{id, kText, "", {160, y, 170, 10}, hidden};
    };
    return std::to_array<FormObjectResource>({
        {kHeading, kText, "", {10, 34, 330, 12}},
        caption(kNameCaption, 54, "Name on Card", "NAME ON CARD"),
        value(kName, 54),
        caption(kAmountCaption, 66, "Amount", "AMOUNT"),
        value(kAmount, 66),
        caption(kDateCaption, 78, "Date", "DATE"),
        value(kDate, 78),
        caption(kCardNumberCaption, 90, "Credit Card Number", "CREDIT CARD NUMBER"),
        value(kCardNumber, 90),
        caption(kExpiryCaption, 102, "Expiration Date", "EXPIRATION DATE"),
        value(kExpiry, 102),
        caption(kEntryModeCaption, 114, "", ""),
        value(kEntryMode, 114),
        caption(kTerminalIdCaption, 126, "", ""),
        value(kTerminalId, 126),
        caption(kAidCaption, 138, "", ""),
        value(kAid, 138),

        {kIdGroup, kGroup, "Payment ID's", {10, 156, 330, 56}},
        caption(kTransIdCaption, 170, "Transaction ID", "TRANSACTION ID"),
        value(kTransId, 170),
        caption(kTypeCaption, 182, "Transaction Type", "TRANSACTION TYPE"),
        value(kType, 182),
        caption(kAuthCodeCaption, 194, "Authorization Code", "AUTHORIZATION CODE"),
        value(kAuthCode, 194),
        caption(kVoidedIdCaption, 194, "Voided Transaction ID", "VOIDED TRANSACTION ID", true),
        value(kVoidedId, 194, true),

        // With the space below it, this group is as high as the buttons rise when it is hidden.
        {kFraudGroup, kGroup, "Fraud Detection Results", {10, 220, 330, 142}},
        {kAvsCaption, kText, "", {20, 236, 210, 10}},
        {kAvsVerdict, kText, "", {240, 236, 90, 10}},
        {kAvsResult, kText, "", {20, 250, 310, 30}},
        {kCscCaption, kText, "", {20, 288, 210, 10}},
        {kCscVerdict, kText, "", {240, 288, 90, 10}},
        {kCscResult, kText, "", {20, 302, 310, 30}},
        {kFraudLink,
         kLink,
         "How can these results help me prevent fraud?",
         {20, 342, 310, 10},
         false,
         0,
         "HAP_SVC_PEX_PREVENT_FRAUD"},

        {FormButton::kClose, kButton, "&Close", {20, 370, 70, 15}},
        {kVoid, kButton, "&Void Payment", {100, 370, 70, 15}},
        {FormButton::kHelp, kButton, "&Help", {180, 370, 70, 15}},
        {kPrint, kButton, "&Print", {260, 370, 70, 15}},
    });
}

constexpr auto kReceipt = ReceiptObjects(false);

constexpr auto kOverlayReceipt = [] {
    std::array<FormObjectResource, kReceipt.size() + 2> objects{{
        {ReceiptObject::kSuccess, kText, "Transaction Successful", {10, 6, 330, 14}},
        {ReceiptObject::kFunds, kText, "Funds will clear in 2 - 3 business days", {10, 21, 330, 10}},
    }};
    const auto shared = ReceiptObjects(true);
    std::copy_backward(shared.begin(), shared.end(), objects.end());
    return objects;
}();

constexpr FormResource kForms[] = {
    {DialogId::kReceipt, "Receipt", "", kReceipt},
    {DialogId::kSwipe, "Swipe Credit Card", "HAP_CCARD_READER_FORM", kSwipe},
    {DialogId::kSwipeWarning, "Warning", "", kSwipeWarning},
    {DialogId::kSwipeCancel, "Cancel Credit Card Swipe", "", kSwipeCancel},
    {DialogId::kDoYouAccept, "Pexward Message", "", kDoYouAccept},
    {DialogId::kDidYouKnow, "Pexward Message", "", kDidYouKnow},
    {DialogId::kUseUndepositedFunds, "Warning", "HAP_ACCOUNT_UNDEPOSITED_FUNDS", kUseUndepositedFunds},
    {DialogId::kDontUseRefundCheck, "Zanquill Message", "HAP_PEX_CREDIT_NO_CHECKREFUND", kDontUseRefundCheck},
    {DialogId::kDontUseRefundCheckNextTime, "Warning", "HAP_PEX_CREDIT_NO_CHECKREFUND_NEXTTIME",
     kDontUseRefundCheckNextTime},
    {DialogId::kServiceInfo, "Zanquill Payments", "", kServiceInfo},
    {DialogId::kOverlayReceipt, "Process Credit / Debit Card Payment", "", kOverlayReceipt},
};

}  // namespace

std::span<const FormResource> FormDefinitions() {
    return kForms;
}

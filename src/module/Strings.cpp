#include "src/module/Strings.h"

#include <array>

#include "src/module/Module.h"

namespace {

using namespace Text;

constexpr StringResource Row(TextId name, const char* text) {
    return {name.table, name.id, text};
}

// Ordered by table, then by id.
constexpr StringResource kStrings[] = {
    Row(kGoOnlineTitle, "Zanquill Payments"),
    Row(kVoidNeedsGoingOnline,
        "Voiding this transaction requires going online.  Do you want to go online to void the transaction?"),

    Row(kPaymentApproved, "The payment has been approved"),
    Row(kCreditApproved, "The credit has been approved"),
    Row(kTransactionVoided, "The transaction has been voided"),
    Row(kAvsBothMatch, "The street address and the ZIP code match."),
    Row(kAvsNeitherMatches, "Neither the street address nor the ZIP code matches."),
    Row(kAvsStreetFailsZipUnavailable, "The street address does not match; the ZIP code was not checked."),
    Row(kAvsStreetUnavailableZipFails, "The ZIP code does not match; the street address was not checked."),
    Row(kAvsUnavailable, "The address was not checked."),
    Row(kAvsStreetMatchesZipUnavailable, "The street address matches; the ZIP code was not checked."),
    Row(kAvsStreetUnavailableZipMatches, "The ZIP code matches; the street address was not checked."),
    Row(kAvsStreetMatchesZipFails, "The street address matches, but the ZIP code does not."),
    Row(kAvsStreetFailsZipMatches, "The ZIP code matches, but the street address does not."),
    Row(kNoPaymentReceipt, "There is no processed payment receipt for this transaction."),
    Row(kNoCreditReceipt, "There is no processed credit receipt for this transaction."),
    Row(kSwipeUpgradeTip,
        "Not yet signed up to swipe cards?  You may be able to lower\nyour merchant account costs."),
    Row(kAvsResultCaption, "Address Verification Service (AVS) Result"),
    Row(kCannotSwipeProcessed, "You can't swipe a card for a transaction that has already been processed."),
    Row(kRefundApproved, "The refund has been approved"),
    Row(kNoRefundReceipt, "There is no processed refund receipt for this transaction."),
    Row(kCscResultCaption, "Card Security Code (CSC) Result"),
    Row(kCscMatches, "The card security code matches."),
    Row(kCscFails, "The card security code does not match."),
    Row(kCscUnavailable, "The card security code was not checked."),
    Row(kCardNumberTitle, "Credit Card Number"),
    Row(kReenterCardNumber,
        "For security reasons, the full (unmasked) credit card\nnumber for this transaction is no longer "
        "available.\nPlease reenter it."),
    Row(kOfferToSaveCardNumber,
        "You can save the credit card number for this customer\nso the next time you process a credit card "
        "payment\nfrom them, you won't have to reenter the number.\nIf you don't save this number now, "
        "you'll have to\nreenter it if you process the transaction later.\n\nWould you like to save the "
        "credit card number for this\ncustomer so you can use it for future transactions?"),
    Row(kNoticeTitle, "Zanquill Payments"),
    Row(kMatch, "- Match"),
    Row(kNoMatch, "- No Match"),
    Row(kUnavailable, "- Unavailable"),
    Row(kNoAuthorizationReceipt, "There is no processed authorization receipt for this transaction."),
    Row(kRememberToCapture,
        "Don't forget to return to this form and charge the\ncard to complete this transaction.  If you do "
        "not do\nthis within 7 days, the authorization may have\nexpired and the charge will be declined "
        "when you\ntry to process it."),
    Row(kFundsAuthorized, "Funds for this transaction have been authorized"),
    Row(kCannotSwipeAuthorized, "You can't swipe a card for a transaction that has already been authorized."),
    Row(kCaptureAmountDiffers,
        "The amount you are charging this card is different from the authorized amount.This will result in "
        "higher fees for this transaction.\n\nDo you want to continue?"),
    Row(kFundsCaptured, "Funds for this transaction have been captured"),
    Row(kReceiptIsInPointOfSale,
        "This credit or debit card transaction was processed through Zanquill Point of Sale.\n\nTo view the "
        "receipt, you must use Zanquill Point of Sale."),

    Row(kPaymentReceiptTitle, "Processed Payment Receipt"),
    Row(kCreditReceiptTitle, "Processed Credit Receipt"),
    Row(kVoidReceiptTitle, "Processed Void Receipt"),
    Row(kPrintedMerchantNumber, "Merchant No.:"),
    Row(kPrintedTotal, "Total:"),
    Row(kPrintedExpiry, "Exp. Date:"),
    Row(kPrintedEntryMode, "Entry Mode:"),
    Row(kPrintedName, "Name:"),
    Row(kPrintedAuthCode, "Auth. Code:"),
    Row(kPrintedTransId, "Trans. ID:"),
    Row(kPrintedTerminalId, "Terminal ID:"),
    Row(kPrintedTransNumber, "Zanquill Trans. No:"),
    Row(kPrintedOriginalTransId, "Original Trans. ID:"),
    Row(kVoidButton, "&Void"),
    Row(kProcessPrefix, "Process "),
    Row(kPaymentWhenSaving, " payment when saving"),
    Row(kCash, "Cash"),
    Row(kCheck, "Check"),
    Row(kUnknownCard, "Unknown"),
    Row(kAmericanExpress, "American Express"),
    Row(kVisa, "Visa"),
    Row(kMasterCard, "MasterCard"),
    Row(kDiscover, "Discover"),
    Row(kVisaInCapitals, "VISA"),
    Row(kMasterCardInTwoWords, "Master Card"),
    Row(kMemoTransId, "Trans. ID "),
    Row(kWelcomeTitle, "Welcome to the Zanquill Payments"),
    Row(kAccountManagerTitle, "Zanquill Payments"),
    Row(kPaymentsPageTitle, "Zanquill Payments"),
    Row(kReadingCardTitle, "Reading Credit Card"),
    Row(kReadingCard, "Reading Credit Card Information..."),
    Row(kSignatureRule, "X ______________________________"),
    Row(kSignature, "Signature"),
    Row(kAgreement,
        "I agree to pay the total amount shown above in compliance with the cardholder agreement"),
    Row(kAgreementInTwoLines,
        "I agree to pay the total amount shown above\nin compliance with the cardholder agreement"),
    Row(kPrintedSale, "SALE"),
    Row(kPrintedCredit, "CREDIT"),
    Row(kPrintedVoid, "VOID"),
    Row(kMerchantCopy, "MERCHANT COPY"),
    Row(kCustomerCopy, "CUSTOMER COPY"),
    Row(kNotApplicable, "N/A"),
    Row(kCancellingRead, "Cancelling credit card reading..."),
    Row(kSwipeCancelled, "The credit card swipe has been cancelled."),
    Row(kThankYou, "Thank you for your business"),
    Row(kRefundReceiptTitle, "Processed Refund Receipt"),
    Row(kVoidRefundButton, "&Void Refund"),
    Row(kDebitCard, "Debit Card"),
    Row(kGiftCard, "Gift Card"),
    Row(kECheck, "E-Check"),
    Row(kPrintedAuthorization, "AUTHORIZATION"),
    Row(kPrintedCapture, "CAPTURE"),
    Row(kSale, "Sale"),
    Row(kVoid, "Void"),
    Row(kAuthorization, "Authorization"),
    Row(kCredit, "Credit"),
    Row(kCapture, "Capture"),
    Row(kPaymentIds, "Payment ID's"),
    Row(kAuthorizationIds, "Authorization ID's"),
    Row(kAuthorizationFormTitle, "Customer Payment"),
    Row(kAuthorizePrefix, "Authorize "),
    Row(kFunds, "funds"),
    Row(kWhenSaving, " when saving"),
    Row(kAuthorizationHeading, "Amounts"),
    Row(kAuthorizationReceiptTitle, "Authorization Receipt"),
    Row(kCaptureFormTitle, "Customer Payment"),
    Row(kCapturePrefix, "Process "),
    Row(kCaptureHeading, "Amounts"),
    Row(kEnablePayment, "Enable Payment"),
    Row(kDisablePayment, "Disable Payment"),
    Row(kCaptureReceiptTitle, "Capture Payment Receipt"),
    Row(kInterviewTitle, "Get More From Zanquill"),
    Row(kGettingStartedTitle, "Zanquill Merchant Service - Getting Started"),
    Row(kEntryModeCaption, "ENTRY MODE"),
    Row(kAidCaption, "AID"),
    Row(kTerminalIdCaption, "TERMINAL ID"),
    Row(kNoTransferFees, "No additional transfer fees or taxes apply"),
    Row(kDisclaimer,
        "Corvex Payments Inc (Rell) processes payments as an agent of the business. A payment processed by "
        "Rell counts as payment to the business and satisfies your obligation to pay it. Money movement is "
        "provided under Rell's money transmission licenses (no. 000000). Rell can be reached at 1 Example "
        "Street, Anytown, CA 90000, or on 800-555-0100."),
    Row(kRule, "________________________________"),

    Row(kProcessedTransactionTitle, "Processed Transaction"),
    Row(kDoNotDeleteProcessed,
        "You should not delete this transaction because it has already been processed online.\nTo reverse "
        "it, void it or process an offsetting credit or payment transaction.\n\nNote that online "
        "transactions can only be voided on the same day that they were processed."),
    Row(kCancelButton, "Cancel"),
    Row(kDeleteAnywayButton, "Delete Anyway"),
    Row(kYesButton, "Yes"),
    Row(kNoButton, "No"),
    Row(kWarningTitle, "Warning"),
    Row(kCloseWithUnsavedVoid,
        "You have processed a credit card transaction void. Closing this transaction without saving will not "
        "undo the credit card transaction void.  Are you sure you want to close this transaction without "
        "saving?"),
    Row(kNeedsCardService,
        "To access this service, your company needs to be subscribed to Zanquill Merchant Services."),
    Row(kCardExpired, "The expiration date for this credit card is in the past."),
    Row(kNoReceiptSelected, "No receipts were printed because a receipt type was not selected."),
    Row(kNeedsMerchantService,
        "To access this service, your company needs to be subscribed to Zanquill Merchant Services or "
        "Zanquill Merchant Service for Terminals (Terminal Download)."),
    Row(kDoNotDeleteScannedCheck,
        "You should not delete this transaction because it has already been processed online.\nTo reverse "
        "it, process an offsetting credit or payment transaction."),
    Row(kDoNotVoidScannedCheck,
        "You should not void this transaction because it has already been processed online.\nTo reverse it, "
        "process an offsetting credit or payment transaction."),
    Row(kVoidAnywayButton, "Void Anyway"),
    Row(kAuthorizationNeedsCard, "An authorization must have a credit card payment method."),

    Row(kVoidingStatus, "Voiding Credit Card Transaction"),

    Row(kProcessingFailureTitle, "Transaction processing failure"),
    Row(kProcessingFailed, "The credit card processing failed."),
    Row(kDeclined, "The credit card transaction was declined."),
    Row(kInvalidCardNumber, "The credit card processing failed due to an invalid credit card number."),
    Row(kInsufficientFunds, "The credit card processing failed due to insufficient funds available."),
    Row(kInvalidAccountNumber, "The credit card processing failed due to an invalid account number."),
    Row(kCardTypeNotSupported,
        "The credit card processing failed because your merchant bank account does not support the credit "
        "card type that was submitted."),
    Row(kMerchantNotRecognized,
        "The credit card processing failed because the processor does not recognize your merchant account "
        "information. Contact your acquiring bank to resolve this problem."),
    Row(kVoiceAuthorizationPossible,
        "The credit card transaction was declined but could be approved with a verbal authorization from the "
        "bank that issued the card."),
    Row(kCreditFailed,
        "The credit card credit failed. Please make sure you have not already credited this transaction, or "
        "that this is a creditable transaction."),
    Row(kVoidFailed,
        "The credit card transaction void failed. Please make sure the transaction has not already been "
        "voided. If the transaction has already settled, you'll need to submit a credit."),
    Row(kCaptureFailed,
        "The credit card capture transaction failed. Only authorization transactions can be captured."),
    Row(kSalesCapExceeded, "The credit card processing failed because the sales cap was exceeded."),

    Row(kNeedsCheckService,
        "To access this feature, your company needs to be subscribed to check processing"),
    Row(kNeedsCheckByPhone, "To access this feature, your company needs to be subscribed to Check By Phone"),
    Row(kNeedsSomeService,
        "To access this feature, your company needs to be subscribed to check or credit card processing"),
    Row(kNeedsAnUnsubscribedService,
        "To access this feature, your company needs to be unsubscribed to check or credit card processing"),
};

}  // namespace

std::span<const StringResource> StringTables() {
    return kStrings;
}

Util::TString LoadText(int16_t table, int16_t id) {
    Util::TString text;
    text.LoadStringA(GetPEXInstance(), table, id);
    return text;
}

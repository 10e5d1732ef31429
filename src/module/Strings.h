// The component's string tables: every text that it shows to a user.
#pragma once

#include <span>

#include "platform/host/Resources.h"

struct TextId {
    int16_t table;
    int16_t id;

    friend constexpr auto operator<=>(const TextId&, const TextId&) = default;
};

namespace Text {

// Going online
inline constexpr TextId kGoOnlineTitle{111, 7};
inline constexpr TextId kVoidNeedsGoingOnline{111, 8};

// Results and notices
inline constexpr TextId kPaymentApproved{122, 1};
inline constexpr TextId kCreditApproved{122, 3};
inline constexpr TextId kTransactionVoided{122, 5};
inline constexpr TextId kAvsBothMatch{122, 8};
inline constexpr TextId kAvsNeitherMatches{122, 9};
inline constexpr TextId kAvsStreetFailsZipUnavailable{122, 10};
inline constexpr TextId kAvsStreetUnavailableZipFails{122, 11};
inline constexpr TextId kAvsUnavailable{122, 12};
inline constexpr TextId kAvsStreetMatchesZipUnavailable{122, 13};
inline constexpr TextId kAvsStreetUnavailableZipMatches{122, 14};
inline constexpr TextId kAvsStreetMatchesZipFails{122, 15};
inline constexpr TextId kAvsStreetFailsZipMatches{122, 16};
inline constexpr TextId kNoPaymentReceipt{122, 17};
inline constexpr TextId kNoCreditReceipt{122, 18};
inline constexpr TextId kSwipeUpgradeTip{122, 20};
inline constexpr TextId kAvsResultCaption{122, 22};
inline constexpr TextId kCannotSwipeProcessed{122, 23};
inline constexpr TextId kRefundApproved{122, 25};
inline constexpr TextId kNoRefundReceipt{122, 26};
inline constexpr TextId kCscResultCaption{122, 27};
inline constexpr TextId kCscMatches{122, 28};
inline constexpr TextId kCscFails{122, 29};
inline constexpr TextId kCscUnavailable{122, 30};
inline constexpr TextId kCardNumberTitle{122, 33};
inline constexpr TextId kReenterCardNumber{122, 34};
inline constexpr TextId kOfferToSaveCardNumber{122, 35};
inline constexpr TextId kNoticeTitle{122, 71};
inline constexpr TextId kMatch{122, 79};
inline constexpr TextId kNoMatch{122, 80};
inline constexpr TextId kUnavailable{122, 81};
inline constexpr TextId kNoAuthorizationReceipt{122, 89};
inline constexpr TextId kRememberToCapture{122, 90};
inline constexpr TextId kFundsAuthorized{122, 92};
inline constexpr TextId kCannotSwipeAuthorized{122, 93};
inline constexpr TextId kCaptureAmountDiffers{122, 99};
inline constexpr TextId kFundsCaptured{122, 101};
inline constexpr TextId kReceiptIsInPointOfSale{122, 102};

// Captions and titles
inline constexpr TextId kPaymentReceiptTitle{123, 1};
inline constexpr TextId kCreditReceiptTitle{123, 2};
inline constexpr TextId kVoidReceiptTitle{123, 3};
inline constexpr TextId kPrintedMerchantNumber{123, 4};
inline constexpr TextId kPrintedTotal{123, 5};
inline constexpr TextId kPrintedExpiry{123, 6};
inline constexpr TextId kPrintedEntryMode{123, 7};
inline constexpr TextId kPrintedName{123, 8};
inline constexpr TextId kPrintedAuthCode{123, 9};
inline constexpr TextId kPrintedTransId{123, 10};
inline constexpr TextId kPrintedTerminalId{123, 11};
inline constexpr TextId kPrintedTransNumber{123, 12};
inline constexpr TextId kPrintedOriginalTransId{123, 14};
inline constexpr TextId kVoidButton{123, 21};
inline constexpr TextId kProcessPrefix{123, 24};
inline constexpr TextId kPaymentWhenSaving{123, 26};
inline constexpr TextId kCash{123, 27};
inline constexpr TextId kCheck{123, 28};
inline constexpr TextId kUnknownCard{123, 29};
inline constexpr TextId kAmericanExpress{123, 30};
inline constexpr TextId kVisa{123, 31};
inline constexpr TextId kMasterCard{123, 32};
inline constexpr TextId kDiscover{123, 33};
inline constexpr TextId kVisaInCapitals{123, 34};
inline constexpr TextId kMasterCardInTwoWords{123, 35};
inline constexpr TextId kMemoTransId{123, 36};
inline constexpr TextId kWelcomeTitle{123, 37};
inline constexpr TextId kAccountManagerTitle{123, 38};
inline constexpr TextId kPaymentsPageTitle{123, 45};
inline constexpr TextId kReadingCardTitle{123, 46};
inline constexpr TextId kReadingCard{123, 47};
inline constexpr TextId kSignatureRule{123, 51};
inline constexpr TextId kSignature{123, 52};
inline constexpr TextId kAgreement{123, 53};
inline constexpr TextId kAgreementInTwoLines{123, 54};
inline constexpr TextId kPrintedSale{123, 56};
inline constexpr TextId kPrintedCredit{123, 57};
inline constexpr TextId kPrintedVoid{123, 58};
inline constexpr TextId kMerchantCopy{123, 59};
inline constexpr TextId kCustomerCopy{123, 60};
inline constexpr TextId kNotApplicable{123, 61};
inline constexpr TextId kCancellingRead{123, 63};
inline constexpr TextId kSwipeCancelled{123, 64};
inline constexpr TextId kThankYou{123, 65};
inline constexpr TextId kRefundReceiptTitle{123, 66};
inline constexpr TextId kVoidRefundButton{123, 67};
inline constexpr TextId kDebitCard{123, 68};
inline constexpr TextId kGiftCard{123, 69};
inline constexpr TextId kECheck{123, 70};
inline constexpr TextId kPrintedAuthorization{123, 72};
inline constexpr TextId kPrintedCapture{123, 73};
inline constexpr TextId kSale{123, 74};
inline constexpr TextId kVoid{123, 75};
inline constexpr TextId kAuthorization{123, 76};
inline constexpr TextId kCredit{123, 77};
inline constexpr TextId kCapture{123, 78};
inline constexpr TextId kPaymentIds{123, 82};
inline constexpr TextId kAuthorizationIds{123, 83};
inline constexpr TextId kAuthorizationFormTitle{123, 84};
inline constexpr TextId kAuthorizePrefix{123, 85};
inline constexpr TextId kFunds{123, 86};
inline constexpr TextId kWhenSaving{123, 87};
inline constexpr TextId kAuthorizationHeading{123, 88};
inline constexpr TextId kAuthorizationReceiptTitle{123, 91};
inline constexpr TextId kCaptureFormTitle{123, 94};
inline constexpr TextId kCapturePrefix{123, 95};
inline constexpr TextId kCaptureHeading{123, 96};
inline constexpr TextId kEnablePayment{123, 97};
inline constexpr TextId kDisablePayment{123, 98};
inline constexpr TextId kCaptureReceiptTitle{123, 100};
inline constexpr TextId kInterviewTitle{123, 103};
inline constexpr TextId kGettingStartedTitle{123, 104};
inline constexpr TextId kEntryModeCaption{123, 124};
inline constexpr TextId kAidCaption{123, 125};
inline constexpr TextId kTerminalIdCaption{123, 126};
inline constexpr TextId kNoTransferFees{123, 130};
inline constexpr TextId kDisclaimer{123, 133};
inline constexpr TextId kRule{123, 135};

// Warnings and their buttons
inline constexpr TextId kProcessedTransactionTitle{124, 3};
inline constexpr TextId kDoNotDeleteProcessed{124, 4};
inline constexpr TextId kCancelButton{124, 5};
inline constexpr TextId kDeleteAnywayButton{124, 6};
inline constexpr TextId kYesButton{124, 9};
inline constexpr TextId kNoButton{124, 10};
inline constexpr TextId kWarningTitle{124, 17};
inline constexpr TextId kCloseWithUnsavedVoid{124, 18};
inline constexpr TextId kNeedsCardService{124, 24};
inline constexpr TextId kCardExpired{124, 25};
inline constexpr TextId kNoReceiptSelected{124, 26};
inline constexpr TextId kNeedsMerchantService{124, 27};
inline constexpr TextId kDoNotDeleteScannedCheck{124, 28};
inline constexpr TextId kDoNotVoidScannedCheck{124, 29};
inline constexpr TextId kVoidAnywayButton{124, 30};
inline constexpr TextId kAuthorizationNeedsCard{124, 31};

// Progress
inline constexpr TextId kVoidingStatus{125, 6};

// Failures of a card transaction
inline constexpr TextId kProcessingFailureTitle{126, 1};
inline constexpr TextId kProcessingFailed{126, 2};
inline constexpr TextId kDeclined{126, 4};
inline constexpr TextId kInvalidCardNumber{126, 5};
inline constexpr TextId kInsufficientFunds{126, 6};
inline constexpr TextId kInvalidAccountNumber{126, 7};
inline constexpr TextId kCardTypeNotSupported{126, 8};
inline constexpr TextId kMerchantNotRecognized{126, 9};
inline constexpr TextId kVoiceAuthorizationPossible{126, 10};
inline constexpr TextId kCreditFailed{126, 11};
inline constexpr TextId kVoidFailed{126, 12};
inline constexpr TextId kCaptureFailed{126, 13};
inline constexpr TextId kSalesCapExceeded{126, 14};

// Check services
inline constexpr TextId kNeedsCheckService{127, 1};
inline constexpr TextId kNeedsCheckByPhone{127, 3};
inline constexpr TextId kNeedsSomeService{127, 4};
inline constexpr TextId kNeedsAnUnsubscribedService{127, 5};

}  // namespace Text

std::span<const StringResource> StringTables();

// Empty for an unknown text.
Util::TString LoadText(int16_t table, int16_t id);
inline Util::TString LoadText(TextId text) {
    return LoadText(text.table, text.id);
}

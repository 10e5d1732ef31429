// The objects of the host's sales forms that the hooks touch. The ids are the host's.
#pragma once

#include <cstdint>

#include "src/forms/FormObjects.h"

// On Receive Payments and on the Sales Receipt.
namespace CardObject {
inline constexpr int16_t kNumberLabel = 5672;
inline constexpr int16_t kNumber = 5673;
inline constexpr int16_t kExpiryLabel = 5675;
inline constexpr int16_t kExpiryMonth = 5676;
inline constexpr int16_t kExpirySeparator = 5680;
inline constexpr int16_t kExpiryYear = 5681;

inline constexpr FormObjects::Ids kAll = {kNumberLabel, kNumber,          kExpiryLabel,
                                          kExpiryMonth, kExpirySeparator, kExpiryYear};
}  // namespace CardObject

// On the Sales Receipt and the Credit Memo.
namespace SalesObject {
inline constexpr int16_t kCustomer = 603;
inline constexpr int16_t kCheckNumber = 628;
inline constexpr int16_t kPaymentButtons = 630;
inline constexpr int16_t kPaymentMethod = 730;
inline constexpr int16_t kSalesReceiptOffer = 781;
inline constexpr int16_t kCreditMemoOffer = 881;
}  // namespace SalesObject

namespace RefundObject {
inline constexpr int16_t kLeftAnchor = 1108;
inline constexpr int16_t kRightAnchor = 1110;
inline constexpr int16_t kCardNumber = 1133;
inline constexpr int16_t kExpiryMonth = 1135;
inline constexpr int16_t kExpiryYear = 1137;
inline constexpr int16_t kProcessCheckBox = 1138;
inline constexpr int16_t kProcessLabel = 1139;
inline constexpr int16_t kProcessIcon = 1140;
inline constexpr int16_t kUsdOnlyHelpLink = 1154;
}  // namespace RefundObject

// On Receive Payments.
namespace PaymentObject {
inline constexpr int16_t kTitle = 5622;
inline constexpr int16_t kCustomer = 5603;
inline constexpr int16_t kAmount = 5604;
inline constexpr int16_t kMethod = 5613;
inline constexpr int16_t kProcessedMethod = 5611;
inline constexpr int16_t kProcessedCard = 5598;
inline constexpr int16_t kCardPanel = 5671;
inline constexpr int16_t kDepositTo = 5616;

inline constexpr int16_t kARAccount = 5601;
inline constexpr int16_t kARAccountLabel = 5602;
inline constexpr int16_t kShiftedARAnchor = 5605;
inline constexpr int16_t kUsualARAnchor = 5623;

// Around the table of open invoices.
inline constexpr int16_t kDiscountsAndCredits = 5617;
inline constexpr int16_t kAutoApply = 5678;
inline constexpr int16_t kFindCustomer = 5656;
inline constexpr int16_t kCustomerBalance = 1527;
inline constexpr int16_t kNoInvoicesMessage = 5682;
inline constexpr FormObjects::Ids kOverUnderAlert = {5669, 5620, 5687};

// The summary of amounts.
inline constexpr int16_t kSummaryHeading = 5684;
inline constexpr int16_t kAmountDueLabel = 5688;
inline constexpr int16_t kAmountDue = 5689;
inline constexpr int16_t kAppliedLabel = 5691;
inline constexpr int16_t kApplied = 5692;
inline constexpr int16_t kDiscountsLabel = 5693;
inline constexpr int16_t kSimpleDiscountsLabel = 5697;
inline constexpr int16_t kDiscounts = 5694;
inline constexpr int16_t kAuthorizedLabel = 5701;
inline constexpr int16_t kAmountToAuthorize = 5702;
inline constexpr int16_t kAuthorizedAmount = 5711;
inline constexpr int16_t kCaptureAmountLabel = 5709;
inline constexpr int16_t kCaptureAmount = 5710;

// Of authorising and capturing.
inline constexpr int16_t kAuthorizeHelp = 5700;
inline constexpr int16_t kAuthorizationStamp = 5703;
inline constexpr int16_t kAuthorizeTableMessage = 5704;
inline constexpr int16_t kCaptureButton = 5706;
inline constexpr int16_t kCaptureHelp = 5707;
inline constexpr int16_t kCaptureTableMessage = 5708;
inline constexpr FormObjects::Ids kPaidMarks = {5677, 5679};

// What cannot be changed once the payment is processed.
inline constexpr FormObjects::Ids kEntryFields = {
    kAmount, kCustomer, CardObject::kNumber, CardObject::kExpiryMonth, CardObject::kExpiryYear, kMethod};
// The same, in the order in which a void or the end of a capture gives them back.
inline constexpr FormObjects::Ids kEditableFields = {
    kCustomer, kAmount, CardObject::kNumber, kMethod, CardObject::kExpiryMonth, CardObject::kExpiryYear};
inline constexpr int16_t kFirstMethodButton = 14349;
inline constexpr FormObjects::Ids kMethodButtons = {kFirstMethodButton, 14350, 14351, 14352, 14353, 14354};
inline constexpr FormObjects::Ids kMoreMethodButtons = {14355, 14356, 14357, 14358, 14359, 14360};
}  // namespace PaymentObject

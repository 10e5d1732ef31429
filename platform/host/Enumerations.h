// The enumerations that the company file stores. Their numbers are persisted.
#pragma once

#include <cstdint>

// The number of a list element or a transaction; 0 is none.
using RecNum = uint32_t;

namespace ZqEnumerations {

enum class PayMethTypeType : int32_t {
    kCash = 0,
    kCheck = 1,
    kAmericanExpress = 2,
    kDiscover = 3,
    kMasterCard = 4,
    kVisa = 5,
    kOther = 6,
    kUnknownCard = 7,
    kDebitCard = 8,
    kGiftCard = 9,
    kECheck = 10,
};

enum class ItemTypeType : int32_t {
    kService = 0,
    kInventory = 1,
    kAssembly = 2,
    kNonInventory = 3,
    kFixedAsset = 4,
    kOtherCharge = 5,
    kSubtotal = 6,
    kGroup = 7,
    kDiscount = 8,
    kPayment = 9,
    kSalesTax = 10,
    kSalesTaxGroup = 11,
    kGroupEnd = 12,
    kOtherTax = 17,
};

enum class EdListTypeType : int32_t {
    kAccounts = 1,
    kNames = 2,
    kItems = 3,
    kMemorizedTransactions = 7,
    kPaymentMethods = 11,
    kSalesTaxCodes = 20,
    kUnits = 21,
    kCurrencies = 22,
};

enum class ReconFundingStatusType : uint32_t {
    kUnknown = 0,
    kPending = 1,
    kFunded = 2,
    kWithheld = 3,
    kNotApplicable = 4,
    kReturned = 5,
};

}  // namespace ZqEnumerations

using PayMethod = ZqEnumerations::PayMethTypeType;
using ItemType = ZqEnumerations::ItemTypeType;
using ListType = ZqEnumerations::EdListTypeType;

// The kind of a transaction, which is also the view that shows it.
enum TViewType : int32_t {
    TVIEW_ANY = 0,
    TVIEW_DEPOSIT = 2,
    TVIEW_CHECK = 3,
    TVIEW_INVOICE = 4,
    TVIEW_SALES_RECEIPT = 5,
    TVIEW_CREDIT_MEMO = 6,
    TVIEW_PAYMENT = 7,
    TVIEW_JOURNAL = 8,
    TVIEW_CARD_REFUND = 13,
};

// How a check payment was entered.
enum KWSPaymentEntryType : int32_t { PET_NONE = 0, PET_SCANNED = 1, PET_KEY_ENTER = 2, PET_OTHER = 3 };

// On whose behalf a record is opened.
enum class FeatureType { kGeneral = 1, kStoredState = 8, kNewRecord = 32 };

// The values of a card record. The component knows them as members of ReceivePaymentTypes.
struct ReceivePaymentEnums {
    enum EPaymentType : int32_t {
        kNoService = 0,
        kCardService = 1,
        kECheckService = 3,
        kScannedCheckService = 4,
    };

    enum EPaymentStatus : int32_t {
        kNotProcessed = 0,
        kFailed = 1,  // To the forms: still to be sent.
        kBeingSent = 2,
        kProcessed = 3,
        kVoided = 4,
    };

    // The codes between the named ones are further refusals of the payment service.
    enum EPEXPaymentErrors : int32_t {
        kUnknownResult = 0,
        kApproved = 1,
        kInvalidAccountNumber = 3,
        kInvalidCardNumber = 4,
        kUnauthorized = 8,
        kCardTypeNotSupported = 9,
        kUnknownMerchant = 10,
        kNeedsVerbalAuthorization = 11,
        kCreditFailed = 12,
        kVoidFailed = 13,
        kCaptureFailed = 14,
        kSalesCapExceeded = 15,
        kReplyUnreadable = 16,
    };

    enum EAVSStatus : int32_t { kAVSFail = 0, kAVSPass = 1, kAVSNotAvailable = 2 };

    enum EPEXTransactionMode : int32_t { kKeyed = 0, kSwiped = 1 };

    enum EPEXCardEntryMode : int32_t {
        kEntryNotGiven = 0,
        kEntryChip = 1,
        kEntryContactless = 2,
        kEntryChipSwiped = 3,
        kEntryKeyed = 4,
        kEntrySwiped = 5,
    };

    // The payment service's own numbering.
    enum EPEXCardVerificationMethod : int32_t { kNoVerification = 0 };
};

// What a company file holds, as plain records to be filled with designated initialisers. A record number
// of 0 is none; a time of 0 becomes the clock's when the record is added.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/host/Ledger.h"
#include "platform/host/MemorizedTransactions.h"
#include "standin/host/company/Attributes.h"

struct CARCreditCardPmtData::Fields {
    ReceivePaymentEnums::EPaymentType paymentType = ReceivePaymentEnums::kCardService;
    ReceivePaymentEnums::EPaymentStatus status = ReceivePaymentEnums::kNotProcessed;
    CreditCardTransactionType operation = kNoOperation;
    ReceivePaymentEnums::EPEXTransactionMode mode = ReceivePaymentEnums::kKeyed;
    DateType32 date;
    int32_t authorizationTime = 0;

    Util::TString number;
    DateType32 expiry;
    Util::TString nameOnCard;
    Util::TString street;
    Util::TString postalCode;
    Util::TString commercialCode;

    int32_t resultCode = 0;
    Util::TString resultMessage;
    Util::TString authorizationCode;
    Util::TString transactionId;
    Util::TString previousTransactionId;
    Util::TString clientTxnId;
    Util::TString merchantNumber;
    ReceivePaymentEnums::EAVSStatus avsStreet = ReceivePaymentEnums::kAVSNotAvailable;
    ReceivePaymentEnums::EAVSStatus avsZip = ReceivePaymentEnums::kAVSNotAvailable;
    ReceivePaymentEnums::EAVSStatus securityCodeMatch = ReceivePaymentEnums::kAVSNotAvailable;

    Util::TString emvAid;
    Util::TString emvTerminalId;
    Util::TString emvAppLabel;
    ReceivePaymentEnums::EPEXCardVerificationMethod emvCvm = ReceivePaymentEnums::kNoVerification;
    ReceivePaymentEnums::EPEXCardEntryMode emvEntryMode = ReceivePaymentEnums::kEntryNotGiven;

    Util::TString batchId;
    int32_t gatewayTimestamp = 0;
    int32_t groupingCode = 0;
    Util::TString methodName;
    ZqEnumerations::ReconFundingStatusType fundingStatus{};
    DateType32 fundingDate;
    int32_t fundingQueryTimestamp = 0;

    RecNum recNum = 0;

    bool operator==(const Fields&) const = default;
};

namespace standin {

using CardRecord = CARCreditCardPmtData::Fields;

struct StoredCard {
    std::string number;
    DateType32 expiry;
    std::string nameOnCard;
    std::string street;
    std::string postalCode;
    std::string commercialCode;
    bool consent = true;
    int16_t consentSource = 0;

    bool operator==(const StoredCard&) const = default;
};

struct Customer {
    using Element = CName;

    std::string name;
    RecNum parent = 0;
    bool hidden = false;
    int32_t timeStamp = 0;
    NameType type = NameType::kCustomer;
    std::string companyName;
    std::string first;
    std::string middle;
    std::string last;
    std::string email;
    std::string emailCc;
    std::string phone;
    std::string accountNumber;
    std::vector<std::string> address;  // The first line is the name as billed.
    std::string postalCode;
    std::string currency = "USD";
    RecNum taxItem = 0;
    RecNum taxCode = 0;
    RecNum preferredMethod = 0;
    StoredCard card;
    int32_t paymentMethodsCode = 0;
    uint32_t matchValue = 0;
    Attributes attributes;

    // Stores the number, and with it the attribute by which the component knows that there is one.
    void SetCardNumber(const std::string& number);
    bool InFilteredView() const { return type == NameType::kCustomer; }
};

struct Item {
    using Element = CItem;

    std::string name;
    RecNum parent = 0;
    bool hidden = false;
    int32_t timeStamp = 0;
    ItemType type = ItemType::kService;
    std::string description;
    BalType price = BalType::NoValue();
    bool priceIsPercent = false;
    RecNum taxCode = 0;
};

struct PaymentMethod {
    using Element = CPayMeth;

    std::string name;
    PayMethod type = PayMethod::kOther;
    bool hidden = false;
};

struct Account {
    using Element = CAccnt;

    std::string name;
    RecNum parent = 0;
    bool hidden = false;
    AccountType type = AccountType::kBank;
    SpecialAccountTypeType special = SpecialAccountTypeType::kNone;
    std::string bankNumber;

    bool InFilteredView() const { return type == AccountType::kBank; }
};

struct TaxCode {
    using Element = CSalesTaxCode;

    std::string name;
    bool taxable = false;
};

struct Unit {
    using Element = CUnit;

    std::string name;
};

struct Currency {
    using Element = CCurrency;

    std::string name;  // Its code.
};

struct MemorizedTransaction {
    using Element = CMTrans;

    std::string name;
    RecNum master = 0;  // Among the company's transactions; a group has none.
};

// The charge that a card refund gives back.
struct RefundedCharge {
    int32_t mode = 0;
    Util::TString transactionId;
    Util::TString number;
    DateType32 expiry;
    Util::TString nameOnCard;
    Util::TString postalCode;
};

struct CardJournalEntry {
    PayMethod type;
    bool reversing = false;

    bool operator==(const CardJournalEntry&) const = default;
};

struct Transaction {
    TViewType type = TVIEW_PAYMENT;
    RecNum customer = 0;
    BalType amount;
    DateType32 date;  // Today, when it is left out.
    std::string docNum;
    std::string memo;
    RecNum paymentMethod = 0;
    RecNum account = 0;
    RecNum depositTo = 0;
    std::vector<std::string> address;
    bool nonPosting = false;
    bool voided = false;
    std::optional<CardRecord> card = CardRecord();

    Util::TString ePaymentTxnId;
    KWSPaymentEntryType entryType = PET_NONE;
    std::string merchantAccountNumber;
    std::optional<OnlinePaymentRecord> onlinePayment;

    // Of a received payment. Whatever of its amount is not applied is left over.
    std::vector<AppliedLine> applied;

    // Of an invoice, a sales receipt or a credit memo.
    std::vector<SalesLine> lines;
    std::optional<int32_t> salesTaxLine;  // A position in `lines`.
    BalType salesTax;
    BalType salesTaxRate;
    CInvoice::PayOptions payOptions = CInvoice::kNoOnlinePayment;
    bool eligibleForOnlinePayment = true;
    bool hasCheckRefund = false;
    std::vector<CardJournalEntry> journalEntries;

    // What only the host's queries tell: of a payment, of a check drawn on `account`, and of an invoice.
    bool cleared = false;
    RecNum expenseAccount = 0;
    bool eInvoiced = false;
    DateType32 dueDate;
    bool paid = false;

    RefundedCharge refunded;
    Attributes attributes;

    // Given when it is first saved, unless they are set. The targets are the transaction's own number and
    // one more for each line.
    RecNum recNum = 0;
    uint32_t transNum = 0;
    int32_t creationTime = 0;
    std::vector<RecNum> targets;
};

}  // namespace standin

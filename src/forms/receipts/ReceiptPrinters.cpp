#include "src/forms/receipts/ReceiptPrinters.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/host/Configuration.h"
#include "platform/host/Preferences.h"
#include "src/forms/receipts/ReceiptTexts.h"
#include "src/module/Module.h"
#include "src/module/PrintLayouts.h"
#include "src/support/PrintEngine.h"
#include "src/support/UserMessages.h"

namespace {

using Printer = PrintCreditCardTransactionReceipt;

// The host files its printed reports under these.
namespace ReportNumber {
constexpr int16_t kPayment = 90;
constexpr int16_t kCreditMemo = 91;
constexpr int16_t kVoid = 92;
constexpr int16_t kRefund = 118;
}  // namespace ReportNumber

constexpr int16_t kReceiptPrintForm = 23;
constexpr int32_t kFullLayoutInches = 4;
constexpr size_t kLongestCompanyName = 59;
constexpr size_t kSpareItems = 10;  // Room that the host wants beyond our fields.

// A company that has entered no address gets the one that the card terminal last reported.
Util::TString CompanyBlock() {
    const PrefsTag* preferences = PrefGetPrefHandle();
    if (!preferences) return {};

    std::vector<Util::TString> lines{preferences->GetCompanyName().view().substr(0, kLongestCompanyName)};
    for (int line = 0; line < PrefsTag::kAddressLines; ++line)
        lines.push_back(preferences->GetCompanyAddressLine(line));
    if (std::all_of(lines.begin() + 1, lines.end(),
                    [](const Util::TString& line) { return line.IsEmpty(); })) {
        Util::TString& address = lines[1];
        DBPreferences::GetCompanyDBPreference("EMVMerchantAddress", address);
        address.TStringReplaceAll(", ", "\n", Util::kMatchCase);
    }
    return CatStrings(lines, '\n');
}

bool IsSelected(int copy) {
    if (copy == Printer::kMerchantCopy) return RpeIsFirstReceiptCopySelected(GetZQWinInstance());
    return copy == Printer::kCustomerCopy && RpeIsSecondReceiptCopySelected(GetZQWinInstance());
}

PrintGeneric::MemberAction SelectCopyCallback(const int* copy, int** formData) {
    if (!IsSelected(*copy)) return PrintGeneric::kSkipMember;
    *formData = new int(*copy);
    return PrintGeneric::kPrintMember;
}

bool FreeCopyCallback(int* formData) {
    delete formData;
    return true;
}

}  // namespace

PrintCreditCardTransactionReceipt::PrintCreditCardTransactionReceipt(CTransaction* transaction,
                                                                     int16_t reportNumber)
    : PrintGeneric({
          .layout = PrintLayoutId::kReceipt,
          .maxFields = 39,
          .maxCaptions = 11,
          .form = kReceiptPrintForm,
          .reportNumber = reportNumber,
          .firstObjectId = 3000,
          .stringTable = Text::kPrintedTotal.table,
          .module = GetPEXInstance(),
          .transaction = transaction,
      }) {}

const CARCreditCardPmtData& PrintCreditCardTransactionReceipt::Record() const {
    return *m_settings.transaction->GetARCreditCardPmtData();
}

// ---- The batch

JOB_END_TYPE PrintCreditCardTransactionReceipt::Print(ECopyOut copies) {
    std::vector<int> members;
    for (const ECopyOut copy : {kMerchantCopy, kCustomerCopy}) {
        if (copies == copy || copies == kBothCopies) members.push_back(copy);
    }

    for (JOB_END_TYPE result = JOB_ABORTED;;) {
        result = PrintBatch(members, SelectCopyCallback, FreeCopyCallback, result == JOB_REPRINT);
        if (result == JOB_DONE && !IsSelected(kMerchantCopy) && !IsSelected(kCustomerCopy))
            WarnUser(Text::kNoReceiptSelected);
        else if (result != JOB_REPRINT && result != JOB_SETUP_CHANGED)
            return result;
    }
}

bool PrintCreditCardTransactionReceipt::RegisterForm(int16_t form, int32_t* error, void* data) {
    FormPageInfo page;
    RpeGetFormPageInfo(GetZQWinInstance(), form, &page);
    if (page.width / FormPageInfo::kUnitsPerInch < kFullLayoutInches)
        m_settings.layout = PrintLayoutId::kNarrowReceipt;
    return PrintGeneric::RegisterForm(form, error, data);
}

bool PrintCreditCardTransactionReceipt::ProcessForm(int16_t form, int32_t* error, void* data) {
    PrintGeneric::ProcessForm(form, error, data);
    FormSetting setting;
    return RpeGetFormSetting(GetZQWinInstance(), m_settings.form, FormSetting::kPrinterSetup, &setting);
}

void PrintCreditCardTransactionReceipt::RemapFieldFormats(int32_t, std::span<PrintFieldRecord> fields) {
    constexpr size_t kRemappedEnd = 31;
    constexpr int16_t kReplaced[] = {15, 36};
    constexpr int16_t kReplacement = 22;
    for (size_t i = 1; i < std::min(fields.size(), kRemappedEnd); ++i) {
        if (std::count(std::begin(kReplaced), std::end(kReplaced), fields[i].format))
            fields[i].format = kReplacement;
    }
}

// ---- The fields

int PrintCreditCardTransactionReceipt::BuildFieldDataToPrint(PrintDataHandle& data, const int* copy) {
    if (!m_settings.transaction->GetARCreditCardPmtData()) return 0;
    return Pack(BuildReceiptFields(*copy), data);
}

Printer::Fields PrintCreditCardTransactionReceipt::BuildReceiptFields(int copy) const {
    using namespace ReceiptField;
    CTransaction& transaction = *m_settings.transaction;
    const CARCreditCardPmtData& record = Record();
    const bool chip = record.GetEmvTxnEntryMode() == ReceivePaymentEnums::kEntryChip;

    Fields fields{
        {kCompany, CompanyBlock()},
        {kDate, ReceiptText::Date(transaction)},
        {kMerchantNumber, record.GetMerchantAccountNumber()},
        {kAid, ReceiptText::OrDash(record.GetEmvTxnAid())},
        {kTotal, ReceiptText::Amount(transaction, kMoneyWithSymbol | kMoneyGrouped)},
        {kCardType, CardTypeName()},
    };
    AddTransactionTypeField(fields);
    fields.push_back({kCardNumber, record.GetCreditCardNumber()});
    fields.push_back({kExpiry, "xx / xx"});
    fields.push_back({kEntryMode, ReceiptText::EntryMode(record.GetEmvTxnEntryMode())});
    fields.push_back({kName, record.GetNameOnCard()});
    AddAuthCodeField(fields);
    fields.push_back({kTransId, record.GetCreditCardTransID()});
    fields.push_back({kTerminalId, ReceiptText::OrDash(chip ? record.GetEmvTxnTerminalId() : "")});
    AddOriginalTransIDFields(fields);
    fields.push_back({kTransNumber, transaction.GetDocNum()});
    AddSignatureFields(fields, copy);
    AddAgreementField(fields, copy);
    if (copy == kCustomerCopy) {
        fields.push_back({kUpperRule, LoadText(Text::kRule)});
        fields.push_back({kThanks, LoadText(Text::kThankYou)});
        fields.push_back({kLowerRule, LoadText(Text::kRule)});
        fields.push_back({kDisclaimer, LoadText(Text::kDisclaimer)});
    }
    fields.push_back(
        {kCopyName, LoadText(copy == kCustomerCopy ? Text::kCustomerCopy : Text::kMerchantCopy)});
    return fields;
}

Util::TString PrintCreditCardTransactionReceipt::CardTypeName() const {
    const Util::TString label = ReceiptText::ChipLabel(Record());
    return label.IsEmpty() ? ReceiptText::KindOfCard(*m_settings.transaction).name : label;
}

// Answers the number of items, or frees the handle and answers 0 when they cannot be made to fit.
int PrintCreditCardTransactionReceipt::Pack(const Fields& fields, PrintDataHandle& data) {
    const size_t tableSize = fields.size() * sizeof(PrintItem);
    size_t needed = tableSize + kSpareItems * sizeof(PrintItem);
    for (const Field& field : fields)
        needed += field.text.GetLength() + 1;

    const bool addressable = needed <= std::numeric_limits<decltype(PrintItem::offset)>::max();
    if (!addressable || (needed > data.Bytes().size() && !data.Resize(needed))) {
        data.Free();
        return 0;
    }

    std::vector<PrintItem> items;
    size_t used = 0;
    for (const Field& field : fields) {
        PrintItem& item = items.emplace_back();
        AddDataToPrint(data.Bytes().subspan(tableSize), item, used, field.text.c_str(),
                       field.text.GetLength() + 1, field.id, PrintDataType::kText);
        item.offset = static_cast<uint16_t>(item.offset + tableSize);
    }
    std::memcpy(data.Bytes().data(), items.data(), tableSize);
    return static_cast<int>(items.size());
}

void PrintCreditCardTransactionReceipt::AddOriginalTransIDFields(Fields& fields) const {
    fields.push_back({ReceiptField::kOriginalTransIdCaption, ""});
    fields.push_back({ReceiptField::kOriginalTransId, ""});
}

void PrintCreditCardTransactionReceipt::AddSignatureFields(Fields& fields, int copy) const {
    const bool signedByCustomer = copy == kMerchantCopy;
    fields.push_back({ReceiptField::kSignatureRule, signedByCustomer ? LoadText(Text::kSignatureRule) : ""});
    fields.push_back({ReceiptField::kSignatureCaption, signedByCustomer ? LoadText(Text::kSignature) : ""});
}

void PrintCreditCardTransactionReceipt::AddAgreementField(Fields& fields, int copy) const {
    fields.push_back(
        {ReceiptField::kAgreement, copy == kCustomerCopy ? LoadText(Text::kNoTransferFees) : ""});
}

// ---- Payment

PrintCreditCardPaymentReceipt::PrintCreditCardPaymentReceipt(CTransaction* transaction)
    : PrintCreditCardTransactionReceipt(transaction, ReportNumber::kPayment) {}

void PrintCreditCardPaymentReceipt::AddAuthCodeField(Fields& fields) const {
    fields.push_back({ReceiptField::kAuthCode, Record().GetAuthorizationCode()});
}

void PrintCreditCardPaymentReceipt::AddTransactionTypeField(Fields& fields) const {
    const ReceiptText::PaymentKind& kind = ReceiptText::KindOfPayment(*m_settings.transaction);
    fields.push_back({ReceiptField::kTransactionType, LoadText(kind.printedName)});
}

void PrintCreditCardPaymentReceipt::AddAgreementField(Fields& fields, int copy) const {
    if (copy == kCustomerCopy) return PrintCreditCardTransactionReceipt::AddAgreementField(fields, copy);
    const bool narrow = m_settings.layout == PrintLayoutId::kNarrowReceipt;
    fields.push_back(
        {ReceiptField::kAgreement, LoadText(narrow ? Text::kAgreementInTwoLines : Text::kAgreement)});
}

// ---- Credit

PrintCreditCardCreditReceipt::PrintCreditCardCreditReceipt(CTransaction* transaction)
    : PrintCreditCardTransactionReceipt(
          transaction, IsRefund(*transaction) ? ReportNumber::kRefund : ReportNumber::kCreditMemo) {}

bool PrintCreditCardCreditReceipt::IsRefund(const CTransaction& transaction) {
    return FAILED(transaction.IsKindOf(CTransaction::kCreditMemoKind));
}

void PrintCreditCardCreditReceipt::AddAuthCodeField(Fields& fields) const {
    const Util::TString& code = Record().GetAuthorizationCode();
    fields.push_back({ReceiptField::kAuthCode, code.IsEmpty() ? LoadText(Text::kNotApplicable) : code});
}

void PrintCreditCardCreditReceipt::AddTransactionTypeField(Fields& fields) const {
    fields.push_back({ReceiptField::kTransactionType, LoadText(Text::kPrintedCredit)});
}

// ---- Void

PrintCreditCardVoidReceipt::PrintCreditCardVoidReceipt(CTransaction* transaction)
    : PrintCreditCardTransactionReceipt(transaction, ReportNumber::kVoid) {}

void PrintCreditCardVoidReceipt::AddAuthCodeField(Fields& fields) const {
    fields.push_back({ReceiptField::kAuthCode, LoadText(Text::kNotApplicable)});
}

void PrintCreditCardVoidReceipt::AddTransactionTypeField(Fields& fields) const {
    fields.push_back({ReceiptField::kTransactionType, LoadText(Text::kPrintedVoid)});
}

void PrintCreditCardVoidReceipt::AddOriginalTransIDFields(Fields& fields) const {
    fields.push_back({ReceiptField::kOriginalTransIdCaption, LoadText(Text::kPrintedOriginalTransId)});
    fields.push_back({ReceiptField::kOriginalTransId, Record().GetPreviousCreditCardTransID()});
}

// Nobody signs for a void.
void PrintCreditCardVoidReceipt::AddSignatureFields(Fields& fields, int) const {
    PrintCreditCardTransactionReceipt::AddSignatureFields(fields, kCustomerCopy);
}

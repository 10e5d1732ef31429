#include "src/pagedata/TransactionInfo.h"

#include "platform/host/Resources.h"
#include "platform/shared/Numbers.h"
#include "src/pagedata/PageText.h"
#include "src/support/Format.h"
#include "src/support/Transactions.h"

using Util::TString;

namespace {

TString AmountText(const CTransaction& transaction) {
    return MoneyText(transaction.GetAmount(), kMoneyZeroForNoValue);
}

TString TxnIdOrEmpty(RecNum recNum, int32_t creationTime) {
    TString id;
    GenerateZQSDKTxnID(static_cast<int32_t>(recNum), creationTime, id);
    return id;
}

}  // namespace

TransactionInfo ReadTransactionInfo(const TString& recNum, const char* logPrefix) {
    TransactionRef transaction;
    TransactionInfo info{.result = OpenTransaction(static_cast<RecNum>(LeadingInt(recNum)), transaction)};
    if (FAILED(info.result) || !transaction) return info;

    info.result = GenerateZQSDKTxnID(static_cast<int32_t>(transaction->GetRecordNumber()),
                                     transaction->GetCreationTime(), info.txnId, logPrefix);
    if (FAILED(info.result)) return {TransactionInfo::kNoId, info.result};
    info.outcome = TransactionInfo::kFound;
    info.view = ViewName(transaction->GetTxnType());
    info.amount = AmountText(*transaction);
    return info;
}

TString ViewName(TViewType view) {
    constexpr int16_t kViewNamesTable = 4300;
    TString name;
    name.LoadStringA(GetZQWinInstance(), kViewNamesTable, static_cast<int16_t>(view));
    return name;
}

// The pages look for the elements under these very spellings.
TString ModifiedTxnXml(const CTransaction& transaction, const TransTag& tag,
                       const ModifiedTxnExtras& extras) {
    const RecNum recNum = transaction.GetRecordNumber();
    const int32_t created = transaction.GetCreationTime();
    const TString paymentTxnId = TxnIdOrEmpty(recNum, created);
    std::string targets;
    for (const TargType& target : tag.targets)
        targets += Format("<PayementTargID>%s</PayementTargID>",
                          TxnIdOrEmpty(target.GetRecordNumber(), created).c_str());
    return Format(
        "<ModifiedTxn><View>%s</View><TxnID>%s</TxnID><Name>%s</Name><RecNum>%u</RecNum><TransNum>%u</"
        "TransNum>"
        "<DocNum>%s</DocNum><Amount>%s</Amount><FundedTxnID>%s</FundedTxnID><PaymentTxnID>%s</PaymentTxnID>"
        "<PayementTargIDInfo>%s</PayementTargIDInfo></ModifiedTxn>",
        extras.view.c_str(), FormatTxnId(static_cast<int32_t>(recNum), created).c_str(),
        XmlControlsBlanked(EscapeJsonValue(transaction.GetNameElement().GetName())).c_str(), tag.recNum,
        tag.transNum, extras.docNum.c_str(), AmountText(transaction).c_str(), extras.fundedTxnId.c_str(),
        paymentTxnId.c_str(), targets.c_str());
}

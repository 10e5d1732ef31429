// The payment service's replies. The first character chooses the road: "X" the adapter's XML, "J" the REST
// void's JSON, anything else the fields of a page's reply, one to a line. Only a reply that holds the word of
// approval may count as one.
#include <cstdlib>
#include <sstream>

#include "src/gateway/CCPaymentImpl.h"
#include "src/gateway/VoidReply.h"
#include "src/payments/CreditCardPayment.h"
#include "standin/Journal.h"
#include "standin/World.h"
#include "standin/host/Company.h"
#include "standin/host/Settings.h"
#include "standin/service/PaymentService.h"

namespace {

using standin::GatewayFields;
using standin::The;

// Plays a fuzzed service reply to a credit card payment and aborts if the payment counts as voided
// or processed although the reply lacks the word for it. TryVoid lets the sale go through and
// falsifies the answer to the void; TryPage falsifies the fields of the sale itself. The two
// tables fix which line of the reply lands in which field, so their order is part of the input
// format.
constexpr GatewayFields::Text GatewayFields::*kReplyTexts[] = {
    &GatewayFields::StatusCode,      &GatewayFields::ReconBatchID,  &GatewayFields::CCNumber,
    &GatewayFields::TransactionMode, &GatewayFields::TransactionID, &GatewayFields::StatusMessage,
    &GatewayFields::NameOnCard,      &GatewayFields::AVSStreet,     &GatewayFields::EmvMerchantAddress1,
};
constexpr int32_t GatewayFields::*kReplyNumbers[] = {
    &GatewayFields::ExpirationMonth, &GatewayFields::ExpirationYear, &GatewayFields::ReconPaymentType,
    &GatewayFields::EmvTxnEntryMode, &GatewayFields::EmvTxnCvm,      &GatewayFields::ReconGatewayTimestamp,
};

// A character reference or an escape can spell the word, too.
bool MaySay(const std::string& reply, const char* word, char escape) {
    // This leans towards yes: a single escape character anywhere is enough, since decoding is not
    // repeated here. Such replies cannot cause an abort.
    return reply.find(word) != std::string::npos || reply.find(escape) != std::string::npos;
}

void TryVoid(CreditCardPayment& payment, const std::string& reply, bool byRest) {
    // The sale is sent before the canned answer is set, so that there is a payment to void.
    payment.Send(nullptr, nullptr);
    The<standin::Settings>().killSwitches["PaymentsCEFConfig/isV2EnabledForVoid"] = byRest;
    The<standin::PaymentService>().cannedVoidAnswer = reply;
    payment.Void();
    // JSON spells characters with a backslash and XML with an ampersand, so each road has its own
    // escape.
    const bool confirms =
        byRest ? MaySay(reply, "ISSUED", '\\') || MaySay(reply, "VOIDED", '\\') : MaySay(reply, "0", '&');
    if (payment.GetStatus() == ReceivePaymentTypes::kVoided && !confirms) std::abort();
    // The same text also goes to the list parser, whose result does not matter here.
    ParseIdList(reply);
}

void TryPage(CreditCardPayment& payment, const std::string& reply) {
    // Must be in place before Send, which is when the service replies. The lambda holds `reply` by
    // reference, so it must not be called after this function's caller lets the string go.
    The<standin::PaymentService>().tamper = [&reply](GatewayFields& fields) {
        std::istringstream lines(reply);
        // emplace() makes the field present even when the reply has run out of lines; it is then
        // empty rather than absent.
        for (const auto text : kReplyTexts)
            std::getline(lines, (fields.*text).emplace());
        // Once a read has failed, the stream reads nothing more, and the remaining numbers keep
        // the values that the service had set.
        for (const auto number : kReplyNumbers)
            lines >> fields.*number;
    };
    payment.Send(nullptr, nullptr);
    // True when the first line, the status code, holds no '0'. In "10\n" the '0' is at 1 and the
    // line ends at 2, so approval is allowed; in "5\n0" it is at 2 and the line ends at 1. With
    // neither character both are npos, which also counts as no approval.
    if (payment.GetStatus() == ReceivePaymentTypes::kProcessed && reply.find('0') >= reply.find('\n'))
        std::abort();

    // These read whatever the falsified fields left on the transaction; their answers are not
    // checked.
    CCPaymentImpl::AbleToVoidTransactionOnline(payment.GetTransaction());
    CCPaymentImpl::ReconFundingDisplayInfoTag info;
    CCPaymentImpl::GetReconFundingDisplayInfoFromTarg(
        payment.GetTransaction()->GetTransTag()->GetTargetByIndex(0), info, {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte chooses the road, so an empty input has nothing to test.
    if (size == 0) return 0;
    const std::string reply(data + 1, data + size);

    standin::World world;
    The<standin::Journal>().StopRecording();
    standin::Company& company = The<standin::Company>();
    company.AddStandardLists();
    CTransaction& sale = company.Load(company.Add({.customer = company.customers.Add({.name = "Customer"}),
                                                   .amount = BalType::FromCents(12'50),
                                                   .paymentMethod = company.MethodOf(PayMethod::kVisa)}));
    CreditCardPayment payment(&sale);
    if (data[0] == 'X' || data[0] == 'J')
        TryVoid(payment, reply, data[0] == 'J');
    else
        TryPage(payment, reply);
    return 0;
}

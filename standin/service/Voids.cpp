/*
 * Answers requests to void a payment over two roads: a library export that fills in JSON or an
 * error word, and a function that returns an XML reply. Both give the payment service's canned
 * answer if it has one, and otherwise ask its Void, whose empty result means a refusal. Only the
 * export records its calls.
 */
#include "standin/service/Voids.h"

#include "platform/host/HostBridge.h"
#include "standin/Faults.h"
#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/service/PaymentService.h"
#include "standin/windows/Loader.h"

namespace standin {
namespace {

int32_t VoidPayment(std::string body, std::string headers, std::string transactionId, std::string* result,
                    std::string* error) {
    // Returns before the call is recorded, so a call that is made to fail leaves no trace in
    // restCalls.
    if (Fails("voidPayment")) {
        *error = "UNAUTHORIZED";
        return 1;
    }
    PaymentService& service = The<PaymentService>();
    // The strings are moved into the record, so the lookup below must read the id back from there
    // and not from the parameter.
    service.restCalls.push_back({std::move(body), std::move(headers), std::move(transactionId)});
    if (service.cannedVoidAnswer)
        *result = *service.cannedVoidAnswer;
    else if (const auto id = service.Void(service.restCalls.back().transactionId))
        *result = Printf(R"({"id": "%s", "status": "ISSUED"})", id->c_str());
    else
        *error = "NOT_VOIDABLE";
    // The result follows the error text, so the caller must pass `error` in empty: text left in it
    // would turn a success into 1.
    return error->empty() ? 0 : 1;
}

const LibraryExport kVoidPayment(HostBridge::kLibrary, "voidPayment", VoidPayment);

}  // namespace

std::string AnswerAdapterVoid(const GatewayFields& request) {
    PaymentService& service = The<PaymentService>();
    if (service.cannedVoidAnswer) return *service.cannedVoidAnswer;
    const auto id = service.Void(request.OriginalID.value_or(""));
    return Printf(R"(<CCExecuteVoidRs statusCode="%d" statusSeverity="%s" statusMessage="%s">)"
                  "<TransactionID>%s</TransactionID><ClientID>%d</ClientID></CCExecuteVoidRs>",
                  id ? PaymentService::kApproved : PaymentService::kVoidRefused, id ? "INFO" : "ERROR",
                  id ? "Voided" : "Not voidable", id.value_or("").c_str(), request.ZanquillID);
}

}  // namespace standin

// The state behind the host's gateway components.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/Gateway.h"

namespace standin {

// The contents of one gateway transaction object, under the names of its properties. Reads and writes
// pass the fault switch as "IGatewayTransaction::get_AmountCents", through either interface.
struct GatewayFields {
    using Text = std::optional<std::string>;
    static constexpr int32_t kNotProvided = IGatewayProperties::kNotProvided;

    // The request.
    int32_t TransactionType = 0, AmountDollars = 0, AmountCents = 0, ZanquillID = 0;
    int32_t ExpirationDay = 0, ExpirationMonth = 0, ExpirationYear = 0;
    int32_t HasSalesTax = 0, SalesTaxDollars = 0, SalesTaxCents = 0;
    int32_t StoreCardConsent = 0, StoreCardConsentSource = 0;
    Text CCNumber, NameOnCard, BillingAddress, BillingZIP, CommercialCardCustomerCode;
    Text Track2Data, ICCRequestData, Ksn, SwipeMode, OriginalID, Memo, L3JSON;

    int32_t Submitting = 0, ResultReady = 0, ResultSuccess = 0;

    // The reply.
    Text StatusCode, StatusMessage, TransactionID, ClientTxnID, AuthorizationNumber, MerchantNumber;
    Text AVSStreet, AVSZIP, CardSecurityCodeMatchResult, TransactionMode, ReconBatchID;
    int32_t ReconGatewayTimestamp = kNotProvided, ReconPaymentType = kNotProvided;
    Text EmvTxnAid, EmvTxnTerminalId, EmvTxnAppLabel;
    Text EmvMerchantAddress1, EmvMerchantAddress2, EmvMerchantAddress3, EmvMerchantAddress4;
    int32_t EmvTxnCvm = kNotProvided, EmvTxnEntryMode = kNotProvided;
};

struct Gateway {
    // What the service's pages work on; null until an object has been prepared for one.
    std::shared_ptr<GatewayFields> pageTransaction;

    // The adapter's request, and the replies that wait for a reader, by id.
    std::vector<std::shared_ptr<GatewayFields>> request;
    std::map<int32_t, std::string> replies;
    int32_t lastReplyId = 0;

    void Deliver(std::string replyXml) { replies[++lastReplyId] = std::move(replyXml); }
};

}  // namespace standin

// The service's XML reply to a void that went through the network adapter.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/windows/Types.h"

// A text is cut at 127 characters; one that the reply lacks is empty.
struct VoidReplyRecord {
    std::optional<int32_t> statusCode;  // Nothing unless it is a number: 0 would mean approved.
    std::string statusSeverity;
    std::string statusMessage;
    std::string transactionId;
    std::string authorizationCode;
    std::string avsStreet;
    std::string avsZip;
    std::string merchantAccountNumber;
    std::optional<int32_t> clientId;  // The number under which the request was sent.
    std::string clientTxnId;
    std::string cardSecurityCodeMatchResult;
};

// E_FAIL, with `record` untouched, unless the text is well-formed and its root element is `replyName`.
HRESULT ParseVoidReplyXml(std::string_view xml, const char* replyName, VoidReplyRecord& record);

// Reads "3,4,7". A missing number counts as 0, and the list ends where a comma is missing as well.
std::vector<int32_t> ParseIdList(std::string_view text);

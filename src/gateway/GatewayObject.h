// Working with the host's gateway transaction object, for cards and e-checks alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host/Date.h"
#include "platform/host/Gateway.h"

using GatewayTextGetter = HRESULT (IGatewayProperties::*)(BSTR*);
using GatewayTextSetter = HRESULT (IGatewayProperties::*)(BSTR);
using GatewayNumberGetter = HRESULT (IGatewayProperties::*)(int32_t*);

// Nothing when the read fails or, for a text, when the object does not provide it.
std::optional<std::string> ReadProperty(IGatewayProperties& object, GatewayTextGetter get);
std::optional<int32_t> ReadProperty(IGatewayProperties& object, GatewayNumberGetter get);

HRESULT WriteProperty(IGatewayProperties& object, GatewayTextSetter put, std::string_view text);
void WriteExpiry(IGatewayProperties& object, const DateType32& expiry);

// Makes the object the page transaction and wipes the outcome of any earlier page. After a failure
// no page may be shown: an old success could pass for its result.
HRESULT PrepareForPage(IGatewayProperties& object);

enum class PageOutcome { kNoResult, kFailed, kSucceeded };

PageOutcome ReadPageOutcome(IGatewayProperties& object);

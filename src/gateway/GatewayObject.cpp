/*
 * Reads and writes properties of the gateway object through pointers to its accessors, and turns
 * failed reads into empty optionals. PrepareForPage must run before a page is shown and
 * ReadPageOutcome after it. The two share state only through the object's flags, and the success
 * flag counts only once the ready flag is set.
 */
#include "src/gateway/GatewayObject.h"

std::optional<std::string> ReadProperty(IGatewayProperties& object, GatewayTextGetter get) {
    _bstr_t text;
    if (FAILED((object.*get)(text.Receive())) || text.IsNull()) return std::nullopt;
    return text.Narrow();
}

std::optional<int32_t> ReadProperty(IGatewayProperties& object, GatewayNumberGetter get) {
    // A getter that succeeds without writing leaves this value, which the caller then receives as
    // a number, not as an empty optional.
    int32_t number = IGatewayProperties::kNotProvided;
    if (FAILED((object.*get)(&number))) return std::nullopt;
    return number;
}

HRESULT WriteProperty(IGatewayProperties& object, GatewayTextSetter put, std::string_view text) {
    return (object.*put)(_bstr_t(text).Get());
}

void WriteExpiry(IGatewayProperties& object, const DateType32& expiry) {
    object.put_ExpirationDay(expiry.GetDay());
    object.put_ExpirationMonth(expiry.GetMonth());
    object.put_ExpirationYear(expiry.GetYear());
}

HRESULT PrepareForPage(IGatewayProperties& object) {
    HRESULT result = object.put_PageTransaction(&object);
    if (SUCCEEDED(result)) result = object.put_ResultSuccess(0);
    if (SUCCEEDED(result)) result = object.put_ResultReady(0);
    if (SUCCEEDED(result)) result = object.put_Submitting(0);
    return result;
}

PageOutcome ReadPageOutcome(IGatewayProperties& object) {
    const bool succeeded = ReadProperty(object, &IGatewayProperties::get_ResultSuccess).value_or(0) != 0;
    const bool ready = ReadProperty(object, &IGatewayProperties::get_ResultReady).value_or(0) != 0;
    if (!ready) return PageOutcome::kNoResult;
    return succeeded ? PageOutcome::kSucceeded : PageOutcome::kFailed;
}

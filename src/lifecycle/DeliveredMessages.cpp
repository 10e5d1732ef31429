/*
 * Fetches a delivered message from the channel component and provides small helpers for cutting
 * its text apart. The accessors answer a null message or a failed read with empty text, so the
 * result of a failed search can be passed straight on. TakePrefix, TakeUntil and SkipWhiteSpace
 * advance the caller's view, so each goes on where the last one stopped, while FirstWord works on
 * its own copy.
 */
#include "src/lifecycle/DeliveredMessages.h"

#include <algorithm>

#include "src/support/Components.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

HRESULT QueryDeliveryChannel(ComPtr<IMessageChannel>& channel) {
    ComPtr<IUnknown> component;
    if (const HRESULT result = TryCreateComponent(CLSID_MessageChannel, component); FAILED(result))
        return result;
    channel = component.As<IMessageChannel>();
    return channel ? S_OK : E_NOINTERFACE;
}

std::string TextOf(IMessage* message, HRESULT (IMessage::*read)(BSTR*)) {
    _bstr_t text;
    if (!message || FAILED((message->*read)(text.Receive()))) return {};
    const std::string narrow = text.Narrow();
    // Cuts at the first NUL; without one, find returns npos and the whole text is kept.
    return narrow.substr(0, narrow.find('\0'));
}

}  // namespace

HRESULT FindDeliveredMessage(const char* name, ComPtr<IMessage>& message) {
    ComPtr<IMessageChannel> channel;
    int32_t handle = 0;
    HRESULT result = QueryDeliveryChannel(channel);
    if (SUCCEEDED(result)) result = channel->FindMessage(_bstr_t(name).Get(), &handle);
    if (SUCCEEDED(result)) result = channel->GetMessage(handle, message.Receive());
    // A channel that reports success but hands over no message becomes E_POINTER, so success
    // guarantees a usable pointer.
    return SUCCEEDED(result) && !message ? E_POINTER : result;
}

std::string MessageName(IMessage* message) {
    return TextOf(message, &IMessage::get_Name);
}

std::string MessageBody(IMessage* message) {
    return TextOf(message, &IMessage::get_Body);
}

std::string MessageAction(IMessage* message) {
    return TextOf(message, &IMessage::get_Action);
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view TakeUntil(std::string_view& text, char delimiter) {
    // The delimiter stays in `text`: "a=b" cut at '=' returns "a" and leaves "=b". Without a
    // delimiter everything is taken.
    const std::string_view taken = text.substr(0, text.find(delimiter));
    text.remove_prefix(taken.size());
    return taken;
}

void SkipWhiteSpace(std::string_view& text) {
    // Text of nothing but white space makes the search return npos; the minimum limits that to the
    // length, since removing more is undefined.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

std::string_view FirstWord(std::string_view text) {
    SkipWhiteSpace(text);
    return text.substr(0, text.find_first_of(kWhiteSpace));
}

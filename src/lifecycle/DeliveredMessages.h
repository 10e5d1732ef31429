// Finding and taking apart the messages of the host's background delivery. Their texts come from outside,
// and may hold anything. Exhausted memory throws _com_error.
#pragma once

#include <string>
#include <string_view>

#include "platform/host/MessageChannel.h"

// Gives the first failure on the way to the message.
HRESULT FindDeliveredMessage(const char* name, ComPtr<IMessage>& message);

// Each is empty for a null message, and when the host cannot tell it.
std::string MessageName(IMessage* message);
std::string MessageBody(IMessage* message);
std::string MessageAction(IMessage* message);

// Each of these takes something off the front of `text`.
bool TakePrefix(std::string_view& text, std::string_view prefix);
// Everything before the delimiter, which stays; the whole text when there is none.
std::string_view TakeUntil(std::string_view& text, char delimiter);
void SkipWhiteSpace(std::string_view& text);

// The first run of characters without white space.
std::string_view FirstWord(std::string_view text);

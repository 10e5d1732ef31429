// The body of a reminder: "name,count,amount,date". It may end after the count or after the amount.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host/Money.h"

struct ReminderBody {
    // Nothing unless there is at least a name and a count.
    static std::optional<ReminderBody> Parse(std::string_view text);

    int32_t count = 0;  // Sent unsigned, so one from 2^31 on reads as negative.
    std::optional<BalType> amount;
    std::string date;  // Only ever compared, to tell one reminder from the next.
};

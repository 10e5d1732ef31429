/*
 * Reads a reminder's text from left to right, each step taking its part off the front of the view,
 * so the fields must be read in the order in which they stand.
 */
#include "src/lifecycle/reminders/ReminderBody.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/shared/Numbers.h"
#include "src/lifecycle/DeliveredMessages.h"

namespace {

constexpr size_t kDateWidth = 55;

// std::from_chars takes a minus but no plus, hence the prefix, and it accepts "inf" and "nan",
// hence the finite test.
std::optional<BalType> TakeAmount(std::string_view& text) {
    SkipWhiteSpace(text);
    TakePrefix(text, "+");
    double amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (error != std::errc() || !std::isfinite(amount)) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return Double2Bal(amount);
}

}  // namespace

std::optional<ReminderBody> ReminderBody::Parse(std::string_view text) {
    if (TakeUntil(text, ',').empty() || !TakePrefix(text, ",")) return std::nullopt;
    const std::optional<int64_t> count = TakeInteger(text);
    if (!count || *count < 0 || *count > std::numeric_limits<uint32_t>::max()) return std::nullopt;

    ReminderBody body{.count = static_cast<int32_t>(*count)};
    // Without an amount no date is read: "Dask,3,x" gives count 3 and nothing more.
    if (TakePrefix(text, ",")) body.amount = TakeAmount(text);
    if (body.amount && TakePrefix(text, ",")) body.date = FirstWord(text).substr(0, kDateWidth);
    return body;
}

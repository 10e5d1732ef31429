/*
 * Converts, scales and prints amounts that are kept as whole millionths in 64 bits. Sums and
 * products are formed in 128 bits and then limited to the 64-bit range, so a large result stops at
 * the limit instead of wrapping.
 */
#include "platform/host/Money.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "standin/Texts.h"

namespace {

__extension__ using Wide = __int128;

constexpr int64_t kPerCent = 10'000;
constexpr int64_t kLimit = std::numeric_limits<int64_t>::max();

// The range is symmetric, so the lowest int64_t value is never produced here.
BalType Saturated(Wide millionths) {
    return BalType::FromMillionths(static_cast<int64_t>(std::clamp<Wide>(millionths, -kLimit, kLimit)));
}

// Halves go away from zero: 15,000 / 10,000 gives 2 and -15,000 / 10,000 gives -2. The divisor
// must not be zero.
Wide RoundedQuotient(Wide dividend, Wide divisor) {
    const Wide half = divisor / 2;
    return ((dividend < 0) == (divisor < 0) ? dividend + half : dividend - half) / divisor;
}

}  // namespace

BalType BalType::FromCents(int64_t cents) {
    return Saturated(Wide{cents} * kPerCent);
}
int64_t BalType::InCents() const {
    return static_cast<int64_t>(RoundedQuotient(m_millionths, kPerCent));
}
int64_t BalType::GetDollars() const {
    // Truncates towards zero, so -0.50 gives 0 dollars and 50 cents; the sign has to come from
    // InCents.
    return InCents() / 100;
}
uint8_t BalType::GetCents() const {
    return static_cast<uint8_t>(std::abs(InCents() % 100));
}
BalType BalType::operator-() const {
    return Saturated(-Wide{m_millionths});
}
BalType BalType::operator+(const BalType& other) const {
    return Saturated(Wide{m_millionths} + other.m_millionths);
}

double Bal2Double(const BalType& amount) {
    return static_cast<double>(amount.InMillionths()) / 1e6;
}

BalType Double2Bal(double value) {
    // The clamp comes before the cast because converting an infinite or far too large double to an
    // integer is undefined.
    return std::isnan(value) ? BalType()
                             : Saturated(static_cast<Wide>(std::round(std::clamp(value * 1e6, -1e19, 1e19))));
}

BalType BalScale(const BalType& amount, const BalType& numerator, const BalType& denominator) {
    if (denominator.IsZero()) return {};
    const Wide product = Wide{amount.InMillionths()} * numerator.InMillionths();
    // Rounds to whole cents: 10.00 * 1 / 3 gives 333 cents, hence 3.33.
    return Saturated(RoundedQuotient(product, Wide{denominator.InMillionths()} * kPerCent) * kPerCent);
}

void Money2Str(char (&text)[kMoneyTextSize], const BalType& amount, uint32_t flags) {
    std::string result;
    if (amount.HasValue() || (flags & kMoneyZeroForNoValue) != 0) {
        std::string dollars = std::to_string(std::abs(amount.GetDollars()));
        // Commas go in from the right, so earlier positions stay valid: 1234567, 1234,567,
        // 1,234,567.
        for (size_t end = dollars.size(); (flags & kMoneyGrouped) != 0 && end > 3; end -= 3)
            dollars.insert(end - 3, 1, ',');
        result =
            standin::Printf("%s%s%s.%02d", amount.InCents() < 0 ? "-" : "",
                            (flags & kMoneyWithSymbol) != 0 ? "$" : "", dollars.c_str(), amount.GetCents());
    }
    // An amount without a value leaves an empty text unless the flag asks for zero.
    text[result.copy(text, kMoneyTextSize - 1)] = '\0';
}

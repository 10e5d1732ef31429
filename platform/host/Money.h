// HostRuntime and HostToolkit: amounts of money, quantities and rates.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>

// An exact decimal of six places, or no value. No value counts as zero in arithmetic and comparison.
// Results round half away from zero and saturate.
class BalType {
public:
    // Zero.
    constexpr BalType() = default;
    static constexpr BalType NoValue() { return BalType(0, false); }
    static constexpr BalType FromMillionths(int64_t millionths) { return BalType(millionths, true); }
    static BalType FromCents(int64_t cents);

    bool HasValue() const { return m_hasValue; }
    bool IsZero() const { return m_millionths == 0; }
    bool IsNegative() const { return m_millionths < 0; }
    int64_t InMillionths() const { return m_millionths; }
    int64_t InCents() const;

    // The amount rounded to cents and split. Only the dollars carry the sign, so -0.50 shows it
    // through IsNegative alone.
    int64_t GetDollars() const;
    uint8_t GetCents() const;

    BalType Abs() const { return IsNegative() ? -*this : *this; }
    BalType operator-() const;
    BalType operator+(const BalType& other) const;
    BalType operator-(const BalType& other) const { return *this + -other; }
    BalType& operator+=(const BalType& other) { return *this = *this + other; }

    bool operator==(const BalType& other) const { return m_millionths == other.m_millionths; }
    std::strong_ordering operator<=>(const BalType& other) const {
        return m_millionths <=> other.m_millionths;
    }

private:
    constexpr BalType(int64_t millionths, bool hasValue) : m_hasValue(hasValue), m_millionths(millionths) {}

    bool m_hasValue = true;
    int64_t m_millionths = 0;
};

double Bal2Double(const BalType& amount);
BalType Double2Bal(double value);
// amount * numerator / denominator, rounded to cents; zero when the denominator is zero.
BalType BalScale(const BalType& amount, const BalType& numerator, const BalType& denominator);

// Flags of Money2Str. Without any, an amount reads "-1234.50".
inline constexpr uint32_t kMoneyGrouped = 0x8;           // "1,234.50"
inline constexpr uint32_t kMoneyZeroForNoValue = 0x400;  // "0.00" where there would be ""
inline constexpr uint32_t kMoneyWithSymbol = 0x2000;     // "$1234.50"

inline constexpr size_t kMoneyTextSize = 30;  // Holds any amount under any flags.

void Money2Str(char (&text)[kMoneyTextSize], const BalType& amount, uint32_t flags);

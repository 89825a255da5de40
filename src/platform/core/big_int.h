#pragma once
// Whole numbers of any size, for amounts that outgrow 64 bits (currencies, damage, achievement progress).
// A value that fits in 64 bits is held inline and costs no allocation; only larger values keep a shared, immutable
// wide form. The wide arithmetic lives in the .cpp, so this header stays cheap to include.

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class BigInt {
public:
    BigInt() = default;
    template <std::integral I>
    requires(!std::same_as<I, bool>) BigInt(I v) {  // NOLINT: implicit, so amounts mix freely with plain integers
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(int64_t)) {
            if (v > static_cast<uint64_t>(INT64_MAX)) {
                *this = FromUnsigned(static_cast<uint64_t>(v));
                return;
            }
        }
        small_ = static_cast<int64_t>(v);
    }

    /// The whole part of v (towards zero). Throws std::domain_error for NaN and infinities.
    static BigInt FromDouble(double v);
    /// Decimal text: an optional '+' or '-' and at least one digit, nothing else (no spaces, no base prefixes).
    /// Leading zeros are decimal ("010" is ten).
    static std::optional<BigInt> Parse(std::string_view text);

    std::string ToString() const;
    /// Clamped to the int64 range.
    int64_t ToInt64Saturated() const;
    /// Nearest double, clamped to the largest finite magnitude.
    double ToDouble() const;
    bool FitsInt64() const { return !wide_; }
    int Sign() const;
    bool IsZero() const { return !wide_ && small_ == 0; }

    BigInt operator-() const;
    BigInt Abs() const { return Sign() < 0 ? -*this : *this; }

    friend BigInt operator+(const BigInt& a, const BigInt& b);
    friend BigInt operator-(const BigInt& a, const BigInt& b);
    friend BigInt operator*(const BigInt& a, const BigInt& b);
    /// Truncating division, as for built-in integers. Throws std::domain_error when b is zero.
    friend BigInt operator/(const BigInt& a, const BigInt& b);
    /// The remainder takes the sign of a. Throws std::domain_error when b is zero.
    friend BigInt operator%(const BigInt& a, const BigInt& b);
    BigInt& operator+=(const BigInt& b) { return *this = *this + b; }
    BigInt& operator-=(const BigInt& b) { return *this = *this - b; }
    BigInt& operator*=(const BigInt& b) { return *this = *this * b; }
    BigInt& operator/=(const BigInt& b) { return *this = *this / b; }
    BigInt& operator%=(const BigInt& b) { return *this = *this % b; }

    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);
    friend bool operator==(const BigInt& a, const BigInt& b) { return (a <=> b) == 0; }

    struct Wide;  // defined in the .cpp

private:
    static BigInt FromUnsigned(uint64_t v);
    static BigInt FromWide(Wide w);
    Wide ToWide() const;

    int64_t small_ = 0;
    std::shared_ptr<const Wide> wide_;  // set only when the value lies outside the int64 range
};

/// Its text, for test failures and logs.
std::ostream& operator<<(std::ostream& out, const BigInt& v);

}  // namespace engine

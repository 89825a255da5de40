/*
 * Calculates in int64 while the result fits and in boost's cpp_int when it does not. The operators
 * try the built-in operation first and widen only for a wide operand or an overflow. Wide results
 * come back through FromWide, which shrinks those that fit, so a value has a single form.
 * FitsInt64, IsZero and the comparison depend on that.
 */
#include "platform/core/big_int.h"

// GCC 12 reports the library's small-value storage as maybe uninitialised once it is inlined here; it is not.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/multiprecision/cpp_int.hpp>
#include <cfloat>
#include <cmath>
#include <ostream>
#include <limits>
#include <stdexcept>

namespace engine {

namespace mp = boost::multiprecision;

struct BigInt::Wide {
    mp::cpp_int v;
};

namespace {

const mp::cpp_int& Int64Min() {
    static const mp::cpp_int v = std::numeric_limits<int64_t>::min();
    return v;
}
const mp::cpp_int& Int64Max() {
    static const mp::cpp_int v = std::numeric_limits<int64_t>::max();
    return v;
}

void RequireNonZero(const BigInt& b) {
    if (b.IsZero()) throw std::domain_error("division by zero");
}

// Digits parsed per step of the decimal reader: 10^18 still fits in an int64.
constexpr size_t kChunkDigits = 18;
// Has to stay ten to the power of kChunkDigits, or the chunks joined in Parse would not line up.
constexpr int64_t kChunkScale = 1'000'000'000'000'000'000;

}  // namespace

BigInt BigInt::FromWide(Wide w) {
    BigInt r;
    if (w.v >= Int64Min() && w.v <= Int64Max()) {
        r.small_ = w.v.convert_to<int64_t>();
    } else {
        // small_ stays 0 beside a wide value, so wide_ must be checked before small_ is taken as
        // the number.
        r.wide_ = std::make_shared<const Wide>(std::move(w));
    }
    return r;
}

BigInt::Wide BigInt::ToWide() const {
    // Copies the wide number, which stays shared and unchanged.
    return wide_ ? *wide_ : Wide{mp::cpp_int(small_)};
}

BigInt BigInt::FromUnsigned(uint64_t v) {
    return FromWide(Wide{mp::cpp_int(v)});
}

BigInt BigInt::FromDouble(double v) {
    if (!std::isfinite(v)) throw std::domain_error("not a finite number");
    double t = std::trunc(v);
    constexpr double kTwoTo63 = 9223372036854775808.0;
    // Both bounds are exclusive: 2^63 does not fit an int64, and casting it would be undefined.
    // -2^63 does fit; it takes the long way and FromWide makes it small again.
    if (t > -kTwoTo63 && t < kTwoTo63) return BigInt(static_cast<int64_t>(t));
    // Beyond 2^63 a double is a 53-bit mantissa shifted left: exact in whole numbers.
    int exponent = 0;
    double mantissa = std::frexp(std::fabs(t), &exponent);
    // frexp gives a fraction from 0.5 up to 1, and scaling by 53 bits makes it whole. For 2^64
    // that is 0.5 with exponent 65, so bits is 2^52 and the shift is 12. From 2^63 on the exponent
    // is at least 64, so the shift is never negative.
    auto bits = static_cast<int64_t>(std::ldexp(mantissa, DBL_MANT_DIG));
    mp::cpp_int w = mp::cpp_int(bits) << (exponent - DBL_MANT_DIG);
    if (t < 0) w = -w;
    return FromWide(Wide{std::move(w)});
}

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    // Keeps the last digit, so "000" still reads as 0, and lets a short number with many zeros
    // take the quick path.
    while (text.size() > 1 && text[0] == '0')
        text.remove_prefix(1);

    auto chunkValue = [](std::string_view digits) {
        int64_t v = 0;
        for (char c : digits)
            v = v * 10 + (c - '0');
        return v;
    };
    if (text.size() <= kChunkDigits) {
        int64_t v = chunkValue(text);
        // Eighteen digits stay well inside the int64 range, so the negation cannot overflow.
        return BigInt(negative ? -v : v);
    }
    mp::cpp_int w = 0;
    // The first chunk takes the odd digits so that each later one has exactly 18, as the scale
    // requires: 20 digits split into 2 and 18.
    size_t first = text.size() % kChunkDigits;
    if (first == 0) first = kChunkDigits;
    w = chunkValue(text.substr(0, first));
    for (size_t i = first; i < text.size(); i += kChunkDigits)
        w = w * kChunkScale + chunkValue(text.substr(i, kChunkDigits));
    if (negative) w = -w;
    return FromWide(Wide{std::move(w)});
}

std::string BigInt::ToString() const {
    return wide_ ? wide_->v.str() : std::to_string(small_);
}

int64_t BigInt::ToInt64Saturated() const {
    if (!wide_) return small_;
    // A wide value lies outside the int64 range, so its sign alone tells which end to return.
    return wide_->v.sign() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

double BigInt::ToDouble() const {
    if (!wide_) return static_cast<double>(small_);
    double d = wide_->v.convert_to<double>();
    // A number too large for a double converts to infinity, which is brought back to the largest
    // finite value.
    if (std::isinf(d)) return d < 0 ? -DBL_MAX : DBL_MAX;
    return d;
}

int BigInt::Sign() const {
    if (wide_) return wide_->v.sign();
    return (small_ > 0) - (small_ < 0);
}

BigInt BigInt::operator-() const {
    // The lowest int64 has no positive counterpart, so its negation, 2^63, has to be wide.
    // Negating that again returns to the small form.
    if (!wide_ && small_ != std::numeric_limits<int64_t>::min()) return BigInt(-small_);
    return FromWide(Wide{-ToWide().v});
}

BigInt operator+(const BigInt& a, const BigInt& b) {
    int64_t r;
    // The builtin returns true on overflow; r is then ignored and the sum is done again wide. The
    // largest int64 plus 1 goes that way.
    if (!a.wide_ && !b.wide_ && !__builtin_add_overflow(a.small_, b.small_, &r)) return BigInt(r);
    return BigInt::FromWide(BigInt::Wide{a.ToWide().v + b.ToWide().v});
}

BigInt operator-(const BigInt& a, const BigInt& b) {
    int64_t r;
    if (!a.wide_ && !b.wide_ && !__builtin_sub_overflow(a.small_, b.small_, &r)) return BigInt(r);
    return BigInt::FromWide(BigInt::Wide{a.ToWide().v - b.ToWide().v});
}

BigInt operator*(const BigInt& a, const BigInt& b) {
    int64_t r;
    if (!a.wide_ && !b.wide_ && !__builtin_mul_overflow(a.small_, b.small_, &r)) return BigInt(r);
    return BigInt::FromWide(BigInt::Wide{a.ToWide().v * b.ToWide().v});
}

BigInt operator/(const BigInt& a, const BigInt& b) {
    RequireNonZero(b);
    // The one int64 quotient that does not fit: -2^63 / -1 is 2^63.
    bool overflows = a.small_ == std::numeric_limits<int64_t>::min() && b.small_ == -1;
    if (!a.wide_ && !b.wide_ && !overflows) return BigInt(a.small_ / b.small_);
    return BigInt::FromWide(BigInt::Wide{a.ToWide().v / b.ToWide().v});
}

BigInt operator%(const BigInt& a, const BigInt& b) {
    RequireNonZero(b);
    // Dividing by -1 leaves no remainder, and the built-in % would overflow for the lowest int64,
    // so 0 is given directly.
    if (!a.wide_ && !b.wide_) return BigInt(b.small_ == -1 ? 0 : a.small_ % b.small_);
    return BigInt::FromWide(BigInt::Wide{a.ToWide().v % b.ToWide().v});
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    if (!a.wide_ && !b.wide_) return a.small_ <=> b.small_;
    // A wide value always lies beyond the int64 range, so against a small one its sign decides.
    if (!a.wide_) return 0 <=> b.wide_->v.sign();
    if (!b.wide_) return a.wide_->v.sign() <=> 0;
    int c = a.wide_->v.compare(b.wide_->v);
    return c <=> 0;
}

std::ostream& operator<<(std::ostream& out, const BigInt& v) {
    return out << v.ToString();
}

}  // namespace engine

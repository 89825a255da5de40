#pragma once
// The one place for rounding, truncation and saturating conversion, so every rule rounds the same way.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

/// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    double r = std::nearbyint(v);  // the default floating-point environment rounds to nearest-even
    if (std::fabs(v - std::trunc(v)) == 0.5) {
        double t = std::trunc(v);
        r = (std::fmod(t, 2.0) == 0.0) ? t : t + (v > 0 ? 1.0 : -1.0);
    }
    return r;
}

/// Converts to an integer type, clamping at its limits; NaN gives 0.
template <class I>
requires std::is_integral_v<I> I SaturateCast(double v) {
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (v >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(v);
}

/// Drops the fraction (towards zero), saturating.
template <class I>
requires std::is_integral_v<I> I Truncate(double v) {
    return SaturateCast<I>(std::trunc(v));
}

/// Rounds halves to even, saturating.
template <class I>
requires std::is_integral_v<I> I RoundToInt(double v) {
    return SaturateCast<I>(RoundHalfEven(v));
}

/// Largest whole number not above v, saturating.
template <class I>
requires std::is_integral_v<I> I FloorToInt(double v) {
    return SaturateCast<I>(std::floor(v));
}

template <class I>
requires std::is_integral_v<I> I CeilToInt(double v) {
    return SaturateCast<I>(std::ceil(v));
}

/// a + b without wrapping.
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

inline int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        return ((a < 0) != (b < 0)) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return r;
}

}  // namespace engine

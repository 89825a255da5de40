/*
 * Trims a text and accepts it only when everything left reads as one finite float.
 */
#include "foundation/data/number_text.h"

#include <charconv>
#include <cmath>

std::optional<float> ParseFloatText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops quietly at a stray character and also reads "inf", so the end check refuses
    // "1.5x" and isfinite refuses "inf".
    if (text.empty() || ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

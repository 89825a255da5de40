/*
 * Turns a rune's ability values into display text and fill figures. Whole floats are passed as
 * integers to the prefix shortener, and other values get two decimals. Fill and Quality share one
 * ratio per ability, so a single bar and the overall percentage agree on what counts as full.
 */
#include "screens/rune/rune_text.h"

#include <cmath>

#include "foundation/data/global.h"
#include "platform/core/big_int.h"
#include "platform/core/composite_format.h"
#include "screens/skill/screen_bind.h"

namespace rune_text {

namespace {

constexpr double kPercentHundredths = 10000;
constexpr double kHundredths = 100;

bool IsWhole(float v) {
    return std::isfinite(v) && v == std::trunc(v);
}

}  // namespace

std::string Value(float value) {
    if (IsWhole(value)) return Global::ConvertSIPrefixes(engine::BigInt(int64_t(value)));
    return engine::FormatText("{0:N2}", value);
}

std::string FormatWithSign(float value, AbilityValueType valueType) {
    const std::string suffix = valueType == AbilityValueType::Percentage ? "%" : "";
    if (IsWhole(value))
        return (value < 0 ? "-" : "+") + Global::ConvertSIPrefixes(engine::BigInt(int64_t(std::fabs(value)))) + suffix;
    // The number format writes the minus itself, so only the plus is added here; the whole branch
    // drops the sign with fabs and writes both.
    return (value < 0 ? "" : "+") + engine::FormatText("{0:N2}", value) + suffix;
}

std::string AbilityLine(const RuneData& rune, int k) {
    const auto& ability = rune.abilityData[size_t(k)];
    if (!ability) return {};
    return screen_bind::Text(ability->nameid, Value(rune.abilityValue[size_t(k)]));
}

namespace {

double FillOf(const BaseRuneAbility& ability, float value) {
    constexpr double kEnchantsToTop = 10;
    // The last entry of `value` sets the top, so the list must not be empty. A last entry of 3
    // gives a top of 30, and a value of 12 fills 0.4 of it.
    const double top = double(ability.value.back()) * kEnchantsToTop;
    return top > 0 ? double(value) / top : 0;
}

}  // namespace

float Fill(const BaseRuneAbility& ability, float value) {
    return float(FillOf(ability, value));
}

double Quality(const RuneData& rune) {
    double sum = 0;
    for (int k = 0; k < RuneData::kAbilityCount; ++k)
        if (const auto& ability = rune.abilityData[size_t(k)]) sum += FillOf(*ability, rune.abilityValue[size_t(k)]);
    // Rounded up to hundredths of a percent; the allowance keeps the last bits of a float from adding a hundredth.
    constexpr double kAllowance = 1e-3;
    // A missing ability adds nothing but still counts in the divisor. A mean of 0.12345 becomes
    // 1234.5, is rounded up to 1235 and returned as 12.35.
    return std::ceil(sum / RuneData::kAbilityCount * kPercentHundredths - kAllowance) / kHundredths;
}

}  // namespace rune_text

#pragma once
// How the rune screens write a rune's numbers: signed gains and ranges, ability lines and the quality figure.

#include <string>

#include "economy/runes/rune.h"

namespace rune_text {

/// "+3", "-1.25", "+0.50%": a whole value in the shortened form, any other with two decimals; "%" for percentages.
std::string FormatWithSign(float value, AbilityValueType valueType);
/// A value as the ability lines show it: whole ones shortened, others with two decimals.
std::string Value(float value);
/// Ability k of a rune: its name text filled with its value (empty when the rune lacks that ability).
std::string AbilityLine(const RuneData& rune, int k);
/// How full the rune's three abilities are against their top, as a mean percent rounded up to two decimals.
double Quality(const RuneData& rune);
/// The share of an ability's top that its value has reached (its top is ten of its largest gain).
float Fill(const BaseRuneAbility& ability, float value);

}  // namespace rune_text

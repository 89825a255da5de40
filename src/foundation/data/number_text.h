#pragma once
// Numbers in stored and table texts, read one way whatever the device's locale.

#include <optional>
#include <string_view>

/// A decimal float ("1.5", "-2", " 3e2 "); nullopt for anything else. Never follows the C locale.
std::optional<float> ParseFloatText(std::string_view text);

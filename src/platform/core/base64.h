#pragma once
// Base64 with the standard alphabet and '=' padding.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string Base64Encode(std::string_view bytes);
/// Nothing for text that is not Base64: a character outside the alphabet, a length that is not a whole number of
/// groups, or padding anywhere but the end. Spaces and line breaks between groups are skipped.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine

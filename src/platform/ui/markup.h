#pragma once
// Colour markup in label text. Only "[" six hex digits "]" (switch colour) and "[-]" (back to the previous colour)
// are markup; anything else in brackets, such as "[Max Lv.50]", is text.

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/graphics/text.h"

namespace engine {

/// Splits text into runs of one colour; text outside any markup takes `base`. Markup colours keep base's alpha.
std::vector<TextRun> ParseMarkup(std::string_view text, Color base);
/// The text without its markup.
std::string StripMarkup(std::string_view text);

}  // namespace engine

#pragma once
// The language switch of the options: the five languages in their own names.

#include <string>
#include <string_view>

namespace options_language {

/// A language's own name for itself ("English", "日本語").
std::string_view NameOf(std::string_view code);
/// The language after `code` in the game's order, the first after the last.
std::string_view Next(std::string_view code);
/// Makes `code` the language of the texts, keeps it for later starts and puts every fixed label in it again.
void Apply(std::string_view code);

}  // namespace options_language

#pragma once
// Where the game finds its read-only content and keeps the player's data, before the system services check them.

#include <optional>
#include <string>

namespace app {

/// The content folder given, or the one built beside the executable; an error line when it holds no tables.
std::optional<std::string> ResolveContentFolder(const std::string& given, std::string& error);
/// A fresh, empty temporary folder (the scripted player's default data folder).
std::optional<std::string> MakeTemporaryFolder(std::string& error);

}  // namespace app

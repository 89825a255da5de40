#pragma once
// The game's two folders: the read-only content (tables, texts, art, sound) and the writable data folder.

#include <optional>
#include <string>

namespace app {

struct Folders {
    std::string content;
    std::string data;
};

/// The content folder given, or the one built beside the executable; an error line when it holds no tables.
std::optional<std::string> ResolveContentFolder(const std::string& given, std::string& error);
/// The data folder given, or the user's (XDG data home); created when missing. An error line when it is not writable.
std::optional<std::string> ResolveDataFolder(const std::string& given, std::string& error);
/// A fresh, empty temporary folder (the scripted player's default).
std::optional<std::string> MakeTemporaryFolder(std::string& error);

}  // namespace app

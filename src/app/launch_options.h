#pragma once
// The command-line options shared by the game and the scripted player.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct LaunchOptions {
    std::string dataDir;     ///< the writable folder; empty: the user's data folder (the game) or a fresh temporary one
    std::string contentDir;  ///< the read-only folder holding table/; empty: the built one
    std::string settingsFile;
    int width = 640, height = 1138;
    bool sizeGiven = false;
    std::string lang;  ///< KR, JP, US, CN or TW; empty: the system's
    uint64_t seed = 1;
    std::string now = "2026-01-05 12:00:00";
    std::string saveFile;
    bool noDraw = false;  ///< the scripted player sends nothing to the renderer; screenshots then fail
    bool trace = false;   ///< the scripted player marks its seconds of play in the store and prints them
    std::string script;   ///< the scripted player's script; empty: standard input
};

enum class OptionSet { Game, Playtest };

struct ParseResult {
    std::optional<LaunchOptions> options;
    int exitCode = 0;     ///< when options is empty: 0 after --help, 2 on bad usage
    std::string message;  ///< one line to print
};

ParseResult ParseLaunchOptions(OptionSet set, const std::vector<std::string>& args);

/// "640x1138" -> {640, 1138}; nullopt for anything else or a size outside 64..8192.
std::optional<std::pair<int, int>> ParseSize(const std::string& text);

}  // namespace app

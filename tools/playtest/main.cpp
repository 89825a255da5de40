// The scripted player: plays the game from a script with no display, on a virtual clock.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/launch_options.h"
#include "playtest/runner.h"
#include "playtest/script.h"

namespace {

constexpr int kExitBadUsage = 2;

bool ReadAll(const std::string& path, std::string& out) {
    std::ostringstream s;
    if (path.empty()) {
        s << std::cin.rdbuf();
    } else {
        std::ifstream f(path, std::ios::binary);
        if (!f) return false;
        s << f.rdbuf();
    }
    out = s.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The player runs with no display and no speakers; the game then plays silently.
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseLaunchOptions(app::OptionSet::Playtest, args);
    if (!parsed.options) {
        std::fprintf(parsed.exitCode ? stderr : stdout, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    std::string text;
    if (!ReadAll(parsed.options->script, text)) {
        std::fprintf(stderr, "playtest: cannot read the script '%s'\n", parsed.options->script.c_str());
        return kExitBadUsage;
    }
    auto script = playtest::ParseScript(text);
    if (!script.error.empty()) {
        std::fprintf(stderr, "playtest: %s\n", script.error.c_str());
        return kExitBadUsage;
    }
    return playtest::Run(*parsed.options, script.commands);
}

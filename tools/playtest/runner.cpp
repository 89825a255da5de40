#include "playtest/runner.h"

#include <cstdio>

namespace playtest {

int Run(const app::LaunchOptions&, const std::vector<Command>& commands) {
    // The game itself is not wired in yet: every command needs it.
    if (commands.empty()) return 0;
    std::fprintf(stderr, "playtest: line %d: the game is not available in this build\n", commands.front().line);
    return 1;
}

}  // namespace playtest

#pragma once
// Runs a parsed script against the game.

#include <vector>

#include "app/launch_options.h"
#include "playtest/script.h"

namespace playtest {

/// Exit status: 0 done; 1 a command failed; 2 bad usage; 3 the exception screen opened.
int Run(const app::LaunchOptions& options, const std::vector<Command>& commands);

}  // namespace playtest

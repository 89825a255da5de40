// Kelvand: the desktop entry point.

#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/core/clock.h"
#include "platform/host/host.h"

// An empty `options` ends the run before anything is created: help goes to stdout with code 0, bad
// usage to stderr with code 2.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseLaunchOptions(app::OptionSet::Game, args);
    if (!parsed.options) {
        std::fprintf(parsed.exitCode ? stderr : stdout, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    // Declared before `game` and so destroyed after it, because the App's setup holds only a
    // pointer to the clock.
    engine::SystemClock clock;
    engine::Host::InstallSignalHandlers();
    app::App game({*parsed.options, &clock, /*offscreen=*/false, /*temporaryData=*/false, {}, /*seeded=*/false});
    std::string error;
    if (!game.Open(error)) {
        std::fprintf(stderr, "kelvand: %s\n", error.c_str());
        return 1;
    }
    game.Run();
    return 0;
}

// The test program's entry: tests draw offscreen, play silently and read the built content unless told otherwise.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/log.h"

int main(int argc, char** argv) {
    // The real-window test runs under a virtual display and must not be sent offscreen.
    if (!std::getenv("KELVAND_REAL_WINDOW")) setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("KELVAND_CONTENT", KELVAND_TEST_CONTENT, 0);
    // Information lines would bury a failing test's own report; KELVAND_TEST_LOG_INFO=1 shows them.
    if (!std::getenv("KELVAND_TEST_LOG_INFO")) engine::Log::SetConsoleInfo(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

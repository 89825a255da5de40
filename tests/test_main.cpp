// The test program's entry: tests draw offscreen, play silently and read the built content unless told otherwise.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The real-window test runs under a virtual display and must not be sent offscreen.
    if (!std::getenv("KELVAND_REAL_WINDOW")) setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("KELVAND_CONTENT", KELVAND_TEST_CONTENT, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

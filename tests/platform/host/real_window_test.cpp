// Runs only under a real X display with xdotool (cmake/platform_host_tests.cmake starts it under Xvfb).
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/host/host.h"

namespace engine {
namespace {

// xdotool plays the part of the player: it works in the background while this test runs frames, so
// real X events pass through the host into the input hook. They arrive spread over many frames, so
// the flags are only ever set and the typed text is only added to.
TEST(HostRealWindow, TakesARealClickKeysWheelAndResize) {
    // DISPLAY alone is not enough, so an ordinary test run on a desktop does not take over its
    // pointer and keyboard.
    if (!std::getenv("KELVAND_REAL_WINDOW") || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a real display; run through the real-window test";
    SystemClock clock;
    World world{clock};
    HostOptions options;
    // xdotool finds the window by its title, and the process id keeps that title apart from other
    // runs.
    options.title = "Kelvand window test " + std::to_string(getpid());
    options.width = 360;
    options.height = 640;
    Host host{options};
    EXPECT_NE(host.RendererName(), "");

    bool down = false, up = false, back = false, wheel = false, paused = false;
    std::string typed;
    glm::vec2 at{0};
    world.AddHook(Phase::Input, [&] {
        for (auto& e : Input::PointerEvents()) {
            if (e.kind == PointerEvent::Kind::Down) down = true, at = e.pixel;
            if (e.kind == PointerEvent::Kind::Up) up = true;
        }
        back = back || Input::BackPressed();
        // Button 5 in the script is X's wheel step down, which must arrive as a negative delta.
        wheel = wheel || Input::WheelDelta() < 0;
        typed += Input::TypedText();
    });
    world.onApplicationPause.Add([&](bool p) { paused = paused || p; });
    // A few frames first, so the window is up and handling events before the script looks for it.
    for (int i = 0; i < 10; ++i)
        host.RunFrame(1.0 / 60);

    const std::string script = "xdotool search --sync --name '" + options.title +
                               "' mousemove --window %1 100 200 sleep 0.2 click 1 sleep 0.2 key Escape click 5"
                               " windowsize %1 400 700 type ok >/dev/null 2>&1 &";  // type takes the rest
    // With the trailing & the shell returns at once, so 0 does not tell whether xdotool worked. If
    // it fails, the loop below runs to its deadline and the checks after it name what is missing.
    ASSERT_EQ(std::system(script.c_str()), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline &&
           !(down && up && back && wheel && typed == "ok" && Screen::Width() == 400)) {
        host.RunFrame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(down && up) << "the click arrived as a press and a release";
    // The script moves in window units while events carry output pixels. With an output twice as
    // dense as the window, 100, 200 must arrive as 200, 400.
    const glm::vec2 scale = glm::vec2(host.OutputSize()) / glm::vec2(Screen::Width(), Screen::Height());
    EXPECT_NEAR(at.x, 100 * scale.x, 2);
    EXPECT_NEAR(at.y, 200 * scale.y, 2);
    EXPECT_TRUE(back) << "Escape is the back key";
    EXPECT_TRUE(wheel) << "the wheel turned towards the player scrolls down";
    EXPECT_EQ(typed, "ok");
    EXPECT_EQ(Screen::Width(), 400) << "a resize reaches the screen size";
    EXPECT_EQ(Screen::Height(), 700);
    EXPECT_FALSE(paused) << "nothing here sends the game to the background";
}

TEST(HostRealWindow, FitsAPortraitWindowToTheDesktop) {
    if (!std::getenv("KELVAND_REAL_WINDOW") || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a real display; run through the real-window test";
    ManualClock clock{0};
    World world{clock};
    Host host{HostOptions{}};
    host.RunFrame(0);
    const glm::ivec2 size = host.OutputSize();
    // 90 % of the height of the desktop the window opened on, at 9:16.
    SDL_Rect usable{};
    // The usable bounds leave out bars and docks; where they cannot be read the whole display
    // stands in.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    ASSERT_GT(usable.h, 0);
    // With 1080 usable rows this expects a height of 972, give or take 40, and a width of about
    // 547.
    EXPECT_NEAR(size.y, usable.h * 0.9f, 40);
    EXPECT_NEAR(float(size.x) / float(size.y), 9.0f / 16.0f, 0.01f);
}

}  // namespace
}  // namespace engine

/*
 * Drives the host with injected events and real signals, and checks what the world gets from them:
 * input, pause and quit notices, and the end of the loop. The fixture writes what it sees into a
 * list of strings, so content and order are compared at once. Tests that raise signals or change
 * the environment run in a child process and report through its exit code.
 */
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/graphics/graphics_system.h"

namespace engine {
namespace {

HostOptions Offscreen() {
    HostOptions o;
    o.offscreen = true;
    o.width = 320;
    o.height = 569;
    return o;
}

struct OffscreenHost : ::testing::Test {
    // The order of these members matters. The world is built on the clock, and the host drives the
    // world without being handed it, so the host is built last and destroyed first.
    ManualClock clock{0};
    World world{clock};
    Host host{Offscreen()};
    std::vector<std::string> seen;
    // Within a frame pointer events are noted first, then back, wheel and text, whatever order
    // they were injected in; expected lists must follow this order.
    void SetUp() override {
        world.AddHook(Phase::Input, [this] {
            for (auto& e : Input::PointerEvents())
                seen.push_back(std::string(e.kind == PointerEvent::Kind::Down ? "down"
                                           : e.kind == PointerEvent::Kind::Up ? "up"
                                                                              : "move") +
                               "@" + std::to_string(int(e.pixel.x)) + "," + std::to_string(int(e.pixel.y)));
            if (Input::BackPressed()) seen.push_back("back");
            if (Input::WheelDelta() != 0) seen.push_back("wheel " + std::to_string(int(Input::WheelDelta())));
            if (!Input::TypedText().empty()) seen.push_back("text " + Input::TypedText());
        });
        world.onApplicationPause.Add([this](bool paused) { seen.push_back(paused ? "pause" : "resume"); });
        world.onApplicationQuit.Add([this] { seen.push_back("quit"); });
    }
    void Frame() {
        // The manual clock moves only when told, so it is advanced by the same sixtieth of a
        // second that the host is given.
        clock.Advance(1.0 / 60);
        host.RunFrame(1.0 / 60);
    }
};

TEST_F(OffscreenHost, DrawsAtTheRequestedSizeAndInjectedEventsArriveInTheNextFrame) {
    EXPECT_EQ(host.OutputSize(), glm::ivec2(320, 569));
    Frame();
    EXPECT_EQ(Screen::Width(), 320);
    EXPECT_EQ(Screen::Height(), 569);
    EXPECT_TRUE(seen.empty());

    host.InjectPointer({PointerEvent::Kind::Down, {10, 20}});
    host.InjectPointer({PointerEvent::Kind::Up, {10, 21}});
    host.InjectBack();
    host.InjectWheel(2);
    host.InjectText("한");
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down@10,20", "up@10,21", "back", "wheel 2", "text 한"}));
    seen.clear();
    Frame();
    EXPECT_TRUE(seen.empty()) << "events last one frame";
    EXPECT_EQ(host.Stats().frames, 3);
}

TEST_F(OffscreenHost, BackgroundIsReportedOnceEachWayAndQuitEndsTheLoop) {
    host.InjectBackground(true);
    host.InjectBackground(true);
    Frame();
    host.InjectBackground(false);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FALSE(host.Finished());

    host.InjectQuit();
    Frame();
    EXPECT_TRUE(host.Finished());
    EXPECT_TRUE(world.QuitRequested());
    // In the signal test below RunFrame alone delivers the quit notice, so this further call must
    // not add a second one.
    host.ReportQuit();
    EXPECT_EQ(seen.back(), "quit");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "quit"), 1) << "quit is reported once";
}

TEST_F(OffscreenHost, TheGameAskingToQuitIsReportedAndRunReturns) {
    int frames = 0;
    world.AddHook(Phase::PreUpdate, [&] {
        if (++frames == 3) world.Quit();
    });
    host.Run();  // on the manual clock, which stands still: frames of zero seconds
    // Exactly 3 also shows that no frame starts after the one that asked to quit.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(seen, std::vector<std::string>{"quit"});
}

TEST(HostSignals, TerminationBecomesAProperQuit) {
    // The threadsafe style starts the test binary anew for the child, so it does not inherit a
    // copy of a process whose other threads are gone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The signal is raised between two frames: the handler has run when raise returns, and the
    // next frame must turn it into a quit. Exit code 0 needs the loop finished, the quit notice
    // delivered and the signal remembered. _Exit ends the child without destructors or exit
    // handlers, so nothing later can alter the code.
    EXPECT_EXIT(
        {
            Host::InstallSignalHandlers();
            ManualClock clock{0};
            World world{clock};
            HostOptions o = Offscreen();
            Host host{o};
            bool quit = false;
            world.onApplicationQuit.Add([&] { quit = true; });
            host.RunFrame(0);
            std::raise(SIGTERM);
            host.RunFrame(0);
            std::_Exit(host.Finished() && quit && Host::SignalReceived() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(HostMinimised, RunsNoFrameUntilRestoredAndStillQuitsOnASignal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The frame that takes in the background event is the one frame counted. Run must then start
    // no other for the 300 ms until the second thread raises the signal, and still return on it; a
    // loop that kept running frames would push the count past 1.
    EXPECT_EXIT(
        {
            Host::InstallSignalHandlers();
            ManualClock clock{0};
            World world{clock};
            Host host{Offscreen()};
            int frames = 0;
            world.AddHook(Phase::PreUpdate, [&] { ++frames; });
            host.InjectBackground(true);
            host.RunFrame(0);
            std::thread stop([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                std::raise(SIGTERM);
            });
            host.Run();
            stop.join();
            std::_Exit(frames == 1 && host.Finished() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(HostErrors, AMissingDisplayIsOneClearLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // An unknown video driver and no DISPLAY leave nothing to open, and these changes to the
    // environment stay in the child. The exception's text goes to standard error, where
    // EXPECT_EXIT looks for the message. A host that opened after all would exit with 0 and fail
    // the test.
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            unsetenv("DISPLAY");
            HostOptions o;
            o.width = 100;
            o.height = 100;
            try {
                Host host{o};
            } catch (const std::runtime_error& e) {
                std::fprintf(stderr, "%s\n", e.what());
                std::_Exit(2);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(2), "cannot open the display");
}

}  // namespace
}  // namespace engine

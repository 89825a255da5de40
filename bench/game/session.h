#pragma once
// One run of the game for measuring: the real App, offscreen, on a virtual clock of 60 frames a second that runs as
// fast as the machine allows. Every frame's wall time and logic time is kept; touches go in as a player's do.

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/core/clock.h"

namespace bench {

constexpr double kFrameSeconds = 1.0 / 60.0;

struct SessionOptions {
    std::string saveText;  ///< a cloud save text to begin with; empty: a new game
    bool drawing = false;  ///< send the frames to the renderer (off: the interface still lays itself out)
    uint64_t seed = 1;
};

/// Percentiles of a list of frame times in ms.
struct FrameFigures {
    size_t frames = 0;
    double p50 = 0, p99 = 0, max = 0, sum = 0;
};
FrameFigures Figures(std::vector<double> ms);

/// Wall time a run of frames would take on a device showing 60 frames a second: a frame lasts at least 1/60 s.
double RealTimeSeconds(const std::vector<double>& frameWallMs);

struct StartTimes {
    double openSeconds = 0;                 ///< making the App: window, content, first scene
    std::vector<double> titleFrameWallMs;   ///< frames from launch until the title takes a tap
    std::vector<double> promptFrameWallMs;  ///< frames of the tap prompt's animation
    std::vector<double> loadFrameWallMs;    ///< frames after the prompt until the town is up
};

class Session {
public:
    explicit Session(SessionOptions options);
    ~Session();

    /// Opens the game; false with `error` when it cannot start.
    bool Open(std::string& error);
    /// Waits for the title, answers a sign-in prompt, taps, waits for the town and skips the tutorial. False when the
    /// town never arrives.
    bool Start(StartTimes& times, std::string& error);

    /// One frame of 1/60 s of virtual time; its logic time (the world's frame) is recorded.
    void Frame();
    void Frames(long count);
    /// Down this frame, up the next.
    void TapAt(glm::vec2 pixel);
    /// Taps the end of an object's path; false when it is not on screen or a touch would not reach it.
    bool Tap(const std::string& path);
    std::optional<glm::vec2> Where(const std::string& path);
    /// Taps a point `tapsPerSecond` times a second for `seconds` of play.
    void TapRepeatedly(glm::vec2 pixel, double tapsPerSecond, double seconds);

    /// Logic ms of the frames since the last Restart.
    const std::vector<double>& LogicMs() const { return logicMs_; }
    const std::vector<double>& WallMs() const { return wallMs_; }
    void Restart();

    double VirtualSeconds() const { return clock_.Monotonic(); }
    bool Failed() const { return !exception_.empty() || game_->Finished(); }
    const std::string& Exception() const { return exception_; }
    int Commits() const;
    int DrawCalls() const;
    int Objects() const;
    int Routines() const;
    app::App& Game() { return *game_; }
    engine::ManualClock& Clock() { return clock_; }

private:
    bool AnswerSignInPrompt();
    /// Skips each tutorial group that plays once the town is up; false when one cannot be skipped.
    bool SkipTutorial();

    SessionOptions options_;
    engine::ManualClock clock_;
    std::unique_ptr<app::App> game_;
    std::vector<double> logicMs_, wallMs_;
    std::string exception_;
    int hook_ = 0;
};

/// The resident set size of this process in MB.
double ResidentMegabytes();
/// CPU time this process has used, in seconds.
double CpuSeconds();

}  // namespace bench

#pragma once
// Frame and game time as the frame loop sees it. Game time is scaled by `timeScale` and stands still at 0;
// unscaled time is real time (interface tweens, scrolling and input use it).

#include <cstdint>

namespace engine {

struct Time {
    /// Scaled seconds of the current frame; inside a fixed step, the fixed step's length.
    static float deltaTime;
    static float unscaledDeltaTime;
    /// Scaled seconds since the world started (advanced in fixed steps and frames alike).
    static double time;
    /// Real seconds since the world started.
    static double unscaledTime;
    static constexpr float fixedDeltaTime = 0.02f;
    /// A long frame is cut to this before it is scaled, which bounds the fixed steps' catch-up.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
    static float timeScale;
    static int64_t frameCount;
    static bool inFixedStep;
    /// Frames per second the host aims for.
    static int targetFrameRate;
    /// Real seconds since start-up, read fresh from the clock (not frozen for the frame).
    static double RealtimeSinceStartup();

    static void Reset();
};

}  // namespace engine

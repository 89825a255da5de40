#pragma once
// The desktop host: owns the window and the renderer, turns the system's events into the engine's input and life
// cycle, and runs the frames. The game runs it on real time with Run; the scripted player and tests call RunFrame one
// frame at a time and inject events.

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/input.h"

namespace engine {

struct HostOptions {
    std::string title = "Kelvand";
    /// Window size in pixels; 0 fits a 9:16 window to the desktop (offscreen: 640 x 1138).
    int width = 0, height = 0;
    /// Draws without a display (the offscreen video driver), for the scripted player and tests.
    bool offscreen = false;
    /// False for a run that never draws (measures, random play): the renderer is the plain software one, so no GL
    /// driver is loaded and its memory is not spent; the interface still lays itself out at the window's size.
    bool drawing = true;
    bool vsync = true;
};

struct HostStats {
    int64_t frames = 0;
    double lastFrameMs = 0;  ///< real time spent in the last RunFrame, presenting included
    double lastLogicMs = 0;  ///< of which the world's frame (drawing included, presenting not)
    int drawCalls = 0;       ///< in the last drawn frame
};

class Host {
public:
    /// Opens the window and renderer; throws std::runtime_error with a one-line reason when it cannot.
    explicit Host(const HostOptions& options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Runs frames on the world's clock at Time::targetFrameRate until the world quits, then reports the quit. In the
    /// background (minimised) no frame runs: the loop sleeps until an event brings the game back or ends it.
    void Run();
    /// One frame of `seconds`: reads the system's events and injected ones, runs the world's frame, presents. In the
    /// background nothing is drawn or presented.
    void RunFrame(double seconds);
    /// Quit was asked for (window closed, a signal, or the game); the quit has been reported to the world.
    bool Finished() const { return quitReported_; }
    /// Reports the quit to the world (onApplicationQuit) once, if it has not been yet.
    void ReportQuit();

    // Events for the next frame, as if the player had made them.
    void InjectPointer(PointerEvent e);
    void InjectWheel(float notches);
    void InjectBack();
    void InjectText(const std::string& utf8);
    /// Going to the background (true) and coming back (false).
    void InjectBackground(bool background);
    void InjectQuit();

    /// Draws the current state and writes it as PNG. False (and a log line) when it cannot.
    bool SaveScreenshot(const std::string& path);
    /// The current picture, RGBA8 rows from the top; empty when it cannot be read.
    std::vector<uint8_t> ReadPixels(int& width, int& height);

    glm::ivec2 OutputSize() const;
    const HostStats& Stats() const { return stats_; }
    /// The renderer's name ("opengles2", "software", ...).
    std::string RendererName() const;
    uint32_t WindowId() const;
    bool InBackground() const { return background_; }

    /// SIGINT and SIGTERM only set a flag; the next frame turns it into a quit.
    static void InstallSignalHandlers();
    static bool SignalReceived();

private:
    struct Impl;
    void PumpEvents();
    void ApplyInjected();
    /// In the background: sleeps until an event or a short while has passed, then takes the events in.
    void WaitInBackground();
    void SetBackground(bool background);
    void EnsureDrawHook();

    std::unique_ptr<Impl> impl_;
    HostStats stats_;
    bool quitRequested_ = false;
    bool quitReported_ = false;
    bool background_ = false;
};

}  // namespace engine

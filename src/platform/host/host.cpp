/*
 * Opens an SDL window with a renderer and drives the current world from it. Run calls RunFrame,
 * which turns SDL events and then injected input into Input calls, runs the world for one step and
 * presents the picture. While minimised, the loop handles only events and injected input, and the
 * world gets no frames. Quit requests from SDL, signals and injection set one flag; once it is
 * set, or the world itself asks to quit, ReportQuit tells the world and the loop ends.
 */
#include "platform/host/host.h"

#include <cstdlib>
#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/screenshot.h"

namespace engine {
namespace {

// The window fills this share of the desktop's usable height, at the phone's 9:16.
constexpr float kDesktopShare = 0.9f;
constexpr int kAspectW = 9, kAspectH = 16;
constexpr int kOffscreenWidth = 640, kOffscreenHeight = 1138;
constexpr int kMinimumWidth = 180, kMinimumHeight = 320;
/// How long the minimised loop sleeps between looks at the events: ten looks a second, so coming back is quick and
/// the wait costs nothing (some video drivers can only wait for an event by polling every millisecond).
constexpr Uint32 kBackgroundWaitMs = 100;

// Has the type that the language lets a signal handler write. Nothing clears it, so a host made
// later in the same process also quits after its first frame.
volatile std::sig_atomic_t g_signal = 0;

// Little may be done inside a signal handler, so this only raises the flag; RunFrame and
// WaitInBackground read it and start the quit from ordinary code.
void OnSignal(int) {
    g_signal = 1;
}

double Seconds(uint64_t ticks) {
    return double(ticks) / double(SDL_GetPerformanceFrequency());
}

/// A portrait window that fits the desktop it opens on.
void FitDesktop(int& w, int& h) {
    // This size stands when neither query fills it in: 1138 * 0.9 gives height 1024, then width
    // 576.
    SDL_Rect usable{0, 0, kOffscreenWidth, kOffscreenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    h = int(float(usable.h) * kDesktopShare);
    // The height leads: 1000 usable gives 900, and 900 * 9 / 16 is 506 in whole numbers. The
    // multiplication has to come first, since 9 / 16 alone would be 0.
    w = h * kAspectW / kAspectH;
    // On a desktop too narrow for that, the width leads instead: 400 usable gives width 360 and
    // height 640.
    if (w > usable.w) {
        w = int(float(usable.w) * kDesktopShare);
        h = w * kAspectH / kAspectW;
    }
    w = std::max(w, kMinimumWidth);
    h = std::max(h, kMinimumHeight);
}

SDL_Renderer* MakeRenderer(SDL_Window* window, bool vsync, bool offscreen, bool drawing) {
    if (!drawing) {
        // The window's pixels stay in memory too, rather than in a GL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    // Offscreen there is no display to keep pace with, so vsync is left out even when asked for.
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync && !offscreen ? SDL_RENDERER_PRESENTVSYNC : 0);
    // Offscreen, the GLES renderer is far faster than the software one; the software one is the fallback.
    if (offscreen) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        // The software GL driver's drawing threads keep growing the heap frame after frame offscreen; drawing on
        // the calling thread holds it flat at much the same speed. A value set by the caller is kept.
        setenv("LP_NUM_THREADS", "0", 0);
    }
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
    Log::Warningf("no accelerated renderer ({}); drawing in software", SDL_GetError());
    // Offscreen the hint still names opengles2, so it is replaced before the second try.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

struct Host::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Injected input gathers in these fields between frames, until ApplyInjected passes it on and
    // empties them.
    std::vector<PointerEvent> injectedPointer;
    float injectedWheel = 0;
    int injectedBack = 0;
    std::string injectedText;
    std::vector<bool> injectedBackground;
    bool injectedQuit = false;
    // The finger that acts as the pointer; it means something only while `fingerDown` is true.
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    World* hookedWorld = nullptr;
    int drawHook = 0;
};

Host::Host(const HostOptions& options) : impl_(std::make_unique<Impl>()) {
    // The hints come before SDL starts, as some are read only then. Without this one SDL would
    // catch SIGINT and SIGTERM itself and report them as SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Touches arrive as finger events; the mouse copies SDL would make of them are left out.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Otherwise a full-screen window could be minimised on losing focus, which would put the game
    // in the background.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());

    int w = options.width, h = options.height;
    // One missing dimension replaces both: width 500 with height 0 gets the default size.
    if (w <= 0 || h <= 0) {
        if (options.offscreen) {
            w = kOffscreenWidth, h = kOffscreenHeight;
        } else {
            FitDesktop(w, h);
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.offscreen ? SDL_WINDOW_HIDDEN : 0);
    impl_->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    // A constructor that throws gets no destructor call, so each failure from here on undoes the
    // earlier steps by hand.
    if (!impl_->window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(impl_->window, kMinimumWidth, kMinimumHeight);
    impl_->renderer = MakeRenderer(impl_->window, options.vsync, options.offscreen, options.drawing);
    if (!impl_->renderer) {
        SDL_DestroyWindow(impl_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    GraphicsSystem::Attach(impl_->renderer);
    glm::ivec2 size = OutputSize();
    Screen::SetSize(size.x, size.y);
}

Host::~Host() {
    // The hooked world may have ended before the host, so its pointer is only compared until it
    // proves to be the current world.
    if (impl_->hookedWorld && World::Exists() && &World::Current() == impl_->hookedWorld)
        impl_->hookedWorld->RemoveHook(impl_->drawHook);
    // If another renderer has been attached since, it stays. The renderer goes before the window
    // it draws in.
    if (GraphicsSystem::Renderer() == impl_->renderer) GraphicsSystem::Detach();
    SDL_DestroyRenderer(impl_->renderer);
    SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The size in pixels, not window points; 0 by 0 when SDL cannot tell.
glm::ivec2 Host::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return {w, h};
}

std::string Host::RendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl_->renderer, &info) != 0) return "unknown";
    return info.name;
}

uint32_t Host::WindowId() const {
    return SDL_GetWindowID(impl_->window);
}

// Applies to the whole process: afterwards SIGINT and SIGTERM no longer end it by themselves, so
// frames must keep running, or the caller must check SignalReceived.
void Host::InstallSignalHandlers() {
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Host::SignalReceived() {
    return g_signal != 0;
}

// Checked every frame because the current world can change between frames: a different world gets
// a hook of its own, and the same one is not hooked twice.
void Host::EnsureDrawHook() {
    World* world = &World::Current();
    if (impl_->hookedWorld == world) return;
    impl_->hookedWorld = world;
    impl_->drawHook = world->AddHook(Phase::Draw, [] { GraphicsSystem::Render(); });
}

// Passes on changes only, since one switch can arrive twice, as a window event and as an app
// event.
void Host::SetBackground(bool background) {
    if (background_ == background) return;
    background_ = background;
    World& world = World::Current();
    world.Guard("application pause", [&] { world.onApplicationPause.Invoke(background); });
}

// The flag goes up first, so a handler that leads back here does not announce the quit again. It
// also ends Run when there is no world to tell.
void Host::ReportQuit() {
    if (quitReported_) return;
    quitReported_ = true;
    if (!World::Exists()) return;
    World& world = World::Current();
    world.Quit();
    world.Guard("application quit", [&] { world.onApplicationQuit.Invoke(); });
}

void Host::PumpEvents() {
    const glm::ivec2 output = OutputSize();
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(impl_->window, &windowW, &windowH);
    // Mouse positions are in window points; drawing is in pixels (they differ on high-density screens).
    const glm::vec2 toPixels(float(output.x) / float(std::max(windowW, 1)),
                             float(output.y) / float(std::max(windowH, 1)));
    std::vector<PointerEvent> pointer;
    // Only neighbouring moves merge: Move, Move, Down, Move becomes Move, Down, Move, so the order
    // around a press is kept.
    auto push = [&](PointerEvent::Kind kind, glm::vec2 pixel) {
        // Several moves within one frame count as the last of them.
        if (kind == PointerEvent::Kind::Move && !pointer.empty() && pointer.back().kind == PointerEvent::Kind::Move)
            pointer.back().pixel = pixel;
        else
            pointer.push_back({kind, pixel});
    };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quitRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetBackground(true);
                // A minimised window can come back maximised, so either event counts as the
                // return.
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    SetBackground(false);
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetBackground(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetBackground(false);
                break;
            case SDL_APP_TERMINATING:
                quitRequested_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                push(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                     glm::vec2(float(e.button.x), float(e.button.y)) * toPixels);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                push(PointerEvent::Kind::Move, glm::vec2(float(e.motion.x), float(e.motion.y)) * toPixels);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            // Finger positions are fractions of the window, so they scale by the output size and
            // not by `toPixels`: 0.5 across 1080 pixels is 540.
            case SDL_FINGERUP: {
                // The first finger down is the pointer until it lifts; other fingers are ignored.
                const glm::vec2 pixel(e.tfinger.x * float(output.x), e.tfinger.y * float(output.y));
                if (e.type == SDL_FINGERDOWN && !impl_->fingerDown) {
                    impl_->fingerDown = true;
                    impl_->finger = e.tfinger.fingerId;
                    push(PointerEvent::Kind::Down, pixel);
                } else if (impl_->fingerDown && e.tfinger.fingerId == impl_->finger) {
                    // A second finger still resting on the screen does not take over; it has to
                    // lift and press again.
                    if (e.type == SDL_FINGERUP) impl_->fingerDown = false;
                    push(e.type == SDL_FINGERUP ? PointerEvent::Kind::Up : PointerEvent::Kind::Move, pixel);
                }
                break;
            }
            case SDL_MOUSEWHEEL: {
                float y = e.wheel.preciseY;
                // With flipped scrolling SDL reports the opposite sign; turning it back gives one
                // direction on every setup.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
                Input::PushWheel(y);
                break;
            }
            case SDL_KEYDOWN:
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK:
                        // Holding the key counts as one press, while backspace and enter repeat
                        // for as long as they are held.
                        if (!e.key.repeat) Input::PushBack();
                        break;
                    case SDLK_BACKSPACE:
                        Input::PushBackspace();
                        break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        Input::PushEnter();
                        break;
                    default:
                        if (!e.key.repeat) Input::PushKey();
                }
                break;
            case SDL_TEXTINPUT:
                Input::PushText(e.text.text);
                break;
            default:
                break;
        }
    }
    // Pushed only now because a later move could still overwrite the last entry.
    for (auto& p : pointer)
        Input::PushPointer(p);
}

// Runs after PumpEvents, so injected input follows the real input of the same frame. It goes out
// by kind, not in the order of the Inject calls: pointer events first, then wheel, back and text.
void Host::ApplyInjected() {
    Impl& i = *impl_;
    for (auto& p : i.injectedPointer)
        Input::PushPointer(p);
    // Wheel amounts were summed, so 1 and -1 within a frame cancel out and nothing is pushed.
    if (i.injectedWheel != 0) Input::PushWheel(i.injectedWheel);
    for (int k = 0; k < i.injectedBack; ++k)
        Input::PushBack();
    if (!i.injectedText.empty()) Input::PushText(i.injectedText);
    // Replayed one by one, so going to the background and returning within a frame still reports
    // both changes.
    for (bool b : i.injectedBackground)
        SetBackground(b);
    if (i.injectedQuit) quitRequested_ = true;
    i.injectedPointer.clear();
    i.injectedWheel = 0;
    i.injectedBack = 0;
    i.injectedText.clear();
    i.injectedBackground.clear();
    i.injectedQuit = false;
}

void Host::InjectPointer(PointerEvent e) {
    impl_->injectedPointer.push_back(e);
}
void Host::InjectWheel(float notches) {
    impl_->injectedWheel += notches;
}
void Host::InjectBack() {
    ++impl_->injectedBack;
}
void Host::InjectText(const std::string& utf8) {
    impl_->injectedText += utf8;
}
void Host::InjectBackground(bool background) {
    impl_->injectedBackground.push_back(background);
}
void Host::InjectQuit() {
    impl_->injectedQuit = true;
}

void Host::RunFrame(double seconds) {
    const uint64_t begin = SDL_GetPerformanceCounter();
    World& world = World::Current();
    EnsureDrawHook();
    // Opens the frame's input, so it has to come before the two calls that push into it.
    Input::BeginFrame();
    PumpEvents();
    ApplyInjected();
    if (g_signal) quitRequested_ = true;
    const glm::ivec2 size = OutputSize();
    // Set every frame before the world runs, so a resized window is known to that same frame.
    Screen::SetSize(size.x, size.y);
    // Equal values mean the two disagree: sleep is unwanted but the screen saver is on, or sleep
    // is allowed but it is off. SDL is called only then.
    if (Screen::NeverSleeps() == SDL_IsScreenSaverEnabled()) {
        if (Screen::NeverSleeps())
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

    // Minimised, the frame runs but nothing reaches the screen.
    const bool submitting = GraphicsSystem::Submitting();
    // The previous setting is put back after the frame, so a caller that had turned submitting off
    // keeps it off.
    if (background_) GraphicsSystem::SetSubmitting(false);
    const uint64_t logicBegin = SDL_GetPerformanceCounter();
    world.Frame(seconds);
    const uint64_t logicEnd = SDL_GetPerformanceCounter();
    if (GraphicsSystem::Submitting()) SDL_RenderPresent(impl_->renderer);
    GraphicsSystem::SetSubmitting(submitting);

    ++stats_.frames;
    stats_.drawCalls = GraphicsSystem::Stats().drawCalls;
    // Covers the world's frame alone; the frame time below also includes event handling and
    // presenting, with any wait for vsync.
    stats_.lastLogicMs = Seconds(logicEnd - logicBegin) * 1000.0;
    stats_.lastFrameMs = Seconds(SDL_GetPerformanceCounter() - begin) * 1000.0;
    // Comes last, so the frame in which a quit is asked for still runs to its end.
    if (quitRequested_ || world.QuitRequested()) ReportQuit();
}

// Stands in for RunFrame while minimised: input and quit requests are handled as there, but
// world.Frame is not called.
void Host::WaitInBackground() {
    SDL_PumpEvents();
    // Peeking leaves the events queued for PumpEvents. The sleep is skipped when one is already
    // waiting.
    if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) SDL_Delay(kBackgroundWaitMs);
    Input::BeginFrame();
    PumpEvents();
    ApplyInjected();
    if (g_signal) quitRequested_ = true;
    if (quitRequested_ || World::Current().QuitRequested()) ReportQuit();
}

void Host::Run() {
    const Clock& clock = World::Current().GetClock();
    double last = clock.Monotonic();
    while (!quitReported_) {
        if (background_) {
            WaitInBackground();
            last = clock.Monotonic();  // the time away does not reach the game as one long frame
            continue;
        }
        // A target of zero or less counts as one frame a second, which also avoids dividing by
        // zero.
        const double frameTarget = 1.0 / std::max(1, Time::targetFrameRate);
        const double now = clock.Monotonic();
        // Measured from the start of one frame to the start of the next, so the delay below is
        // part of the time the world receives.
        RunFrame(now - last);
        last = now;
        // Vsync usually paces the loop; this keeps to the frame rate where it does not (or while minimised).
        const double spent = clock.Monotonic() - now;
        // At 60 frames a second the target is 16.67 ms; after 10 ms of work this sleeps 6 ms, the
        // fraction being cut off.
        if (spent < frameTarget) SDL_Delay(Uint32((frameTarget - spent) * 1000.0));
    }
}

std::vector<uint8_t> Host::ReadPixels(int& width, int& height) {
    return Screenshot::Read(width, height);
}

bool Host::SaveScreenshot(const std::string& path) {
    return Screenshot::Save(path);
}

}  // namespace engine

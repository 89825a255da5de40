/*
 * Runs the real game one frame at a time on a hand-moved clock and keeps the wall and logic time
 * of each frame. Open must come first, since it makes the game; Start then takes it through the
 * title, the prompt, the loading and the tutorial, and after that play is driven with taps and
 * plain frames. Taps, waits and starts all go through Frame, so their time lands in the same two
 * lists until Restart empties them. A log hook keeps the first exception; together with the game
 * finishing, it makes Failed true, and the frame loops then stop early.
 */
#include "game/session.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#include "foundation/startup/ci_scene.h"
#include "foundation/startup/game_scene_manager.h"
#include "online/social/social_manager.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/graphics/graphics_system.h"
#include "platform/host/host.h"
#include "platform/storage/preferences_store.h"
#include "platform/ui/progress_bar.h"
#include "playtest/tutorial_hand.h"
#include "playtest/ui_probe.h"
#include "screens/tutorial/tutorial_manager.h"

namespace bench {
namespace {

constexpr int64_t kNoon = 1767614400;  // 2026-01-05 12:00:00, read as local time
// Virtual time, which is 3,600 passes for each wait; the real time depends on the machine.
constexpr double kStartTimeoutSeconds = 60;
constexpr const char* kSignInPrompt = "SignInPrompt/";
/// How long the town gets for the launch's account check to settle, after which a tutorial would be playing.
constexpr double kTutorialSettleSeconds = 2;

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Picks the nearest value and never blends two; the list must be sorted upwards. For 200 values
// and p = 0.99 the index is 0.99 × 199 + 0.5 = 197.51, cut to 197.
double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5))];
}

}  // namespace

// Works on its own copy, so the sorting leaves the caller's list in the order of the frames.
FrameFigures Figures(std::vector<double> ms) {
    FrameFigures f;
    std::sort(ms.begin(), ms.end());
    f.frames = ms.size();
    f.p50 = Percentile(ms, 0.5);
    f.p99 = Percentile(ms, 0.99);
    f.max = ms.empty() ? 0 : ms.back();
    for (double m : ms)
        f.sum += m;
    return f;
}

double RealTimeSeconds(const std::vector<double>& frameWallMs) {
    double s = 0;
    // Frames of 5 ms and 40 ms count as 16.7 ms and 40 ms, 56.7 ms in all.
    for (double ms : frameWallMs)
        s += std::max(ms / 1000.0, kFrameSeconds);
    return s;
}

Session::Session(SessionOptions options) : options_(std::move(options)), clock_(kNoon) {
    // Keeps the first exception and ignores later ones. The hook holds `this`, so the session must
    // stay where it is until the destructor removes the hook.
    hook_ = engine::Log::AddHook([this](engine::LogType type, std::string_view message, std::string_view where) {
        if (type == engine::LogType::Exception && exception_.empty())
            exception_ = std::string(message) + (where.empty() ? "" : " at " + std::string(where));
    });
}

Session::~Session() {
    // A quit is a request, and one more frame gives the game the chance to act on it. The game
    // goes before the hook, so an exception logged while it closes still finds `exception_` alive.
    if (game_ && !game_->Finished()) {
        game_->Quit();
        Frame();
    }
    game_.reset();
    engine::Log::RemoveHook(hook_);
}

bool Session::Open(std::string& error) {
    engine::Log::SetConsoleOutput(false);
    app::LaunchOptions launch;
    launch.seed = options_.seed;
    launch.noDraw = !options_.drawing;
    // The game gets the address of `clock_`, so moving the clock in Frame moves the game's time.
    // It is declared before `game_` and therefore outlives it.
    game_ = std::make_unique<app::App>(app::App::Setup{launch, &clock_, /*offscreen=*/true, /*temporaryData=*/true,
                                                       options_.saveText, /*seeded=*/true});
    if (!game_->Open(error)) return false;
    Frame();
    return true;
}

void Session::Frame() {
    // The switch is global and not part of this game, so it is set again before each frame.
    engine::GraphicsSystem::SetSubmitting(options_.drawing);
    const auto start = std::chrono::steady_clock::now();
    // The clock moves first, so the frame already sees its new time.
    clock_.Advance(kFrameSeconds);
    game_->RunFrame(kFrameSeconds);
    wallMs_.push_back(Since(start));
    logicMs_.push_back(game_->GetHost().Stats().lastLogicMs);
}

void Session::Frames(long count) {
    for (long i = 0; i < count && !Failed(); ++i)
        Frame();
}

void Session::Restart() {
    logicMs_.clear();
    wallMs_.clear();
}

void Session::TapAt(glm::vec2 pixel) {
    game_->GetHost().InjectPointer({engine::PointerEvent::Kind::Down, pixel});
    Frame();
    game_->GetHost().InjectPointer({engine::PointerEvent::Kind::Up, pixel});
    Frame();
}

std::optional<glm::vec2> Session::Where(const std::string& path) {
    glm::ivec2 size = game_->GetHost().OutputSize();
    std::string why;
    auto target = playtest::FindTarget(path, size.x, size.y, why);
    if (!target) return std::nullopt;
    return target->pixel;
}

bool Session::Tap(const std::string& path) {
    auto p = Where(path);
    if (!p) return false;
    TapAt(*p);
    return true;
}

void Session::TapRepeatedly(glm::vec2 pixel, double tapsPerSecond, double seconds) {
    const long frames = std::lround(seconds / kFrameSeconds);
    long taps = 0;
    // Each tap uses up two frames of the count, and plain frames fill the gap to the next. A tap
    // due on the last frame carries the run one frame past its end. When the rate is too high to
    // keep, taps follow each other with no gap.
    for (long f = 0; f < frames && !Failed();) {
        // Tap n falls on frame floor(n × 60 / rate): down on that frame, up on the next.
        const long due = std::lround(std::floor(double(taps) / tapsPerSecond / kFrameSeconds));
        if (f >= due) {
            TapAt(pixel);
            f += 2;
            ++taps;
        } else {
            Frame();
            ++f;
        }
    }
}

bool Session::AnswerSignInPrompt() {
    // The rectangle holds x, y, width and height, so x = 100 with width 40 is tapped at 120. When
    // no prompt is showing, no frame has run and the caller must run one itself.
    glm::ivec2 size = game_->GetHost().OutputSize();
    for (const auto& w : playtest::VisibleWidgets(size.x, size.y))
        if (w.touchable && w.path.find(kSignInPrompt) != std::string::npos && w.path.ends_with("/Yes")) {
            TapAt({w.rect.x + w.rect.z * 0.5f, w.rect.y + w.rect.w * 0.5f});
            return true;
        }
    return false;
}

bool Session::Start(StartTimes& times, std::string& error) {
    const long limit = std::lround(kStartTimeoutSeconds / kFrameSeconds);
    auto* title = [] { return engine::World::Current().FindObjectOfType<CiScene>(); }();
    auto titleReady = [&] {
        title = engine::World::Current().FindObjectOfType<CiScene>();
        return title && !title->isWaitVersion && !title->isWaitLogin;
    };
    Restart();
    for (long i = 0; i < limit && !titleReady() && !Failed(); ++i) {
        // Either way time moves on: an answer takes two frames and a pass without a prompt takes
        // one.
        if (!AnswerSignInPrompt()) Frame();
    }
    times.titleFrameWallMs = wallMs_;
    // The loop also ends at the limit or on a failure, so the state is asked again and not taken
    // for granted.
    if (!titleReady()) {
        error = "the title never took a tap" + (exception_.empty() ? "" : ": " + exception_);
        return false;
    }
    Restart();
    glm::ivec2 size = game_->GetHost().OutputSize();
    TapAt({size.x * 0.5f, size.y * 0.5f});
    // A title scene that is already gone counts as well. Otherwise a load that finished between
    // two looks would be waited for until the limit.
    auto loadingShown = [&] {
        auto* scene = engine::World::Current().FindObjectOfType<CiScene>();
        auto* bar = scene ? scene->sliderLoading.TryGet() : nullptr;
        return !scene || (bar && bar->GetObject().ActiveInHierarchy());
    };
    for (long i = 0; i < limit && !loadingShown() && !Failed(); ++i)
        Frame();
    // Includes the two frames of the tap itself.
    times.promptFrameWallMs = wallMs_;
    Restart();
    // Both parts are needed: the loaded flag does not tell whether the title scene is gone.
    auto townReady = [] { return GameSceneManager::isLoaded && !engine::World::Current().FindObjectOfType<CiScene>(); };
    for (long i = 0; i < limit && !townReady() && !Failed(); ++i)
        Frame();
    times.loadFrameWallMs = wallMs_;
    Restart();
    if (!townReady()) {
        error = "the town never came up" + (exception_.empty() ? "" : ": " + exception_);
        return false;
    }
    if (!SkipTutorial()) {
        error = "the tutorial's skip button never took a touch" + (exception_.empty() ? "" : ": " + exception_);
        return false;
    }
    return true;
}

bool Session::SkipTutorial() {
    // The measures are of play, not of the guided start: every group is skipped as a player may.
    const long settle = std::lround(kTutorialSettleSeconds / kFrameSeconds);
    // Without a social manager there is no check to wait for, so the wait ends at once.
    auto looked = [] {
        auto* social = SocialManager::I();
        return !social || social->m_bFirstCheck;
    };
    for (long i = 0; i < settle && !looked() && !Failed(); ++i)
        Frame();
    const long limit = std::lround(kStartTimeoutSeconds / kFrameSeconds);
    // Several groups may play one after the other, so it goes on until none is playing. While the
    // skip button cannot be touched, a plain frame lets the game move on.
    for (long i = 0; i < limit && TutorialManager::IsPlaying() && !Failed(); ++i) {
        if (!Tap(playtest::kTutorialSkip)) Frame();
    }
    // Start hands over with empty lists, so the skipping does not count as play.
    Restart();
    return !TutorialManager::IsPlaying();
}

int Session::Commits() const {
    return game_->GetStore().GetStats().commits;
}
int Session::DrawCalls() const {
    return game_->GetHost().Stats().drawCalls;
}
int Session::Objects() const {
    return game_->GetWorld().ObjectCount();
}
int Session::Routines() const {
    return game_->GetWorld().RoutineCount();
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    // The line reads like "VmRSS:  20480 kB": the number after the sixth character is in kB, and
    // 20480 gives 20 MB. Without such a line the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Adds user and system time over all the threads of the process, so a share worked out from it can
// go above 1.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace bench

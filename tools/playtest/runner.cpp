#include "playtest/runner.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <optional>
#include <string>
#include <thread>

#include "app/app.h"
#include "foundation/data/data_manager.h"
#include "foundation/startup/ci_scene.h"
#include "foundation/startup/game_scene_manager.h"
#include "playtest/frame_stats.h"
#include "playtest/monkey.h"
#include "playtest/ui_probe.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/host/host.h"
#include "platform/net/net.h"
#include "platform/storage/preferences_store.h"

namespace playtest {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kExitFailed = 1;
constexpr int kExitBadUsage = 2;
constexpr int kExitException = 3;
constexpr double kTapSeconds = 0.05;
constexpr double kStartTimeoutSeconds = 60;
constexpr const char* kSignInPrompt = "SignInPrompt/";

/// "2026-01-05 12:00:00" as local seconds since 1970, read as written (no time zone is applied).
bool ParseNow(const std::string& text, int64_t& out) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
    if (in.fail()) return false;
    out = int64_t(timegm(&tm));
    return true;
}

class Player {
public:
    Player(app::App& game, engine::ManualClock& clock) : game_(game), clock_(clock) {
        hook_ = engine::Log::AddHook([this](engine::LogType type, std::string_view message, std::string_view where) {
            if (type == engine::LogType::Exception && exception_.empty())
                exception_ = std::string(message) + (where.empty() ? "" : " AT " + std::string(where));
        });
    }
    ~Player() { engine::Log::RemoveHook(hook_); }

    bool Failed() const { return !failure_.empty() || !exception_.empty(); }
    const std::string& Failure() const { return failure_; }
    const std::string& ExceptionText() const { return exception_; }

    void Frame() {
        auto start = std::chrono::steady_clock::now();
        // While a request is out the virtual clock runs no faster than the real one, so a server gets real time
        // to answer.
        if (engine::Net::RequestsInFlight() > 0) {
            auto due = lastFrameWall_ + std::chrono::duration<double>(kFrame);
            if (start < due) std::this_thread::sleep_until(due);
            start = std::chrono::steady_clock::now();
        }
        clock_.Advance(kFrame);
        game_.RunFrame(kFrame);
        lastFrameWall_ = std::chrono::steady_clock::now();
        stats_.AddFrame(std::chrono::duration<double, std::milli>(lastFrameWall_ - start).count());
    }
    void Wait(double seconds) {
        for (long i = 0, n = std::lround(seconds / kFrame); i < n && !game_.Finished() && exception_.empty(); ++i)
            Frame();
    }

    void Run(const Command& c) {
        switch (c.verb) {
            case Verb::Wait:
                Wait(c.seconds);
                break;
            case Verb::Tap:
                Press(c, kTapSeconds);
                break;
            case Verb::Hold:
                Press(c, c.seconds);
                break;
            case Verb::Drag:
                Drag({c.target.x, c.target.y}, {c.to.x, c.to.y}, c.seconds);
                break;
            case Verb::Type:
                game_.GetHost().InjectText(c.text);
                Frame();
                break;
            case Verb::Back:
                game_.GetHost().InjectBack();
                Frame();
                break;
            case Verb::Away:
                game_.GetHost().InjectBackground(true);
                Frame();
                clock_.Advance(c.seconds);  // the game is not running while it is away
                game_.GetHost().InjectBackground(false);
                Frame();
                break;
            case Verb::Shot:
                if (!game_.GetHost().SaveScreenshot(c.text)) Fail(c, "cannot write " + c.text);
                break;
            case Verb::Stats:
                PrintStats();
                break;
            case Verb::Tree: {
                glm::ivec2 size = game_.GetHost().OutputSize();
                std::printf("%s\n", TreeJson(VisibleWidgets(size.x, size.y)).c_str());
                std::fflush(stdout);
                break;
            }
            case Verb::Expect:
                Expect(c);
                break;
            case Verb::Start:
                Start(c);
                break;
            case Verb::Save:
                std::printf("%s\n", DataManager::GetDataToString().c_str());
                std::fflush(stdout);
                break;
            case Verb::Lint:
                Lint(c);
                break;
            case Verb::Monkey:
                RunMonkey(c);
                break;
            default:
                // skip and play drive the tutorial and the town, and arrive with them.
                Fail(c, "this command is not available in this build");
                break;
        }
    }

    void Fail(const Command& c, const std::string& why) {
        if (failure_.empty()) failure_ = "line " + std::to_string(c.line) + ": " + why;
    }

private:
    void Press(const Command& c, double seconds) {
        glm::vec2 p{c.target.x, c.target.y};
        if (!c.target.isPoint) {
            auto point = Locate(c.target.path);
            if (!point) {
                Fail(c, why_);
                return;
            }
            p = point->pixel;
        }
        game_.GetHost().InjectPointer({engine::PointerEvent::Kind::Down, p});
        Wait(std::max(seconds, kFrame));
        game_.GetHost().InjectPointer({engine::PointerEvent::Kind::Up, p});
        Frame();
    }

    void Drag(glm::vec2 from, glm::vec2 to, double seconds) {
        long steps = std::max(1L, std::lround(seconds / kFrame));
        game_.GetHost().InjectPointer({engine::PointerEvent::Kind::Down, from});
        Frame();
        for (long i = 1; i <= steps; ++i) {
            float t = float(i) / float(steps);
            game_.GetHost().InjectPointer({engine::PointerEvent::Kind::Move, from + (to - from) * t});
            Frame();
        }
        game_.GetHost().InjectPointer({engine::PointerEvent::Kind::Up, to});
        Frame();
    }

    /// The screen point of a named target, scrolled into view first when it is off its list.
    std::optional<TargetPoint> Locate(const std::string& path) {
        glm::ivec2 size = game_.GetHost().OutputSize();
        if (auto point = FindTarget(path, size.x, size.y, why_)) return point;
        if (engine::Object* hidden = FindActiveObject(path); hidden && ScrollIntoView(hidden)) {
            Frame();
            return FindTarget(path, size.x, size.y, why_);
        }
        return std::nullopt;
    }

    static engine::Object* FindActiveObject(const std::string& path) {
        for (engine::Scene* scene : engine::World::Current().LoadedScenes()) {
            std::vector<engine::Object*> stack(scene->RootObjects().begin(), scene->RootObjects().end());
            while (!stack.empty()) {
                engine::Object* o = stack.back();
                stack.pop_back();
                if (!o->ActiveInHierarchy()) continue;
                std::string p = o->Path();
                if (p == path || (p.size() > path.size() && p.ends_with("/" + path))) return o;
                stack.insert(stack.end(), o->Children().begin(), o->Children().end());
            }
        }
        return nullptr;
    }

    /// Waits for the title to take a tap, taps, and waits until the game scene has taken over.
    void Start(const Command& c) {
        auto titleReady = [] {
            auto* title = engine::World::Current().FindObjectOfType<CiScene>();
            return title && !title->isWaitVersion && !title->isWaitLogin;
        };
        // A sign-in prompt, when the platform shows one, is answered with yes.
        auto answerPrompt = [this, &c] {
            glm::ivec2 size = game_.GetHost().OutputSize();
            for (const auto& w : VisibleWidgets(size.x, size.y))
                if (w.touchable && w.path.find(kSignInPrompt) != std::string::npos && w.path.ends_with("/Yes")) {
                    Command yes{c.line, Verb::Tap, 0, 0, {false, 0, 0, w.path}, {}, {}};
                    Press(yes, kTapSeconds);
                    return;
                }
        };
        auto titleOrPrompt = [&] {
            answerPrompt();
            return titleReady();
        };
        if (!WaitFor(titleOrPrompt, kStartTimeoutSeconds)) return Fail(c, "the title never took a tap");
        glm::ivec2 size = game_.GetHost().OutputSize();
        Command tap{c.line, Verb::Tap, 0, 0, {true, size.x * 0.5f, size.y * 0.5f, {}}, {}, {}};
        Press(tap, kTapSeconds);
        auto gameReady = [] {
            return GameSceneManager::isLoaded && !engine::World::Current().FindObjectOfType<CiScene>();
        };
        if (!WaitFor(gameReady, kStartTimeoutSeconds)) Fail(c, "the game scene never took over from the title");
    }

    template <class Condition>
    bool WaitFor(Condition ready, double seconds) {
        for (long i = 0, n = std::lround(seconds / kFrame); i < n; ++i) {
            if (ready()) return true;
            if (game_.Finished() || !exception_.empty()) return false;
            Frame();
        }
        return ready();
    }

    void Expect(const Command& c) {
        glm::ivec2 size = game_.GetHost().OutputSize();
        for (const auto& w : VisibleWidgets(size.x, size.y))
            if (w.text.find(c.text) != std::string::npos) return;
        Fail(c, "no visible label holds \"" + c.text + "\"");
    }

    void Lint(const Command& c) {
        glm::ivec2 size = game_.GetHost().OutputSize();
        auto problems = LintProblems(size.x, size.y);
        if (problems.empty()) return;
        std::string all = "lint found " + std::to_string(problems.size()) + " problem(s):";
        for (const auto& p : problems)
            all += "\n  " + p;
        Fail(c, all);
    }

    void RunMonkey(const Command& c) {
        glm::ivec2 size = game_.GetHost().OutputSize();
        Monkey monkey(seed_ + uint64_t(c.line), size.x, size.y);
        for (long i = 0; i < c.count && !Failed() && !game_.Finished(); ++i) {
            MonkeyAction a = monkey.Next();
            switch (a.kind) {
                case MonkeyAction::Kind::Tap: {
                    Command tap{c.line, Verb::Tap, 0, 0, {true, a.from.x, a.from.y, {}}, {}, {}};
                    Press(tap, kTapSeconds);
                    break;
                }
                case MonkeyAction::Kind::Drag:
                    Drag(a.from, a.to, a.seconds);
                    break;
                case MonkeyAction::Kind::Back:
                    game_.GetHost().InjectBack();
                    Frame();
                    break;
                case MonkeyAction::Kind::Type:
                    game_.GetHost().InjectText(a.text);
                    Frame();
                    break;
                case MonkeyAction::Kind::Wait:
                    Wait(a.seconds);
                    break;
                case MonkeyAction::Kind::Away: {
                    Command away{c.line, Verb::Away, a.seconds, 0, {}, {}, {}};
                    Run(away);
                    break;
                }
            }
        }
    }

    void PrintStats() {
        const engine::HostStats& host = game_.GetHost().Stats();
        engine::World& world = game_.GetWorld();
        const int commits = game_.GetStore().GetStats().commits;
        std::printf("%s\n", stats_.Json(commits, host.drawCalls, world.ObjectCount(), world.RoutineCount()).c_str());
        std::fflush(stdout);
        stats_.Restart(commits);
    }

public:
    uint64_t seed_ = 1;

private:
    app::App& game_;
    engine::ManualClock& clock_;
    FrameStats stats_;
    std::string failure_, exception_, why_;
    std::chrono::steady_clock::time_point lastFrameWall_ = std::chrono::steady_clock::now();
    int hook_ = 0;
};

}  // namespace

int Run(const app::LaunchOptions& options, const std::vector<Command>& commands) {
    int64_t now = 0;
    if (!ParseNow(options.now, now)) {
        std::fprintf(stderr, "playtest: bad --now '%s': expected \"YYYY-MM-DD hh:mm:ss\"\n", options.now.c_str());
        return kExitBadUsage;
    }
    engine::ManualClock clock(now);
    engine::Log::SetConsoleOutput(false);  // standard output carries only the JSON lines
    std::string initialSave;
    if (!options.saveFile.empty()) {
        std::ifstream in(options.saveFile, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "playtest: cannot read the save file '%s'\n", options.saveFile.c_str());
            return kExitBadUsage;
        }
        std::ostringstream text;
        text << in.rdbuf();
        initialSave = text.str();
    }
    app::App game({options, &clock, /*offscreen=*/true, /*temporaryData=*/true, initialSave, /*seeded=*/true});
    std::string error;
    if (!game.Open(error)) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return kExitFailed;
    }
    Player player(game, clock);
    player.seed_ = options.seed;
    player.Frame();
    for (const Command& c : commands) {
        if (game.Finished()) break;
        player.Run(c);
        if (player.Failed()) break;
    }
    if (!game.Finished()) {
        game.Quit();
        player.Frame();
    }
    if (!player.ExceptionText().empty()) {
        std::fprintf(stderr, "playtest: the exception screen opened: %s\n", player.ExceptionText().c_str());
        return kExitException;
    }
    if (!player.Failure().empty()) {
        std::fprintf(stderr, "playtest: %s\n", player.Failure().c_str());
        return kExitFailed;
    }
    return 0;
}

}  // namespace playtest

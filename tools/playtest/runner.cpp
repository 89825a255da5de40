#include "playtest/runner.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <string>

#include "app/app.h"
#include "playtest/frame_stats.h"
#include "playtest/monkey.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/host/host.h"

namespace playtest {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kExitFailed = 1;
constexpr int kExitBadUsage = 2;
constexpr int kExitException = 3;
constexpr double kTapSeconds = 0.05;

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
        clock_.Advance(kFrame);
        auto start = std::chrono::steady_clock::now();
        game_.RunFrame(kFrame);
        stats_.AddFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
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
            case Verb::Monkey:
                RunMonkey(c);
                break;
            default:
                Fail(c, "this command needs the game's screens, which this build does not have yet");
                break;
        }
    }

    void Fail(const Command& c, const std::string& why) {
        if (failure_.empty()) failure_ = "line " + std::to_string(c.line) + ": " + why;
    }

private:
    void Press(const Command& c, double seconds) {
        if (!c.target.isPoint) {
            Fail(c, "named targets need the interface, which this build does not have yet");
            return;
        }
        glm::vec2 p{c.target.x, c.target.y};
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
        std::printf("%s\n", stats_.Json(host.drawCalls, world.ObjectCount(), world.RoutineCount()).c_str());
        std::fflush(stdout);
        stats_.Restart();
    }

public:
    uint64_t seed_ = 1;

private:
    app::App& game_;
    engine::ManualClock& clock_;
    FrameStats stats_;
    std::string failure_, exception_;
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
    app::App game({options, &clock, /*offscreen=*/true, /*temporaryData=*/true});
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

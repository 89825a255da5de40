#include "playtest/runner.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/app.h"
#include "economy/achieve/achieve.h"
#include "economy/inventory/inven.h"
#include "foundation/data/data_manager.h"
#include "foundation/startup/ci_scene.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/ui/ui_manager.h"
#include "online/social/social_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/frame_stats.h"
#include "playtest/game_figures.h"
#include "playtest/monkey.h"
#include "playtest/trace.h"
#include "playtest/tutorial_hand.h"
#include "playtest/ui_probe.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/graphics/graphics_system.h"
#include "platform/host/host.h"
#include "platform/net/net.h"
#include "platform/storage/preferences_store.h"
#include "screens/tutorial/tutorial_data.h"
#include "screens/tutorial/tutorial_manager.h"

namespace playtest {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kExitFailed = 1;
constexpr int kExitBadUsage = 2;
constexpr int kExitException = 3;
constexpr double kTapSeconds = 0.05;
constexpr double kStartTimeoutSeconds = 60;
/// Frames the game scene is given after it takes over, for its start-up routines to begin.
constexpr int kSettleFrames = 2;
constexpr const char* kSignInPrompt = "SignInPrompt/";
/// Longer than any loading screen: a screen that takes no touch for this long is stuck.
constexpr double kLongestUntouchableSeconds = 30;
/// A player who follows the tutorial looks again this long after each touch, and between looks that found nothing.
constexpr double kFollowTouchGap = 0.25, kFollowLookGap = 0.1;
/// A tutorial step that stands this long while its highlight is followed cannot be got through.
constexpr double kStuckStepSeconds = 60;
/// How long `skip` gives the launch's account check to settle before it looks for a tutorial.
constexpr double kSkipSettleSeconds = 2;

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
        engine::GraphicsSystem::SetSubmitting(drawing_);
        if (trace_) trace_->BeforeFrame(double(framesRun_ + 1) * kFrame);
        game_.RunFrame(kFrame);
        ++framesRun_;
        if (trace_) trace_->AfterFrame(PlayedSeconds());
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
            case Verb::TapIf:
                TapIfThere(c);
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
                if (!drawing_)
                    Fail(c, "nothing is drawn with --no-draw");
                else if (!game_.GetHost().SaveScreenshot(c.text))
                    Fail(c, "cannot write " + c.text);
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
            case Verb::Play:
                RunPlay(c);
                break;
            case Verb::Skip:
                SkipTutorial(c);
                break;
            case Verb::Follow:
                FollowTutorial(c);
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
            // A player waits for the loading cover of a cloud request to go before touching what is under it.
            if (!point && !CoverDown() && WaitFor(CoverDown, kStartTimeoutSeconds)) point = Locate(c.target.path);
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

    /// Taps a named target that is on screen where a touch reaches it; otherwise one frame passes.
    void TapIfThere(const Command& c) {
        glm::ivec2 size = game_.GetHost().OutputSize();
        std::string why;
        if (!FindTarget(c.target.path, size.x, size.y, why) && !CoverDown()) WaitFor(CoverDown, kStartTimeoutSeconds);
        if (!FindTarget(c.target.path, size.x, size.y, why)) {
            Frame();
            return;
        }
        Press(c, kTapSeconds);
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
            // The roots come back as a fresh list each time: take one.
            std::vector<engine::Object*> stack = scene->RootObjects();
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
        if (!WaitFor(gameReady, kStartTimeoutSeconds)) return Fail(c, "the game scene never took over from the title");
        // The account check may read the cloud first, behind the loading cover; the player waits for it to go.
        for (int i = 0; i < kSettleFrames; ++i)
            Frame();
        if (!WaitFor(CoverDown, kStartTimeoutSeconds)) Fail(c, "the loading cover never went");
    }

    /// No loading cover is up and no cloud request is out.
    static bool CoverDown() {
        auto* ui = UIManager::I();
        engine::Object* cover = ui ? ui->panelLoading.TryGet() : nullptr;
        auto* social = SocialManager::I();
        return (!cover || !cover->ActiveInHierarchy()) && (!social || !social->isProcessing);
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
        if (c.text == "report") {
            // A sweep over many screens lists what it finds and goes on to the next one.
            std::printf("%s\n", nlohmann::json{{"lint", problems}}.dump().c_str());
            std::fflush(stdout);
            return;
        }
        if (problems.empty()) return;
        std::string all = "lint found " + std::to_string(problems.size()) + " problem(s):";
        for (const auto& p : problems)
            all += "\n  " + p;
        Fail(c, all);
    }

    /// What random play must never reach: a negative amount of a currency, or a screen where nothing takes a touch
    /// for longer than a loading screen lasts.
    void CheckMonkeyInvariants(const Command& c, double& untouchableSince) {
        for (const auto& [type, money] : DataManager::inven.money)
            if (money.Get().Sign() < 0) return Fail(c, std::string("the currency ") + MoneyKey(type) + " is negative");
        glm::ivec2 size = game_.GetHost().OutputSize();
        const double now = PlayedSeconds();
        if (AnythingTouchable(size.x, size.y)) {
            untouchableSince = now;
        } else if (now - untouchableSince > kLongestUntouchableSeconds) {
            Fail(c, "nothing could be touched for " + std::to_string(int(now - untouchableSince)) + " s");
        }
    }

    void RunMonkey(const Command& c) {
        glm::ivec2 size = game_.GetHost().OutputSize();
        Monkey monkey(seed_ + uint64_t(c.line), size.x, size.y);
        double untouchableSince = PlayedSeconds();
        for (long i = 0; i < c.count && !Failed() && !game_.Finished(); ++i) {
            MonkeyAction a = monkey.Next();
            // Random play never confirms leaving the game or replacing the save.
            if ((a.kind == MonkeyAction::Kind::Tap || a.kind == MonkeyAction::Kind::Drag) && ConfirmsQuitOrWipe(a.from))
                continue;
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
            if (GameSceneManager::isLoaded) CheckMonkeyInvariants(c, untouchableSince);
        }
    }

    /// The sensible player's hands: the same touches as `tap`, with a target that is not there passed over
    /// instead of failing the script.
    class PlayerHands : public bot::Hands {
    public:
        /// With `yieldToTutorial`, the hands stop, and touch nothing, while a tutorial group plays.
        PlayerHands(Player& player, const Command& c, bool yieldToTutorial = false)
            : p_(player), c_(c), yield_(yieldToTutorial) {}
        std::vector<WidgetInfo> Look() override {
            glm::ivec2 size = p_.game_.GetHost().OutputSize();
            return VisibleWidgets(size.x, size.y);
        }
        bool Tap(const std::string& path) override {
            if (Yielding()) return false;
            if (!CoverDown()) p_.WaitFor(CoverDown, kStartTimeoutSeconds);
            glm::ivec2 size = p_.game_.GetHost().OutputSize();
            std::string why;
            auto point = FindTarget(path, size.x, size.y, why);
            if (!point || ConfirmsQuitOrWipe(point->pixel)) return false;
            TapAt(point->pixel);
            return true;
        }
        void TapAt(glm::vec2 pixel) override {
            // A sensible player, like the monkey, never confirms leaving the game or replacing the save.
            if (Yielding() || ConfirmsQuitOrWipe(pixel)) return;
            Command tap{c_.line, Verb::Tap, 0, 0, {true, pixel.x, pixel.y, {}}, {}, {}};
            p_.Press(tap, kTapSeconds);
        }
        void Drag(glm::vec2 from, glm::vec2 to, double seconds) override { p_.Drag(from, to, seconds); }
        void Back() override {
            if (Yielding()) return;
            p_.game_.GetHost().InjectBack();
            p_.Frame();
        }
        void Wait(double seconds) override { p_.Wait(seconds); }
        double Played() const override { return p_.PlayedSeconds(); }
        bool Over() const override { return p_.Failed() || p_.game_.Finished() || Yielding(); }

    private:
        bool Yielding() const { return yield_ && TutorialManager::IsPlaying(); }

        Player& p_;
        const Command& c_;
        bool yield_;
    };

    void RunPlay(const Command& c) {
        if (!GameSceneManager::isLoaded) return Fail(c, "play needs the town: start first");
        PlayerHands hands(*this, c);
        bot::Bot player(hands, seed_);
        player.Play(c.seconds);
    }

    /// The game has looked for a tutorial to play, once the account check of the launch settled.
    static bool TutorialLooked() {
        auto* social = SocialManager::I();
        return GameSceneManager::isLoaded && (!social || social->m_bFirstCheck);
    }

    static int32_t PlayingGroup() {
        auto* runner = TutorialManager::I();
        if (!runner || !TutorialManager::IsPlaying() || runner->playingTutorialList.empty()) return 0;
        return runner->playingTutorialList.front()->groupid;
    }

    static bool EveryGroupDone() {
        if (TutorialManager::IsPlaying()) return false;  // the playing group is listed from its start
        for (const TutorialData& row : DataManager::tutorial.datas)
            if (!DataManager::tutorial.IsCompleted(row.groupid)) return false;
        return true;
    }

    void SkipTutorial(const Command& c) {
        if (!GameSceneManager::isLoaded) return Fail(c, "skip needs the town: start first");
        // The account check may still wait on a question (a cloud save's preview): then nothing plays yet.
        WaitFor(TutorialLooked, kSkipSettleSeconds);
        const double since = PlayedSeconds();
        // Skipping a group may start the next one at once; each gets its own tap.
        while (TutorialManager::IsPlaying() && !Failed() && !game_.Finished()) {
            if (PlayedSeconds() - since > kLongestUntouchableSeconds)
                return Fail(c, "the tutorial's skip button never took a touch");
            glm::ivec2 size = game_.GetHost().OutputSize();
            std::string why;
            if (auto point = FindTarget(kTutorialSkip, size.x, size.y, why)) {
                Command tap{c.line, Verb::Tap, 0, 0, {true, point->pixel.x, point->pixel.y, {}}, {}, {}};
                Press(tap, kTapSeconds);
            } else {
                Frame();
            }
        }
    }

    /// Plays on as a player who, while a tutorial group plays, touches only what it highlights; between groups the
    /// sensible player of `play` plays. Ends after the seconds, or once every group is done.
    void FollowTutorial(const Command& c) {
        if (!GameSceneManager::isLoaded) return Fail(c, "follow needs the town: start first");
        const double end = PlayedSeconds() + c.seconds;
        PlayerHands hands(*this, c, /*yieldToTutorial=*/true);
        bot::Bot between(hands, seed_);
        while (PlayedSeconds() < end && !Failed() && !game_.Finished() && !EveryGroupDone()) {
            if (TutorialManager::IsPlaying())
                FollowGroup(c, end);
            else
                between.Play(end - PlayedSeconds());  // hands back as soon as a group starts
        }
    }

    /// Follows one group to its end (or until `end`), and prints when it began and how long it took, in seconds of
    /// play.
    void FollowGroup(const Command& c, double end) {
        const int32_t group = PlayingGroup();
        const double began = PlayedSeconds();
        auto where = [] {
            auto* runner = TutorialManager::I();
            const AchieveData* goal = TutorialManager::GetTutorialAchieve();
            return std::to_string(runner ? runner->playingTutorialIndex : -1) + "/" +
                   (goal ? goal->currentValue.ToString() : std::string());
        };
        std::string step = where();
        double stepSince = began;
        while (PlayingGroup() == group && !Failed() && !game_.Finished()) {
            if (PlayedSeconds() >= end) return;  // the time is up with the group still playing
            glm::ivec2 size = game_.GetHost().OutputSize();
            if (auto point = TutorialTouch(VisibleWidgets(size.x, size.y), size.x, size.y)) {
                Command tap{c.line, Verb::Tap, 0, 0, {true, point->x, point->y, {}}, {}, {}};
                Press(tap, kTapSeconds);
                Wait(kFollowTouchGap);
            } else {
                Wait(kFollowLookGap);
            }
            if (std::string now = where(); now != step) {
                step = now;
                stepSince = PlayedSeconds();
            } else if (PlayedSeconds() - stepSince > kStuckStepSeconds) {
                return Fail(c, "tutorial group " + std::to_string(group) + " stood at step " + step + " for " +
                                   std::to_string(int(kStuckStepSeconds)) + " s of following its highlight");
            }
        }
        std::printf("{\"tutorial\": {\"group\": %d, \"t\": %.1f, \"took\": %.1f}}\n", int(group), began,
                    PlayedSeconds() - began);
        std::fflush(stdout);
    }

    void PrintStats() {
        const engine::HostStats& host = game_.GetHost().Stats();
        engine::World& world = game_.GetWorld();
        const int commits = game_.GetStore().GetStats().commits;
        std::printf(
            "%s\n",
            stats_.Json(commits, host.drawCalls, world.ObjectCount(), world.RoutineCount(), GameFigures()).c_str());
        std::fflush(stdout);
        stats_.Restart(commits);
    }

public:
    uint64_t seed_ = 1;
    bool drawing_ = true;
    std::unique_ptr<Trace> trace_;

private:
    app::App& game_;
    engine::ManualClock& clock_;
    FrameStats stats_;
    std::string failure_, exception_, why_;
    std::chrono::steady_clock::time_point lastFrameWall_ = std::chrono::steady_clock::now();
    int hook_ = 0;
    long framesRun_ = 0;
    /// Seconds of play so far, the time away left out.
    double PlayedSeconds() const { return double(framesRun_) * kFrame; }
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
    player.drawing_ = !options.noDraw;
    if (options.trace) {
        player.trace_ = std::make_unique<Trace>(game.GetStore(), options.seed);
        player.trace_->PrintMarker();
    }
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

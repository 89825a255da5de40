// Measures the game as a player would feel it, for a new game and a late one, and prints each figure beside its aim.
// Every measure runs in a process of its own, so memory figures are not carried from one to the next. Nothing here
// passes or fails: the figures are for reading.
//
//   bench_game [--hours H] [--seconds S]
//     --hours    hours of unattended play for the growth measure (default 24)
//     --seconds  seconds of play per tab in the frame measure (default 6)
//     --only M   runs one measure in this process and prints its JSON (for a profiler): play_new, play_late,
//                draw_new, draw_late, growth_new, growth_late or minimised

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/folders.h"
#include "economy/achieve/achieve.h"
#include "economy/inventory/inven.h"
#include "foundation/data/data_manager.h"
#include "late_save/late_save.h"
#include "game/session.h"
#include "platform/core/clock.h"
#include "platform/graphics/graphics_system.h"
#include "platform/host/host.h"
#include "platform/storage/preferences_store.h"

namespace {

using bench::Session;
using nlohmann::json;

// One tap each 3.75 frames at 60 frames a second, so the first ones start on frames 0, 3, 7 and
// 11. A tap takes two frames, so a rate above 30 could not be kept.
constexpr double kTapsPerSecond = 16;
constexpr const char* kAnvil = "Anvil";
// The forge is left out because PlayEveryTab goes back to it after each of these. The part after
// the slash becomes the key of the tab's draw calls, so "TabBar/Skill" is reported as "Skill".
const std::vector<std::string> kTabs = {"TabBar/Skill", "TabBar/Artifact", "TabBar/Character", "TabBar/Dungeon",
                                        "TabBar/Shop",  "TabBar/Achieve",  "TabBar/Delivery"};
constexpr const char* kForgeTab = "TabBar/Forge";
// Virtual seconds: 120 of them are 7,200 frames, run as fast as the machine can.
constexpr double kUnattendedSeconds = 120;
// Real seconds, unlike the other durations here, because this measure runs the game's own loop.
constexpr double kMinimisedSeconds = 3;
constexpr double kMegabyte = 1024.0 * 1024.0;

// `lateSave` has no flag: main fills it before a measure runs. An empty `only` means all the
// measures.
struct Config {
    double hours = 24;
    double secondsPerTab = 6;
    std::string lateSave;
    std::string only;
};

// Stands in for a measure's figures. PrintTable finds no figures in it, shows dashes in their
// place and prints the reason under the table.
json Fail(const std::string& why) {
    return json{{"error", why}};
}

/// Opens and starts a session; an error object when it cannot.
std::optional<json> Begin(Session& s, bench::StartTimes& times) {
    std::string error;
    auto start = std::chrono::steady_clock::now();
    if (!s.Open(error)) return Fail(error);
    // Open runs the first frame itself, so that frame's time is part of openSeconds and not of the
    // title's frames.
    times.openSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!s.Start(times, error)) return Fail(error);
    // These frames stay in the session's frame lists, so a caller that reports frame times must
    // call Restart first.
    s.Frames(60);  // the town's first second: its tabs finish loading
    return std::nullopt;
}

/// The forge hammered at 16 taps a second, then each tab in turn, back at the forge between them. False with what
/// could not be touched in `missed`.
bool PlayEveryTab(Session& s, double secondsPerTab, std::string& missed,
                  std::map<std::string, int>* drawCalls = nullptr) {
    // The point is looked up once, while the forge is showing, and used again after each return to
    // it. With 6 seconds a tab the whole round is 8 spells at the forge and 7 tabs, 90 seconds of
    // play plus the taps between.
    auto anvil = s.Where(kAnvil);
    if (!anvil) {
        missed = kAnvil;
        return false;
    }
    s.TapRepeatedly(*anvil, kTapsPerSecond, secondsPerTab);
    // Read after the spell's last frame, so the figure is that one frame's count and not a sum or
    // a peak.
    if (drawCalls) (*drawCalls)["Forge"] = s.DrawCalls();
    for (const std::string& tab : kTabs) {
        if (!s.Tap(tab)) {
            missed = tab;
            return false;
        }
        // 6 seconds come to 360 frames.
        s.Frames(std::lround(secondsPerTab / bench::kFrameSeconds));
        if (drawCalls) (*drawCalls)[tab.substr(tab.find('/') + 1)] = s.DrawCalls();
        if (!s.Tap(kForgeTab)) {
            missed = std::string(kForgeTab) + " after " + tab;
            return false;
        }
        s.TapRepeatedly(*anvil, kTapsPerSecond, secondsPerTab);
    }
    // The frame loops stop early without a word when the game fails, so it is asked here. `missed`
    // is still empty in that case, which is why callers look at Failed before they use it.
    return !s.Failed();
}

json FrameJson(const bench::FrameFigures& f) {
    return {{"frames", f.frames}, {"p50", f.p50}, {"p99", f.p99}, {"max", f.max}};
}

/// Frames of play without drawing: logic time per frame, commits, memory; then unattended speed.
json MeasurePlay(const Config& c, const std::string& save) {
    Session s({save, /*drawing=*/false});
    bench::StartTimes times;
    if (auto failed = Begin(s, times)) return *failed;
    // Drops the frames of the start-up, so the figures cover play alone.
    s.Restart();
    // The commit count and the clock already hold the start-up's share, so both are noted here and
    // subtracted below.
    const int commitsBefore = s.Commits();
    const double virtualBefore = s.VirtualSeconds();
    std::string missed;
    if (!PlayEveryTab(s, c.secondsPerTab, missed))
        return Fail("could not play every tab: " + (s.Failed() ? s.Exception() : "could not touch " + missed));
    json out;
    out["logic"] = FrameJson(bench::Figures(s.LogicMs()));
    // Divided by virtual seconds: the rate is per second as the player lives it, however fast the
    // machine ran.
    out["commits_per_s"] = double(s.Commits() - commitsBefore) / (s.VirtualSeconds() - virtualBefore);
    out["rss_mb"] = bench::ResidentMegabytes();
    out["textures_mb"] = double(engine::GraphicsSystem::TextureBytes()) / kMegabyte;

    s.Tap(kForgeTab);
    // Comes after the tap, so that the tap's two frames do not count as unattended play.
    s.Restart();
    const auto wallStart = std::chrono::steady_clock::now();
    s.Frames(std::lround(kUnattendedSeconds / bench::kFrameSeconds));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // 120 virtual seconds run in 0.5 real seconds give 240. Frames stops early when the game
    // fails, which would make this too high, so the check below then replaces the whole result
    // with an error.
    out["unattended_speed"] = kUnattendedSeconds / wall;
    out["unattended_logic"] = FrameJson(bench::Figures(s.LogicMs()));
    if (s.Failed()) return Fail("the game stopped: " + s.Exception());
    return out;
}

/// With drawing: launch and start-up times, draw calls per tab, textures.
json MeasureDrawing(const Config& c, const std::string& save) {
    Session s({save, /*drawing=*/true});
    bench::StartTimes times;
    if (auto failed = Begin(s, times)) return *failed;
    json out;
    // The opening is taken as measured, while each title frame counts for at least 1/60 s, as on a
    // real screen. The sum is therefore what a player would wait.
    out["launch_to_title_s"] = times.openSeconds + bench::RealTimeSeconds(times.titleFrameWallMs);
    out["prompt_s"] = bench::RealTimeSeconds(times.promptFrameWallMs);
    // Counts from the end of the prompt's animation; the prompt has its own figure above.
    out["tap_to_town_s"] = bench::RealTimeSeconds(times.loadFrameWallMs);
    out["tap_to_town_frames"] = times.loadFrameWallMs.size();
    std::map<std::string, int> calls;
    std::string missed;
    // At most 2 seconds a tab, whatever --seconds says: with the default this is 30 seconds of
    // play. The draw calls are read once per tab, so longer stays would add no readings.
    if (!PlayEveryTab(s, std::min(c.secondsPerTab, 2.0), missed, &calls))
        return Fail("could not play every tab: " + (s.Failed() ? s.Exception() : "could not touch " + missed));
    out["draw_calls"] = calls;
    out["textures_mb"] = double(engine::GraphicsSystem::TextureBytes()) / kMegabyte;
    out["rss_mb"] = bench::ResidentMegabytes();
    return out;
}

// Reads the game's global data as well as the session, so it describes the game running in this
// process and must be taken while that session is alive.
json Snapshot(Session& s) {
    int owned = 0;
    // Counts the entries of the lists, not any amounts kept inside them.
    for (const ItemList* list : DataManager::inven.AllLists())
        owned += int(list->list.size());
    return {{"hour", s.VirtualSeconds() / 3600.0},
            {"objects", s.Objects()},
            {"routines", s.Routines()},
            {"rss_mb", bench::ResidentMegabytes()},
            {"owned_items", owned},
            {"runes", DataManager::inven.runeList.list.size()},
            {"high_stage", DataManager::achieve.highStage}};
}

/// Unattended play from hour 1 to the last hour, without drawing.
json MeasureGrowth(const Config& c, const std::string& save) {
    Session s({save, /*drawing=*/false});
    bench::StartTimes times;
    if (auto failed = Begin(s, times)) return *failed;
    const auto wallStart = std::chrono::steady_clock::now();
    auto playUntilHour = [&](double hour) {
        // Goes in steps of 3,600 frames, one virtual minute, so it may pass the hour by less than
        // a minute. Without the Failed test the loop would never end: Frames returns at once after
        // a failure and the clock stands still.
        while (s.VirtualSeconds() < hour * 3600.0 && !s.Failed()) {
            s.Restart();  // the frame lists would otherwise grow with the hours
            s.Frames(3600);
        }
    };
    playUntilHour(1);
    json first = Snapshot(s);
    // With --hours 1 the hour is already reached, so no frame runs and both snapshots show the
    // same counts. main keeps the hours at 1 or more.
    playUntilHour(c.hours);
    json last = Snapshot(s);
    if (s.Failed()) return Fail("the game stopped: " + s.Exception());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return {{"first", first}, {"last", last}, {"wall_s", wall}};
}

/// Minimised on a real clock: frames drawn, commits and CPU time while the real loop waits.
json MeasureMinimised() {
    Session s({"", /*drawing=*/true});
    bench::StartTimes times;
    if (auto failed = Begin(s, times)) return *failed;
    s.Game().GetHost().InjectBackground(true);
    // Lets the game take in the change to the background before the counts below are noted, so the
    // work of that step is not charged to the wait.
    s.Frame();
    const int commits = s.Commits();
    const int64_t frames = s.Game().GetHost().Stats().frames;
    // Must come before the thread starts: without a handler, its SIGTERM would end the process
    // before any result was written.
    engine::Host::InstallSignalHandlers();
    // CPU time is read over the middle of the wait, away from going to the background and from quitting.
    double cpuShare = 0;
    // Run holds this thread until the game quits, so a second one does the timing and then asks
    // for the end. The share covers the whole process: 0.03 s of CPU over the 3 seconds gives
    // 0.01.
    std::thread stopper([&cpuShare] {
        const double settle = 0.5;
        std::this_thread::sleep_for(std::chrono::duration<double>(settle));
        const double cpu = bench::CpuSeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(kMinimisedSeconds));
        cpuShare = (bench::CpuSeconds() - cpu) / kMinimisedSeconds;
        std::raise(SIGTERM);
    });
    s.Game().Run();
    // The join also makes it right to read `cpuShare`, which the other thread wrote.
    stopper.join();
    return {{"cpu_share", cpuShare},
            {"frames", s.Game().GetHost().Stats().frames - frames},
            {"commits", s.Commits() - commits},
            {"seconds", kMinimisedSeconds}};
}

/// Runs one measure in a child process and reads its JSON back.
json InChild(const std::function<json()>& measure) {
    int fds[2];
    if (pipe(fds) != 0) return Fail("no pipe");
    // Text still in the buffer would be copied into the child by the fork and could be printed
    // twice.
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string text;
        // An exception is sent back as an error object, so the parent reads it like any other
        // result.
        try {
            text = measure().dump();
        } catch (const std::exception& e) {
            text = Fail(e.what()).dump();
        }
        // A write to a pipe may take just part of the text, so it goes on from where the last one
        // stopped.
        for (size_t done = 0; done < text.size();) {
            ssize_t n = write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        close(fds[1]);
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent, and without flushing its streams.
        _exit(0);
    }
    // The parent must close its own copy of the write end, or the reading below would never see
    // the end of the data.
    close(fds[1]);
    std::string text;
    char buffer[4096];
    // Reads to the end before waiting for the child. The other way round, a child with more text
    // than the pipe holds would block on writing while the parent blocked on waiting.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Asks the parser not to throw. A child killed by a signal leaves an empty or cut-off text,
    // which comes back as discarded; the raw wait status is then reported, for example 9 after
    // SIGKILL.
    auto parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return Fail(fmt::format("the measure ended with status {}", status));
    return parsed;
}

// Follows the keys down into the object and formats the number it reaches; {"logic", "p50"} reads
// j["logic"]["p50"]. A missing key or a value that is no number gives "-", so a failed measure
// still gets its row.
std::string Number(const json& j, const char* fmtText, const std::vector<std::string>& path) {
    const json* at = &j;
    for (const auto& key : path) {
        if (!at->is_object() || !at->contains(key)) return "-";
        // Indexing a const object with a missing key is undefined, so the test above has to come
        // first.
        at = &(*at)[key];
    }
    if (!at->is_number()) return "-";
    return fmt::format(fmt::runtime(fmtText), at->get<double>());
}

// The widths are minimums: a longer text is printed whole and pushes the rest of its row to the
// right.
void Row(const std::string& measure, const std::string& newGame, const std::string& lateGame, const std::string& aim) {
    std::printf("| %-44s | %-24s | %-24s | %-28s |\n", measure.c_str(), newGame.c_str(), lateGame.c_str(), aim.c_str());
}

// Needs all seven results, since `at` throws on a missing name; a failed measure must be present
// as its error object.
void PrintTable(const std::map<std::string, json>& r) {
    const json& pn = r.at("play_new");
    const json& pl = r.at("play_late");
    const json& dn = r.at("draw_new");
    const json& dl = r.at("draw_late");
    const json& gn = r.at("growth_new");
    const json& gl = r.at("growth_late");
    const json& mi = r.at("minimised");
    auto frames = [](const json& j, const char* key) {
        return Number(j, "{:.3f}", {key, "p50"}) + " / " + Number(j, "{:.2f}", {key, "p99"}) + " / " +
               Number(j, "{:.1f}", {key, "max"});
    };
    // Takes the largest count, the forge included; on a tie the first name in alphabetical order
    // stays. Forge 40 and Shop 55 give "55 (Shop), forge 40".
    auto maxCalls = [](const json& j) {
        if (!j.contains("draw_calls")) return std::string("-");
        int most = 0;
        std::string where;
        for (auto& [tab, n] : j["draw_calls"].items())
            if (n.get<int>() > most) most = n.get<int>(), where = tab;
        return fmt::format("{} ({}), forge {}", most, where, j["draw_calls"].value("Forge", 0));
    };
    // `first` and `last` are written together, so testing one is enough. The sign is always shown:
    // 210 objects growing to 214 print as "obj +4", and no change as "+0".
    auto growth = [](const json& j) {
        if (!j.contains("first")) return std::string("-");
        const json &a = j["first"], &b = j["last"];
        return fmt::format("obj {:+d}, rout {:+d}, {:+.0f} MB", b["objects"].get<int>() - a["objects"].get<int>(),
                           b["routines"].get<int>() - a["routines"].get<int>(),
                           b["rss_mb"].get<double>() - a["rss_mb"].get<double>());
    };
    auto gained = [](const json& j) {
        if (!j.contains("first")) return std::string("-");
        const json &a = j["first"], &b = j["last"];
        return fmt::format(
            "items {:+d}, runes {:+d}, stage {:+d}", b["owned_items"].get<int>() - a["owned_items"].get<int>(),
            b["runes"].get<int>() - a["runes"].get<int>(), b["high_stage"].get<int>() - a["high_stage"].get<int>());
    };
    // Needs both games' figures: medians of 0.12 ms late and 0.08 ms new give "1.50x".
    std::string ratio = "-";
    if (pn.contains("logic") && pl.contains("logic"))
        ratio = fmt::format("{:.2f}x", pl["logic"]["p50"].get<double>() / pn["logic"]["p50"].get<double>());

    Row("measure", "new game", "late game", "aim");
    Row("--------------------------------------------", "------------------------", "------------------------",
        "----------------------------");
    Row("logic per frame, ms (median / p99 / worst)", frames(pn, "logic"), frames(pl, "logic"), "0.1 / 2 / 8");
    Row("unattended play, times real time", Number(pn, "{:.0f}x", {"unattended_speed"}),
        Number(pl, "{:.0f}x", {"unattended_speed"}), "200x or more");
    Row("late against new, median frame", "", ratio, "at most 1.5x");
    Row("draw calls in town (most, where)", maxCalls(dn), maxCalls(dl), "at most 60");
    Row("launch to title, s", Number(dn, "{:.2f}", {"launch_to_title_s"}), Number(dl, "{:.2f}", {"launch_to_title_s"}),
        "0.5");
    Row("tap to town less the prompt, s", Number(dn, "{:.2f}", {"tap_to_town_s"}),
        Number(dl, "{:.2f}", {"tap_to_town_s"}), "1");
    Row("memory without drawing, MB", Number(pn, "{:.0f}", {"rss_mb"}), Number(pl, "{:.0f}", {"rss_mb"}), "100");
    Row("textures after every tab, MB", Number(dn, "{:.0f}", {"textures_mb"}), Number(dl, "{:.0f}", {"textures_mb"}),
        "128");
    Row("growth from hour 1 to the last hour", growth(gn), growth(gl), "none beyond the gains");
    Row("  what the player gained meanwhile", gained(gn), gained(gl), "");
    Row("store commits per second of play", Number(pn, "{:.2f}", {"commits_per_s"}),
        Number(pl, "{:.2f}", {"commits_per_s"}), "at most 1");
    Row("minimised: frames, commits, CPU share",
        Number(mi, "{:.0f}", {"frames"}) + ", " + Number(mi, "{:.0f}", {"commits"}) + ", " +
            Number(mi, "{:.3f}", {"cpu_share"}),
        "", "0, 0, no busy loop");
    // Comes after the table, so that a row of dashes can be matched with its reason.
    for (const auto& [name, j] : r)
        if (j.contains("error")) std::printf("\n%s: %s\n", name.c_str(), j["error"].get<std::string>().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // The last argument, 0, keeps a driver already set in the environment. The children inherit
    // these settings through the fork.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Config c;
    // Takes the arguments in pairs, so a last flag without its value is passed over. Text that is
    // no number reads as 0 and is raised to 1.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--hours")
            c.hours = std::max(1.0, std::atof(argv[i + 1]));
        else if (flag == "--seconds")
            c.secondsPerTab = std::max(1.0, std::atof(argv[i + 1]));
        else if (flag == "--only")
            c.only = argv[i + 1];
    }
    std::string error;
    auto content = app::ResolveContentFolder("", error);
    if (!content) {
        std::fprintf(stderr, "bench_game: %s\n", error.c_str());
        return 1;
    }
    // Built once, before any fork, so each child starts with its own copy of the text. An empty
    // text means it could not be made.
    c.lateSave = late_save::MakeLateSave(*content, error);
    if (c.lateSave.empty()) {
        std::fprintf(stderr, "bench_game: %s\n", error.c_str());
        return 1;
    }
    // The names serve as the values of --only and as the keys of the printed JSON. The functions
    // hold `c` by reference and read it when called, so `c` has to outlive them.
    const std::map<std::string, std::function<json()>> measures = {
        {"play_new", [&] { return MeasurePlay(c, ""); }},
        {"play_late", [&] { return MeasurePlay(c, c.lateSave); }},
        {"draw_new", [&] { return MeasureDrawing(c, ""); }},
        {"draw_late", [&] { return MeasureDrawing(c, c.lateSave); }},
        {"growth_new", [&] { return MeasureGrowth(c, ""); }},
        {"growth_late", [&] { return MeasureGrowth(c, c.lateSave); }},
        {"minimised", [] { return MeasureMinimised(); }},
    };
    if (!c.only.empty()) {
        auto it = measures.find(c.only);
        if (it == measures.end()) {
            std::fprintf(stderr, "bench_game: no measure named %s\n", c.only.c_str());
            return 2;
        }
        // Runs without a fork, so a profiler attached to this process sees the measure itself.
        std::printf("%s\n", it->second().dump().c_str());
        return 0;
    }
    std::map<std::string, json> r;
    for (const char* name : {"new", "late"}) {
        // Progress goes to stderr, which leaves stdout with the table and the JSON.
        std::fprintf(stderr, "measuring the %s game...\n", name);
        for (const char* kind : {"play_", "draw_", "growth_"}) {
            const std::string key = kind + std::string(name);
            r[key] = InChild(measures.at(key));
        }
    }
    r["minimised"] = InChild(measures.at("minimised"));
    PrintTable(r);
    std::printf("\n%s\n", json(r).dump().c_str());
    return 0;
}

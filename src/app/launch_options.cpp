/*
 * Turns the argument list into LaunchOptions, or into an exit code and a text to print. The
 * scripted player's extra options are registered only for the Playtest set, so the game rejects
 * them as unknown. The size is parsed as plain text and checked by ParseSize afterwards, which is
 * why its error is built separately.
 */
#include "app/launch_options.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace app {
namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

// The whole text must be a number: from_chars stops at the first foreign character, so "640px"
// leaves p short of the end and fails, as does an empty text.
bool ParseInt(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    // Splits at the first x: "640x1138x2" leaves "1138x2" as the height, which ParseInt refuses.
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    if (!ParseInt(std::string_view(text).substr(0, x), w) || !ParseInt(std::string_view(text).substr(x + 1), h))
        return std::nullopt;
    if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return std::pair{w, h};
}

ParseResult ParseLaunchOptions(OptionSet set, const std::vector<std::string>& args) {
    const bool playtest = set == OptionSet::Playtest;
    CLI::App cli(playtest ? "Plays Kelvand from a script, with no display." : "Kelvand, a portrait idle RPG.",
                 playtest ? "playtest" : "kelvand");
    LaunchOptions o;
    std::string size;
    cli.add_option("--data", o.dataDir, "the writable folder");
    cli.add_option("--content", o.contentDir, "the read-only folder holding table/");
    cli.add_option("--settings", o.settingsFile, "the settings file");
    cli.add_option("--size", size, "the window size, WxH");
    if (playtest) {
        cli.add_option("--lang", o.lang, "the system language: KR, JP, US, CN or TW")
            ->check(CLI::IsMember({"KR", "JP", "US", "CN", "TW"}));
        cli.add_option("--seed", o.seed, "the random seed");
        cli.add_option("--now", o.now, "the local time at launch, \"YYYY-MM-DD hh:mm:ss\"");
        cli.add_option("--save", o.saveFile, "begin with this cloud save text in the store");
        cli.add_flag("--no-draw", o.noDraw, "send nothing to the renderer (the interface still lays itself out)");
        cli.add_flag("--trace", o.trace, "mark the seconds of play in the store and print them, with the possessions");
        cli.add_option("script", o.script, "the script; standard input without it");
    }
    // CLI11's vector overload of parse takes its arguments from the back, so they are handed over
    // in reverse.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it must be caught first or --help would end with
        // code 2.
        return {std::nullopt, 0, cli.help()};
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, 2, std::string(playtest ? "playtest: " : "kelvand: ") + e.what()};
    }
    if (!size.empty()) {
        auto wh = ParseSize(size);
        if (!wh) return {std::nullopt, 2, "bad --size '" + size + "': expected WxH, e.g. 640x1138"};
        o.width = wh->first;
        o.height = wh->second;
        o.sizeGiven = true;
    }
    return {o, 0, {}};
}

}  // namespace app

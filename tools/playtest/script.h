#pragma once
// The scripted player's script: one command a line, '#' starts a comment.

#include <optional>
#include <string>
#include <vector>

namespace playtest {

enum class Verb {
    Start,
    Skip,
    Wait,
    Tap,
    TapIf,
    Hold,
    Drag,
    Type,
    Back,
    Away,
    Expect,
    Shot,
    Tree,
    Save,
    Lint,
    Monkey,
    Play,
    Follow,
    Stats
};

/// A point in pixels, or the end of an object's path ("TabBar/Shop").
struct Target {
    bool isPoint = false;
    float x = 0, y = 0;
    std::string path;
};

struct Command {
    int line = 0;
    Verb verb = Verb::Wait;
    double seconds = 0;  ///< wait, hold, drag, away, play, follow
    long count = 0;      ///< monkey
    Target target;       ///< tap, hold; drag's start
    Target to;           ///< drag's end
    std::string text;    ///< type, expect, shot; "report" for a lint that lists and goes on
};

struct ParsedScript {
    std::vector<Command> commands;
    std::string error;  ///< "line N: why", empty when the script is good
};

ParsedScript ParseScript(const std::string& text);
std::optional<Target> ParseTarget(const std::string& word);

}  // namespace playtest

/*
 * Turns script text into a list of commands, at most one per line, and checks each verb's
 * arguments before anything runs. ParseScript strips comments and blanks, looks the first word up
 * in the verb table, and lets a switch over the verb check and store the rest, with ParseTarget
 * deciding between a screen point and a widget path. The first bad line ends parsing with an error
 * and an empty command list, so a caller never gets half a script.
 */
#include "playtest/script.h"

#include <charconv>
#include <map>
#include <sstream>

namespace playtest {
namespace {

// The carriage return is in the set because getline leaves it on lines that end in CRLF.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The whole word must be a number: "5s" stops from_chars at the "s", short of the end, and is
// refused. An empty word fails too.
bool ParseNumber(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseSeconds(const std::string& s, double& out) {
    return ParseNumber(s, out) && out >= 0;
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string x; in >> x;)
        w.push_back(x);
    return w;
}

const std::map<std::string, Verb>& Verbs() {
    static const std::map<std::string, Verb> verbs = {
        {"start", Verb::Start}, {"skip", Verb::Skip},     {"wait", Verb::Wait},     {"tap", Verb::Tap},
        {"hold", Verb::Hold},   {"drag", Verb::Drag},     {"type", Verb::Type},     {"back", Verb::Back},
        {"away", Verb::Away},   {"expect", Verb::Expect}, {"shot", Verb::Shot},     {"tree", Verb::Tree},
        {"save", Verb::Save},   {"lint", Verb::Lint},     {"monkey", Verb::Monkey}, {"play", Verb::Play},
        {"stats", Verb::Stats}, {"tapif", Verb::TapIf},   {"follow", Verb::Follow}};
    return verbs;
}

}  // namespace

// Any comma makes the word a point, so "100,200" gives x 100 and y 200, while "a,b" is an error
// and is never tried as a path.
std::optional<Target> ParseTarget(const std::string& word) {
    Target t;
    auto comma = word.find(',');
    if (comma != std::string::npos) {
        double x, y;
        if (!ParseNumber(word.substr(0, comma), x) || !ParseNumber(word.substr(comma + 1), y)) return std::nullopt;
        t.isPoint = true;
        t.x = float(x);
        t.y = float(y);
        return t;
    }
    if (word.empty()) return std::nullopt;
    t.path = word;
    return t;
}

ParsedScript ParseScript(const std::string& text) {
    ParsedScript out;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Blank and comment lines count too, so the number matches the script as written. The
        // runner also adds it to the seed of `monkey`, so moving such a line changes its random
        // play.
        ++lineNo;
        std::string line = raw;
        // The cut comes before the verb is known, so the text of `type`, `expect` and `shot`
        // cannot hold a '#' either.
        if (auto hash = line.find('#'); hash != std::string::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        auto space = line.find_first_of(" \t");
        std::string verb = line.substr(0, space);
        std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
        auto fail = [&](const std::string& why) {
            // Clearing comes before the return because `out` is returned by copy, and commands
            // from earlier good lines must not go with the error.
            out.error = "line " + std::to_string(lineNo) + ": " + why;
            out.commands.clear();
            return out;
        };
        auto it = Verbs().find(verb);
        if (it == Verbs().end()) return fail("unknown command '" + verb + "'");
        Command c;
        c.line = lineNo;
        c.verb = it->second;
        // "hold 10,20 1.5" gives two words here, the target and the seconds. The size checks below
        // come first in each condition, so no missing word is indexed.
        auto w = Words(rest);
        switch (c.verb) {
            case Verb::Start:
            case Verb::Skip:
            case Verb::Back:
            case Verb::Tree:
            case Verb::Save:
            case Verb::Stats:
                if (!w.empty()) return fail(verb + " takes no argument");
                break;
            case Verb::Lint:
                if (!(w.empty() || (w.size() == 1 && w[0] == "report"))) return fail("lint takes nothing or report");
                c.text = rest;
                break;
            case Verb::Wait:
            case Verb::Away:
            case Verb::Play:
            case Verb::Follow:
                if (w.size() != 1 || !ParseSeconds(w[0], c.seconds)) return fail(verb + " takes seconds");
                break;
            case Verb::Monkey: {
                double n;
                // The comparison with the truncated value refuses fractions: 2.5 becomes 2 and
                // differs, while 3.0 passes.
                if (w.size() != 1 || !ParseNumber(w[0], n) || n < 0 || n != long(n))
                    return fail("monkey takes a count");
                c.count = long(n);
                break;
            }
            case Verb::TapIf: {
                auto t = w.size() == 1 ? ParseTarget(w[0]) : std::nullopt;
                // A point is refused because the runner looks this target up by its path to decide
                // whether to tap at all.
                if (!t || t->isPoint) return fail("tapif takes a named target");
                c.target = *t;
                break;
            }
            case Verb::Tap:
            case Verb::Hold: {
                size_t want = c.verb == Verb::Tap ? 1 : 2;
                if (w.size() != want)
                    return fail(verb + (want == 1 ? " takes a target" : " takes a target and seconds"));
                auto t = ParseTarget(w[0]);
                if (!t) return fail("bad target '" + w[0] + "'");
                c.target = *t;
                if (c.verb == Verb::Hold && !ParseSeconds(w[1], c.seconds)) return fail("hold takes seconds");
                break;
            }
            case Verb::Drag: {
                if (w.size() != 3) return fail("drag takes X,Y X,Y S");
                auto a = ParseTarget(w[0]), b = ParseTarget(w[1]);
                if (!a || !a->isPoint || !b || !b->isPoint || !ParseSeconds(w[2], c.seconds))
                    return fail("drag takes X,Y X,Y S");
                c.target = *a;
                c.to = *b;
                break;
            }
            case Verb::Type:
            case Verb::Expect:
            case Verb::Shot:
                if (rest.empty()) return fail(verb + " takes text");
                // Takes `rest` and not the split words, so runs of spaces inside the text survive;
                // only the ends are trimmed.
                c.text = rest;
                break;
        }
        out.commands.push_back(std::move(c));
    }
    return out;
}

}  // namespace playtest

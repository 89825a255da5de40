/*
 * Walks the text once, gathering bytes into a run until a colour tag or a pop tag closes it. A
 * stack holds the open colours with the base at the bottom; flush writes the gathered text in the
 * top colour, so it has to run before the stack changes. Brackets that match neither tag fall
 * through as plain bytes.
 */
#include "platform/ui/markup.h"

#include <optional>

namespace engine {
namespace {

constexpr size_t kColourTagLength = 8;  // "[rrggbb]"
constexpr size_t kPopTagLength = 3;     // "[-]"

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ColourTag(std::string_view text, size_t at) {
    // The length test comes first and keeps the read at text[at + 7] within the text.
    if (at + kColourTagLength > text.size() || text[at] != '[' || text[at + 7] != ']') return std::nullopt;
    uint8_t bytes[3];
    for (int i = 0; i < 3; ++i) {
        int hi = HexDigit(text[at + 1 + 2 * i]), lo = HexDigit(text[at + 2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The digits "80" give 8 * 16 + 0 = 128.
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::Rgba8(bytes[0], bytes[1], bytes[2]);
}

bool PopTag(std::string_view text, size_t at) {
    return text.substr(at, kPopTagLength) == "[-]";
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        // Joins text whose tags changed nothing: "a[-]b" becomes one run, "ab".
        if (!runs.empty() && runs.back().color == stack.back())
            runs.back().utf8 += current;
        else
            runs.push_back({current, stack.back()});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            if (auto c = ColourTag(text, i)) {
                flush();
                stack.push_back(c->WithAlpha(base.a));
                i += kColourTagLength;
                continue;
            }
            if (PopTag(text, i)) {
                flush();
                // The base stays, so an extra "[-]" is swallowed without effect.
                if (stack.size() > 1) stack.pop_back();
                i += kPopTagLength;
                continue;
            }
        }
        current += text[i++];
    }
    flush();
    return runs;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (const TextRun& r : ParseMarkup(text, Color::White()))
        out += r.utf8;
    return out;
}

}  // namespace engine

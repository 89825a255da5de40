#include "platform/graphics/line_breaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/utf8.h"

namespace engine {
namespace {

/// Breaks with every character one unit wide and returns the lines as text.
std::vector<std::string> Lines(std::string_view utf8, float width) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<std::string> out;
    for (const LineSpan& l : LineBreaker::Break(text, width, [](size_t, bool) { return 1.0f; })) {
        std::string line;
        for (size_t i = l.begin; i < l.end; ++i)
            AppendUtf8(line, text[i]);
        out.push_back(line);
    }
    return out;
}

TEST(LineBreaking, BreaksWhereEachScriptAllows) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one two three", 8, {"one two", "three"}},
        {"one two three", 0, {"one two three"}},
        {"a\nb\n", 0, {"a", "b", ""}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},          // over-long word breaks inside
        {"今日はいい天気", 3, {"今日は", "いい天", "気"}},  // between any two ideographs
        {"天気です。", 4, {"天気で", "す。"}},              // the full stop never starts a line
        {"「天気」です", 3, {"「天", "気」で", "す"}},  // nor a closing bracket; an opening one stays with what follows
        {"안녕하세요 세계", 6, {"안녕하세요", "세계"}},  // Korean breaks at spaces
        {"Lv.50 달성！", 7, {"Lv.50", "달성！"}},
        {"go   far", 3, {"go", "far"}},  // spaces at a break vanish
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
}

TEST(LineBreaking, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              std::u32string(U"a\uFFFDb"));
    EXPECT_EQ(DecodeUtf8("\xe6\x97"), std::u32string(U"\uFFFD\uFFFD"));  // cut short
    EXPECT_EQ(DecodeUtf8("\xc0\xaf"), std::u32string(U"\uFFFD\uFFFD"));  // over-long form of '/', one per byte
    EXPECT_EQ(DecodeUtf8("日本"), std::u32string(U"日本"));
}

}  // namespace
}  // namespace engine

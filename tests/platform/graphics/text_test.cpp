/*
 * Checks text layout by its numbers, without drawing: line breaks, overflow, glyph positions,
 * missing glyphs and run colours. The font is loaded once for the layout suite and dropped at its
 * end. The parsing of hex colours is tested apart from that and needs no font.
 */
#include "platform/graphics/text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "render_fixture.h"

namespace engine::testing {
namespace {

std::string FontPath() {
    const char* content = std::getenv("KELVAND_CONTENT");
    return std::string(content ? content : "content") + "/font/NotoSansCJK-Regular.ttc";
}

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(Text::LoadFont(FontPath())) << FontPath(); }
    static void TearDownTestSuite() { Text::Reset(); }
    // A width of 0 means no wrapping and a height of 0 no limit, so a plain call never reports
    // overflow.
    static TextLayout Lay(const std::string& s, float width, float height = 0, TextStyle style = {}) {
        return Text::Layout({TextRun{s, Color::White()}}, style, width, height);
    }
};

TEST_F(TextLayoutTest, WrapsWithinTheWidthAndReportsOverflow) {
    TextStyle style;
    // At one em per full-width character five fit on a line, so the 25 characters below run well
    // past two lines.
    const float width = 5.5f * style.size;
    TextLayout t = Lay("今日はとてもいい天気ですね。明日も晴れるでしょう。", width);
    EXPECT_GT(t.lines, 2);
    EXPECT_FALSE(t.overflowed);
    for (float w : t.lineWidths)
        EXPECT_LE(w, width + 0.01f);
    for (size_t i = 1; i < t.glyphs.size(); ++i)
        if (t.glyphs[i].line != t.glyphs[i - 1].line) {
            // Japanese line breaking keeps a full stop with the character before it, so it must
            // not open a line.
            EXPECT_NE(t.glyphs[i].codepoint, U'。') << "at glyph " << i;
        }
    EXPECT_FLOAT_EQ(t.size.y, float(t.lines) * Text::LineHeight(style));

    EXPECT_TRUE(Lay("今日はとてもいい天気ですね。", width, Text::LineHeight(style)).overflowed)
        << "two lines do not fit a one-line box";
    EXPECT_FALSE(Lay("One line", 0).overflowed);
    EXPECT_EQ(Lay("One line", 0).lines, 1);
}

TEST_F(TextLayoutTest, GlyphsAdvanceAndAMissingGlyphIsReported) {
    TextLayout t = Lay("AB", 0);
    ASSERT_EQ(t.glyphs.size(), 2u);
    EXPECT_GT(t.glyphs[1].position.x, t.glyphs[0].position.x);
    EXPECT_LT(t.glyphs[0].position.y, 0) << "baselines lie below the box's top";
    EXPECT_TRUE(t.missingGlyphs.empty());

    TextLayout thai = Lay("Aก", 0);  // the CJK collection has no Thai
    EXPECT_EQ(thai.missingGlyphs, std::vector<char32_t>{U'ก'});
    // Text also gathers missing glyphs over all layouts, so this list is searched and not compared
    // as a whole.
    EXPECT_NE(std::find(Text::MissingGlyphs().begin(), Text::MissingGlyphs().end(), U'ก'), Text::MissingGlyphs().end());

    TextStyle big;
    big.size = 48;
    // The factor 2 rests on a default size of 24; if that default changes, the 48 must follow.
    EXPECT_NEAR(Text::MeasureWidth("Forge", big), 2 * Text::MeasureWidth("Forge", {}), 0.5f);
}

TEST_F(TextLayoutTest, RunsKeepTheirColours) {
    const Color gold = *Color::FromHex("ffcc00");
    TextLayout t = Text::Layout({{"Lv. ", Color::White()}, {"50", gold}}, {}, 0);
    // "Lv." gives glyphs 0 to 2 and "50" gives 3 and 4, so indexes 2 and 3 lie on either side of
    // the change of colour.
    ASSERT_EQ(t.glyphs.size(), 5u);  // the space has no glyph
    EXPECT_EQ(t.glyphs[2].color, Color::White());
    EXPECT_EQ(t.glyphs[3].color, gold);
}

// The DISABLED_ prefix keeps this out of ordinary runs; it prints a time and checks nothing.
TEST_F(TextLayoutTest, DISABLED_LayoutCost) {
    const std::vector<TextRun> runs = {{"강화 레벨이 최대입니다. 다른 장비를 선택하세요.", Color::White()}};
    // One layout ahead of the timing keeps first-use costs out of the average.
    Text::Layout(runs, {}, 300);
    const int n = 10000;
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        Text::Layout(runs, {}, 300);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count() / n;
    std::printf("layout of a 28-character label: %.2f us\n", us);
}

TEST(Colors, HexParsesAndRejects) {
    EXPECT_EQ(Color::FromHex("#ff8000"), Color::Rgba8(255, 128, 0));
    EXPECT_EQ(Color::FromHex("ff800080"), Color::Rgba8(255, 128, 0, 128));
    EXPECT_EQ(Color::FromHex("FF8000")->ToHex6(), "ff8000");
    // Six or eight digits are accepted; here 0, 4, 7 and 10 digits fail, and so does a letter past
    // f.
    for (const char* bad : {"", "ff80", "ff80000", "gg8000", "#", "ff8000ff00"})
        EXPECT_FALSE(Color::FromHex(bad)) << bad;
}

}  // namespace
}  // namespace engine::testing

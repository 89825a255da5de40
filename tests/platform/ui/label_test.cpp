#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "monospace_layout.h"
#include "ui_fixture.h"

namespace engine {
namespace {

TEST(Markup, OnlySixHexDigitsInBracketsAndTheCloserAreMarkup) {
    const Color base = Color::White();
    const Color red = Color::Rgba8(0xff, 0, 0), green = Color::Rgba8(0, 0x80, 0);
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"[Max Lv.50]", {{"[Max Lv.50]", base}}},
        {"Lv.3 [ff0000]+15%[-] next", {{"Lv.3 ", base}, {"+15%", red}, {" next", base}}},
        {"[ff0000]a[008000]b[-]c[-]d", {{"a", red}, {"b", green}, {"c", red}, {"d", base}}},
        {"[-][-]x", {{"x", base}}},                          // closers with nothing open are dropped
        {"[ff00zz]x[fff]y[", {{"[ff00zz]x[fff]y[", base}}},  // not hex, too short, unclosed
        {"[FF0000]", {}},
    };
    for (const Case& c : cases) {
        std::vector<TextRun> got = ParseMarkup(c.text, base);
        ASSERT_EQ(got.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].utf8, c.runs[i].utf8) << c.text;
            EXPECT_TRUE(got[i].color == c.runs[i].color) << c.text << " run " << i;
        }
    }
    EXPECT_EQ(StripMarkup("[e6ac48]1,204[-] gold [Max]"), "1,204 gold [Max]");
}

TEST(LabelFit, EachOverflowRuleFitsTheTextItsOwnWay) {
    std::vector<TextRun> runs{{std::string(20, 'a'), Color::White()}};  // 20 characters: 240 wide at size 24
    TextStyle style;
    style.size = 24;

    // Shrinking finds the largest whole size that fits in one 100 x 30 line: 10 wide per character, size 10.
    FittedText shrunk = FitText(runs, style, {100, 30}, Overflow::ShrinkContent, 1, testing::MonospaceLayout);
    EXPECT_FLOAT_EQ(shrunk.style.size, 10);
    EXPECT_EQ(shrunk.layout.lines, 1);
    EXPECT_EQ(shrunk.box, glm::vec2(100, 30));
    // Two lines allowed in a taller box: size 14 gives 14 characters a line... 2 lines of 28 = 28 <= 60.
    FittedText twoLines = FitText(runs, style, {100, 60}, Overflow::ShrinkContent, 2, testing::MonospaceLayout);
    EXPECT_EQ(twoLines.layout.lines, 2);
    EXPECT_GT(twoLines.style.size, shrunk.style.size);
    // Text that already fits keeps its size.
    EXPECT_FLOAT_EQ(FitText(runs, style, {240, 24}, Overflow::ShrinkContent, 0, testing::MonospaceLayout).style.size,
                    24);

    FittedText taller = FitText(runs, style, {120, 10}, Overflow::ResizeHeight, 0, testing::MonospaceLayout);
    EXPECT_EQ(taller.box, glm::vec2(120, 48));
    FittedText wider = FitText(runs, style, {10, 10}, Overflow::ResizeFreely, 0, testing::MonospaceLayout);
    EXPECT_EQ(wider.box, glm::vec2(240, 24));

    FittedText clamped = FitText(runs, style, {120, 30}, Overflow::ClampContent, 0, testing::MonospaceLayout);
    EXPECT_EQ(clamped.box, glm::vec2(120, 30));
    EXPECT_EQ(clamped.layout.lines, 1);
    EXPECT_TRUE(clamped.layout.overflowed);
    FittedText capped = FitText(runs, style, {60, 500}, Overflow::ClampContent, 2, testing::MonospaceLayout);
    EXPECT_EQ(capped.layout.lines, 2);
    EXPECT_EQ(capped.layout.glyphs.size(), 10u);
}

using LabelTest = testing::UiFixture;

TEST_F(LabelTest, SettingThePresentTextLaysNothingOutAgain) {
    LayoutFunction saved = Label::Layouter();
    Label::Layouter() = testing::MonospaceLayout;
    auto* label = Add<Label>(nullptr, "L", {0, 0}, {200, 40});
    label->SetText("Heavy Strike");
    Draw();
    label->SetText("Heavy Strike");
    Draw();
    EXPECT_EQ(label->LayoutCount(), 1);
    label->SetText("Golden Touch");
    label->Fitted();
    EXPECT_EQ(label->LayoutCount(), 2);
    label->style.outline = 2;  // a style change counts too
    label->Fitted();
    EXPECT_EQ(label->LayoutCount(), 3);
    label->SetSize({300, 40});
    label->Fitted();
    EXPECT_EQ(label->LayoutCount(), 4);
    Label::Layouter() = saved;
}

// With no frame sent to the renderer the draw keeps no vertices, yet a label that sizes itself to its text must
// still do so: what is anchored to it and what the player touches depend on that size.
TEST_F(LabelTest, AnUndrawnFrameStillSizesALabelToItsText) {
    LayoutFunction saved = Label::Layouter();
    Label::Layouter() = testing::MonospaceLayout;
    auto* label = Add<Label>(nullptr, "L", {0, 0}, {10, 10});
    label->style.size = 20;
    label->overflow = Overflow::ResizeFreely;
    label->SetText("Sword");
    list.SetDiscarding(true);
    Draw();
    EXPECT_TRUE(list.Vertices().empty());
    EXPECT_EQ(label->size, glm::vec2(50, 20));
    label->SetText("Longsword");
    Draw();
    EXPECT_EQ(label->size, glm::vec2(90, 20)) << "each undrawn frame follows the text";
    const int layouts = label->LayoutCount();
    list.SetDiscarding(false);
    Draw();
    EXPECT_EQ(label->size, glm::vec2(90, 20));
    EXPECT_EQ(label->LayoutCount(), layouts) << "a drawn frame reuses what the undrawn one laid out";
    Label::Layouter() = saved;
}

}  // namespace
}  // namespace engine

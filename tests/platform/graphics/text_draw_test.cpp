/*
 * Renders text and counts pixels of the result, so the checks hold for what is drawn and not only
 * for layout numbers. A small drawable lays its runs out afresh on every draw; tests change its
 * fields, render again and count lit or coloured pixels in rectangles given in interface units
 * with y up. Other tests read the draw statistics and the numbers of glyph atlases and pages,
 * which Text keeps for all labels together.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/graphics/drawable.h"
#include "platform/graphics/text.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

/// A label in its simplest form: plain runs laid out in a box whose top-left is at the object.
struct TestLabel : Drawable {
    std::vector<TextRun> runs;
    TextStyle style;
    glm::vec2 box{300, 100};
    std::optional<ClipRect> clip;
    // In degrees, turning counterclockwise: 90 makes the line run upwards.
    float turn = 0;
    // With the layout made anew on each draw, a changed field needs no further notice to take
    // effect at the next render. Only the box's width goes into the layout; its height matters
    // when drawing.
    void Draw(DrawList& list, const Camera&) override {
        TextLayout layout = Text::Layout(runs, style, box.x);
        glm::vec3 p = GetObject().WorldPosition();
        // The object's scale is passed apart from the style, so scaling an object enlarges its
        // text without changing where lines break.
        Text::Draw(list, layout, style, {p.x, p.y}, GetObject().LossyScale(), box, 1.0f, {}, clip, turn);
    }
};

class TextDrawing : public RenderTest {
protected:
    static void SetUpTestSuite() {
        // The font is loaded after the base setup and Text is reset before the base teardown, so
        // Text's state lives wholly within that of the base fixture.
        RenderTest::SetUpTestSuite();
        // Without the variable the path is relative, and the tests must be started from the folder
        // that holds "content".
        const char* content = std::getenv("KELVAND_CONTENT");
        ASSERT_TRUE(Text::LoadFont(std::string(content ? content : "content") + "/font/NotoSansCJK-Regular.ttc"));
    }
    static void TearDownTestSuite() {
        Text::Reset();
        RenderTest::TearDownTestSuite();
    }
    // The component belongs to its object, so a test that wants the label gone destroys the object
    // and not the returned pointer.
    TestLabel* Label(const std::string& text, glm::vec2 topLeft) {
        Object* o = Object::Create("Label", root);
        o->localPosition = {topLeft.x, topLeft.y, 0};
        auto* l = o->AddComponent<TestLabel>();
        l->runs = {{text, Color::White()}};
        return l;
    }
    /// Counts pixels in the interface rectangle [x0, x1) x [y0, y1) (y up) that satisfy `f`.
    template <class F>
    int Count(float x0, float y0, float x1, float y1, F f) {
        int n = 0;
        // Steps by one unit from the lower edge: a rectangle of 300 by 100 gives 30000 samples.
        for (float y = y0; y < y1; ++y)
            for (float x = x0; x < x1; ++x)
                n += f(At(x, y)) ? 1 : 0;
        return n;
    }
};

// Red alone tells white text from the background; the zero counts rely on the background's red
// staying at 128 or less.
bool Lit(const Rgb& c) {
    return c[0] > 128;
}

TEST_F(TextDrawing, GlyphsLandInsideTheirBoxWhateverTheAlignment) {
    auto* label = Label("漢字 Text", {-150, 50});
    // The default box hangs down from its top left and covers x -150 to 150 and y -50 to 50; the
    // bands expected to be empty begin 10 units above and below it.
    label->style.hAlign = HAlign::Left;
    EXPECT_GT(Count(-150, -50, 150, 50, Lit), 100);
    EXPECT_EQ(Count(-200, 60, 200, 120, Lit), 0) << "nothing above the box";
    EXPECT_EQ(Count(-200, -120, 200, -60, Lit), 0) << "nothing below the box";
    EXPECT_GT(Count(-150, -50, -100, 50, Lit), 0) << "left-aligned text starts at the left";

    label->style.hAlign = HAlign::Right;
    Redraw();
    EXPECT_EQ(Count(-150, -50, -100, 50, Lit), 0);
    EXPECT_GT(Count(100, -50, 150, 50, Lit), 0) << "right-aligned text ends at the right";
}

TEST_F(TextDrawing, OutlineShadowAndGradientAreDrawn) {
    auto* label = Label("木", {-50, 50});
    label->box = {100, 100};
    label->style.size = 80;
    label->style.outline = 4;
    label->style.outlineColor = Color::Rgba8(0, 0, 255);
    auto blue = [](const Rgb& c) { return c[2] > 200 && c[0] < 60; };
    auto white = [](const Rgb& c) { return c[0] > 200 && c[2] > 200; };
    EXPECT_GT(Count(-50, -50, 50, 50, blue), 50);
    EXPECT_GT(Count(-50, -50, 50, 50, white), 50);

    label->style.outline = 0;
    label->style.gradient = true;
    label->style.gradientTop = Color::Rgba8(255, 0, 0);
    label->style.gradientBottom = Color::Rgba8(0, 255, 0);
    Redraw();
    auto red = [](const Rgb& c) { return c[0] > 150 && c[1] < 100; };
    auto green = [](const Rgb& c) { return c[1] > 150 && c[0] < 100; };
    // The box spans y -50 to 50, so splitting at 0 compares the upper half with the lower. Counts
    // are compared with each other because the colours blend in the middle.
    EXPECT_GT(Count(-50, 0, 50, 50, red), Count(-50, 0, 50, 50, green)) << "the top leans to the top colour";
    EXPECT_GT(Count(-50, -50, 50, 0, green), Count(-50, -50, 50, 0, red));
    // Saving the picture is an extra for looking at it; no check depends on it.
    if (const char* dir = std::getenv("KELVAND_SHOTS")) Screenshot::Save(std::string(dir) + "/text_gradient.png");
}

TEST_F(TextDrawing, LabelsOfDifferentSizesDrawInOneBatch) {
    Label("Small", {-150, 200})->style.size = 20;
    Label("Large", {-150, 0})->style.size = 44;
    GraphicsSystem::Render();
    EXPECT_EQ(GraphicsSystem::Stats().drawCalls, 1) << "glyphs of every size share their pages";
    // One item per glyph: five letters in "Small" and five in "Large".
    EXPECT_EQ(GraphicsSystem::Stats().items, 10);
}

TEST_F(TextDrawing, APoppingLabelRendersAtAFewSizesOfALadder) {
    // A number growing to twice its size over a second, once drawn at its exact size each frame, once stepped.
    auto atlasesMadeByPop = [&](bool stepped, float size) {
        auto* label = Label("1234", {-150, 0});
        label->style.size = size;
        label->style.steppedSize = stepped;
        GraphicsSystem::Render();
        // Counted after a render at scale 1, so that only atlases added by the growth are
        // measured.
        const int before = Text::AtlasCount();
        constexpr int kFrames = 60;
        for (int i = 1; i <= kFrames; ++i) {
            // The scale ends at exactly 2, so the first pop passes sizes 20 to 40 and the second
            // 50 to 100.
            label->GetObject().localScale = glm::vec3(1.0f + float(i) / kFrames);
            GraphicsSystem::Render();
        }
        Object::Destroy(&label->GetObject());
        return Text::AtlasCount() - before;
    };
    // Sizes apart, so neither pop finds the other's atlases.
    EXPECT_GT(atlasesMadeByPop(false, 20), 15) << "the test needs a pop that passes many sizes";
    // 1.1 to the 7th is about 1.95 and to the 8th about 2.14, so 9 leaves a little room.
    EXPECT_LE(atlasesMadeByPop(true, 50), 9) << "a tenth larger per step: seven or eight steps to double";
}

TEST_F(TextDrawing, GlyphPagesPastAHandfulAreRenderedAfreshWithOnlyWhatIsStillDrawn) {
    // Large glyphs of many sizes fill page after page; afterwards one small label stays on screen.
    std::string many;
    for (const char* c : {"漢", "字", "書", "体", "文", "章", "言", "葉", "語", "話", "読", "森", "林", "海", "空"})
        many += c;
    auto* big = Label(many, {-300, 500});
    big->box = {600, 1000};
    // Fifteen sizes of fifteen characters ask for up to 225 large glyph images.
    for (int size = 120; size <= 400; size += 20) {
        big->style.size = float(size);
        GraphicsSystem::Render();
    }
    ASSERT_GT(Text::GlyphPageCount(), 6) << "the test needs more pages than are kept";
    // While this label existed its glyphs would still be drawn and would need pages of their own.
    Object::Destroy(&big->GetObject());
    Label("Stays", {-150, 0});
    constexpr int kFramesBetweenFreshStarts = 600;
    // Runs 601 frames, one more than the interval, so a fresh start falls within the loop.
    for (int i = 0; i <= kFramesBetweenFreshStarts; ++i)
        GraphicsSystem::Render();
    EXPECT_EQ(Text::GlyphPageCount(), 1);
    Redraw();
    EXPECT_GT(Count(-150, -100, 150, 0, Lit), 20) << "the label still shows, its glyphs rendered again";
}

TEST_F(TextDrawing, ATurnedTextTurnsAboutTheTopLeftOfItsBox) {
    auto* label = Label("Turned text", {-50, -100});
    label->style.hAlign = HAlign::Left;
    label->box = {240, 40};
    label->turn = 90;  // the line now runs up from the corner, its glyphs to the right of it
    EXPECT_GT(Count(-52, -98, 0, 120, Lit), 100);
    // Unturned, the box would cover x -50 to 190 and y -140 to -100; turned about its corner it
    // covers x -50 to -10 and y -100 to 140.
    EXPECT_EQ(Count(0, -150, 200, -98, Lit), 0) << "nothing where the line lay unturned";
    EXPECT_EQ(Count(-150, -98, -55, 150, Lit), 0) << "nothing on the corner's other side";
}

TEST_F(TextDrawing, ClipHidesTextOutsideIt) {
    auto* label = Label("ClipClipClip", {-150, 50});
    // The rectangle is x, y, width, height in world units: starting at -150 with width 150 it ends
    // at x 0, the middle of the label's box.
    label->clip = ClipRect{-150 / kUnitsPerWorld, -50 / kUnitsPerWorld, 150 / kUnitsPerWorld, 100 / kUnitsPerWorld};
    EXPECT_GT(Count(-150, -50, 0, 50, Lit), 0);
    EXPECT_EQ(Count(1, -50, 150, 50, Lit), 0);
}

}  // namespace
}  // namespace engine::testing

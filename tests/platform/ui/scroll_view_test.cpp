/*
 * Drives a scroll view with scripted pointer and wheel input and reads the result from the panel's
 * own y position, which grows as later rows come into view. Ten rows in a 300-tall window give a
 * resting range of 0 to 700. The tests cover flings, stretching past an end, jumps to a child,
 * contents too short to scroll, and centring on a child. A last test lays out a grid without the
 * fixture.
 */
#include <gtest/gtest.h>

#include "platform/ui/center_on_child.h"
#include "platform/ui/grid.h"
#include "platform/ui/scroll_view.h"
#include "ui_fixture.h"

namespace engine {
namespace {

/// A vertical list 400 x 300 with ten 100-tall rows from y = 100 down (content 1000 tall).
struct ScrollViewTest : testing::UiFixture {
    Panel* panel = nullptr;
    ScrollView* scroll = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        panel = AddPanel(nullptr, "List", 1);
        panel->clipping = true;
        panel->clipSize = {400, 300};
        scroll = panel->GetObject().AddComponent<ScrollView>();
        // Row 0 is centred at 100 and so reaches up to 150, the window's top edge, which makes y =
        // 0 the resting start.
        for (int i = 0; i < 10; ++i)
            Add(&panel->GetObject(), "Row", {0, 100.0f - i * 100}, {400, 100}, 0, true);
        Frame();
    }
    float Y() const { return panel->GetObject().localPosition.y; }
    // Spreads the movement evenly over the steps with one frame for each, so fewer steps over the
    // same distance mean a faster release.
    void Drag(float from, float to, int steps) {
        Down({0, from});
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move({0, from + (to - from) * i / steps});
            Frame();
        }
        Up({0, to});
        Frame();
    }
};

TEST_F(ScrollViewTest, AFlingKeepsGoingAndSlowsDown) {
    Drag(-100, 100, 4);  // 200 units in 4 frames: a quick flick up
    float released = Y();
    Frames(3);
    float early = Y() - released;
    Frames(3);
    float later = Y() - released - early;
    EXPECT_GT(early, 20);
    EXPECT_GT(later, 0);
    EXPECT_LT(later, early);
    // Long enough for the fling to die out completely, since the velocity is compared with exactly
    // zero.
    Frames(300);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
    EXPECT_LE(Y(), 700 + 0.01f) << "never beyond the last row";
}

TEST_F(ScrollViewTest, PullingPastTheStartStretchesAndSpringsBack) {
    Drag(0, -120, 3);  // pull down at the top
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -120) << "past the end the content follows the pointer only part way";
    Frames(120);
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollViewTest, WheelScrollToChildAndResetStayWithinTheContents) {
    scroll->Scroll(1);
    Frames(60);
    EXPECT_NEAR(Y(), ScrollView::kWheelStep, 0.5f);
    // Five steps back from one step down would pass the start, so this checks that wheel movement
    // stops at 0.
    scroll->Scroll(-5);
    Frames(60);
    EXPECT_NEAR(Y(), 0, 0.5f);

    scroll->ScrollToChild(*panel->GetObject().Child(9), true);
    EXPECT_NEAR(Y(), 700, 0.01f);  // the last row's bottom on the window's bottom
    scroll->ResetPosition();
    EXPECT_NEAR(Y(), 0, 0.01f);
    // The clip region is in the panel's own units, so it must shift down by as much as the panel
    // moves up.
    EXPECT_NEAR(panel->ClipRegion().Center().y + Y(), 0, 0.01f);
}

TEST_F(ScrollViewTest, ContentThatFitsDoesNotMove) {
    // Destroys from the end so the lower indexes keep their meaning; the two rows left are 200
    // tall in a 300 window.
    for (int i = 9; i >= 2; --i)
        Object::Destroy(panel->GetObject().Child(i));
    Frame();
    Drag(0, 100, 3);
    scroll->Scroll(3);
    Frames(30);
    EXPECT_NEAR(Y(), 0, 0.01f);
}

TEST_F(ScrollViewTest, CentringSpringsToTheNearestCellAfterADrag) {
    auto* centre = panel->GetObject().AddComponent<CenterOnChild>();
    Object* chosen = nullptr;
    centre->onCenter = [&](Object* o) { chosen = o; };
    bool finished = false;
    centre->onFinished = [&] { finished = true; };
    // Row k sits at 100 - 100k and is centred when the contents are at 100k - 100. Dragged up 130 and held still,
    // row 2 is nearest (30 from the middle; row 1 is 130 away).
    Down({0, -150});
    Frame();
    for (int i = 1; i <= 13; ++i) {
        Move({0, -150.0f + 10 * i});
        Frame();
    }
    // The pause lets the drag's speed fade before the release, so that distance alone picks the
    // row.
    Frames(20);
    Up({0, -20});
    Frame();
    Frames(120);
    EXPECT_EQ(chosen, panel->GetObject().Child(2));
    EXPECT_TRUE(finished);
    EXPECT_NEAR(Y(), 100, 0.5f);

    // A flick looks ahead along its way and lands further on.
    Drag(-150, -20, 4);
    Frames(120);
    // The flick starts at 100 and drags 130, to 230, where row 3 (centred at 200) is nearest; a
    // higher index shows that speed counted.
    EXPECT_GT(chosen->SiblingIndex(), 3);
    EXPECT_NEAR(Y(), 100.0f * chosen->SiblingIndex() - 100, 0.5f);

    centre->CenterOn(panel->GetObject().Child(4));
    Frames(120);
    EXPECT_NEAR(Y(), 300, 0.5f);
}

TEST(Grid, ArrangesActiveChildrenInColumnsAndCentres) {
    ManualClock clock{0};
    World world{clock};
    Object* o = Object::Create("Grid");
    auto* grid = o->AddComponent<Grid>();
    grid->cellSize = {128, 130};
    grid->maxPerLine = 4;
    for (int i = 0; i < 6; ++i)
        Object::Create("Cell", o);
    o->Child(1)->SetActive(false);
    grid->Reposition();
    EXPECT_EQ(glm::vec2(o->Child(0)->localPosition), glm::vec2(0, 0));
    EXPECT_EQ(glm::vec2(o->Child(2)->localPosition), glm::vec2(128, 0)) << "the hidden cell takes no place";
    // With child 1 hidden, child 5 is the fifth cell: four fill the first line and it opens the
    // second, 130 lower.
    EXPECT_EQ(glm::vec2(o->Child(5)->localPosition), glm::vec2(0, -130));
    grid->centred = true;
    grid->Reposition();
    // Four columns and two lines are centred on the origin, so the first cell sits at -(3 x 128) /
    // 2 and (1 x 130) / 2.
    EXPECT_EQ(glm::vec2(o->Child(0)->localPosition), glm::vec2(-192, 65));
}

}  // namespace
}  // namespace engine

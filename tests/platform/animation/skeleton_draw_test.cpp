/*
 * Draws a two-block rig through the real renderer and reads pixels back to check where its slots
 * land, in what order and in which colors. The fixture puts a fresh figure with this rig under the
 * scene root before each test. Changes to the figure are followed by a redraw before the next
 * pixel is read.
 */
#include <gtest/gtest.h>

#include "../graphics/render_fixture.h"
#include "platform/animation/skeleton_animation.h"

namespace engine::testing {
namespace {

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlack{0, 0, 0}, kWhite{255, 255, 255};

// A red block on the hip and a green one on an arm 30 units to the right that overlaps it by 10; both sprites are
// 4 units square, drawn 10 times larger (40 units).
constexpr const char* kRig = R"({
  "name": "blocks",
  "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "y": 100},
            {"name": "arm", "parent": "hip", "x": 30}],
  "slots": [{"name": "body", "bone": "hip", "attachment": "red"},
            {"name": "hand", "bone": "arm", "attachment": "green"}],
  "attachments": {"body": {"red": {"scaleX": 10, "scaleY": 10}},
                  "hand": {"green": {"scaleX": 10, "scaleY": 10}}},
  "animations": {"lift": {"duration": 1, "bones": {"arm": {"translate": [[0, 0, 0], [1, 0, 100]]}}}}
})";

class SkeletonDrawing : public RenderTest {
protected:
    SkeletonAnimation* figure = nullptr;
    // The base set-up must run first, because the figure is created under its root.
    void SetUp() override {
        RenderTest::SetUp();
        figure = Object::Create("Figure", root)->AddComponent<SkeletonAnimation>();
        figure->SetSkeleton(SkeletonData::FromJson(kRig));
    }
};

TEST_F(SkeletonDrawing, SlotsDrawAtTheirBonesInOrder) {
    // Red covers x from -20 to 20 and green from 10 to 50, both y from 80 to 120. So x = 15 lies
    // in the overlap and y = 60 below both.
    EXPECT_EQ(At(-10, 100), kRed);
    EXPECT_EQ(At(20, 100), kGreen);
    EXPECT_EQ(At(15, 100), kGreen) << "the later slot is drawn over the earlier";
    EXPECT_EQ(At(0, 60), kBlack);
    figure->GetObject().localPosition = {100, -200, 0};
    // The quarter turn takes the arm's (30, 100) to (-100, 30); adding the object's (100, -200)
    // gives (0, -170).
    figure->GetObject().localRotation = 90;
    Redraw();
    EXPECT_EQ(At(0, -200), kRed) << "the hip, 100 up, turned a quarter to the left";
    EXPECT_EQ(At(0, -170), kGreen);
}

TEST_F(SkeletonDrawing, ClipsMoveBonesAndSwappedOrHiddenSlotsDrawWhatTheGameChose) {
    figure->SetAnimation("lift", false);
    // Half of the clip lifts the arm by 50, so green now covers y from 130 to 170 and no longer
    // hides red at y = 100.
    clock.Advance(0.5);
    world.Frame(0.5);
    Redraw();
    EXPECT_EQ(At(30, 150), kGreen);
    EXPECT_EQ(At(15, 100), kRed) << "the arm has moved off the body";
    figure->SetAttachment("hand", "white");  // a sprite the rig does not name, placed like the slot's own
    Redraw();
    EXPECT_EQ(At(45, 165), kWhite) << "the white sprite's pivot is its lower-left corner";
    figure->SetAttachment("body", "");
    Redraw();
    EXPECT_EQ(At(-10, 100), kBlack);
}

TEST_F(SkeletonDrawing, TintGreyAndFlashApplyToEverySlot) {
    figure->color = Color(1, 1, 1, 0.5f);
    Redraw();
    // Red at half alpha over the black background gives about 128.
    EXPECT_NEAR(At(-10, 100)[0], 128, 2);
    figure->color = Color::White();
    figure->grey = true;
    Redraw();
    const Rgb grey = At(-10, 100);
    EXPECT_EQ(grey[0], grey[1]);
    EXPECT_GT(grey[0], 0);
    figure->grey = false;
    // A flash with full alpha replaces the sprite's color altogether, so even the green block
    // turns white.
    figure->flash = Color(1, 1, 1, 1);
    Redraw();
    EXPECT_EQ(At(20, 100), kWhite);
}

}  // namespace
}  // namespace engine::testing

/*
 * Plays a looping clip on a parent object and checks the pixels that its child's sprite leaves on
 * the screen. The clip's tracks find the child by its name, "flame", and each step advances the
 * clock, runs a world frame and redraws before a pixel is read.
 */
#include <gtest/gtest.h>

#include "../graphics/render_fixture.h"
#include "platform/animation/animator.h"
#include "platform/graphics/sprite_renderer.h"

namespace engine::testing {
namespace {

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0};

TEST_F(RenderTest, AnAnimatorSwitchesASpritesPictureAndFadesIt) {
    Object* torch = Object::Create("Torch", root);
    auto* flame = Object::Create("flame", torch)->AddComponent<SpriteRenderer>();
    flame->SetSprite("red");
    flame->size = {40, 40};
    AnimationClip flicker;
    flicker.loop = true;
    flicker.Sprites("flame", {{0, "red"}, {0.5f, "green"}});
    flicker.Float("flame", AnimatedProperty::Alpha, {{0, 1}, {0.5f, 1}, {0.8f, 0}});
    // The last key is at 0.8, so the length is set by hand to make four quarter steps end exactly
    // on the loop. At 0.75 alpha is 1 - 0.25 / 0.3, a sixth.
    flicker.length = 1;
    AnimatorControllerBuilder b("torch");
    b.State("burn", std::move(flicker));
    auto* animator = torch->AddComponent<Animator>();
    animator->SetController(b.Build());
    auto quarter = [&] {
        clock.Advance(0.25);
        world.Frame(0.25);
        Redraw();
    };
    quarter();
    EXPECT_EQ(At(0, 0), kRed);
    quarter();
    EXPECT_EQ(At(0, 0), kGreen);
    quarter();
    EXPECT_NEAR(At(0, 0)[1], 255 / 6, 3) << "a sixth of the way back from the fade's end";
    quarter();
    EXPECT_EQ(At(0, 0), kRed) << "looped back to the first picture, fully shown";
}

}  // namespace
}  // namespace engine::testing

/*
 * Drives a small controller through a real world with a hand-moved clock and checks what the
 * animator writes to objects, which state it is in and which signals it sends. Parameters set by a
 * test take effect in the next world frame, while Play and switching the object off act at once.
 * The last two tests need no world: they check the JSON reader and the sampling of curves
 * directly.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/animated_visual.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"

namespace engine {
namespace {

// Stands in for a drawing component: it keeps the last sprite and color written to it, so a test
// can read them without a renderer.
struct Visual : Component, AnimatedVisual {
    std::string sprite;
    Color color;
    void SetAnimatedSprite(std::string_view s) override { sprite = s; }
    Color AnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& c) override { color = c; }
};

// A one-shot clip with no length of its own: it ends with its last key, at 1 s. The picture change
// and the event share the time 0.5, so one frame passes both.
AnimationClip Swing() {
    AnimationClip c;
    c.Float("arm", AnimatedProperty::Rotation, {{0, 0}, {1, 90}});
    c.Sprites("arm", {{0, "arm_0"}, {0.5f, "arm_1"}});
    c.Event(0.5f, "hit");
    return c;
}

// The empty path means the animator's own object, so this moves root. The height climbs to 10 at 1
// s and is back at 0 when the clip wraps, so the loop has no jump.
AnimationClip Idle() {
    AnimationClip c;
    c.loop = true;
    c.length = 2;
    c.Float("", AnimatedProperty::PositionY, {{0, 0}, {1, 10}, {2, 0}});
    return c;
}

// "idle" is the state the controller starts in. "attack" plays at speed 2 and leaves by exit time
// 1, the end of its clip, without any parameter. Going to "far" needs both of its conditions at
// once, and "die" can be entered from whichever state is current.
std::shared_ptr<const AnimatorController> Smith() {
    AnimatorControllerBuilder b("smith");
    b.Trigger("Attack").Bool("isDie").Float("x").Int("level");
    b.State("idle", Idle()).State("attack", Swing(), 2).State("die", AnimationClip{}).State("far", AnimationClip{});
    b.Transition("idle", "attack").When("Attack");
    b.Transition("attack", "idle").ExitTime(1);
    b.AnyState("die").When("isDie", true);
    b.Transition("idle", "far").WhenGreater("x", 0.5f).WhenEquals("level", 3);
    return b.Build();
}

struct AnimatorTest : ::testing::Test {
    // Members are built in this order: the world refers to the clock, so the clock must come
    // first, and the arm needs its parent. The name "arm" must match the path in Swing's tracks.
    ManualClock clock{0};
    World world{clock};
    Object* root = Object::Create("Smith");
    Object* arm = Object::Create("arm", root);
    Visual* visual = arm->AddComponent<Visual>();
    Animator* animator = root->AddComponent<Animator>();
    void SetUp() override { animator->SetController(Smith()); }
    // Clock and world move by the same step, so they agree on the time. Ten default frames make
    // one second.
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(seconds);
            world.Frame(seconds);
        }
    }
};

TEST_F(AnimatorTest, TriggerIsTakenOnTheNextUpdateAndTheStatePlaysThroughAndBack) {
    Frames(1);  // Start runs; the idle clip is under way
    std::vector<std::string> events, completed;
    animator->onEvent.Add([&](const std::string& e) { events.push_back(e); });
    animator->onStateComplete.Add([&](const std::string& s) { completed.push_back(s); });
    animator->SetTrigger("Attack");
    // SetTrigger only records the request; the state is unchanged until a frame runs.
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "attack");
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0.5f);  // a one-second clip at double speed
    EXPECT_NEAR(arm->localRotation, 18, 1e-3);              // 0.1 s at speed 2 of 0 -> 90 over 1 s
    EXPECT_EQ(visual->sprite, "arm_0");
    // Three frames in "attack" are 0.3 s, or 0.6 s of clip time at speed 2, just past the picture
    // key and the event at 0.5.
    Frames(2);
    EXPECT_EQ(visual->sprite, "arm_1");
    EXPECT_EQ(events, std::vector<std::string>{"hit"});
    // Six frames make 1.2 s of clip time, past the end at 1. The pose is held there for the rest
    // of that frame, and the way back to "idle" is taken on the next one.
    Frames(3);
    EXPECT_EQ(completed, std::vector<std::string>{"attack"});
    EXPECT_FLOAT_EQ(arm->localRotation, 90);  // held at the clip's end
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_FALSE(animator->GetBool("Attack"));  // used up
}

TEST_F(AnimatorTest, ConditionsOnEveryParameterTypeAndAnyState) {
    Frames(1);
    animator->SetFloat("x", 0.7f);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "idle");  // level is not 3 yet
    // x is still 0.7 from before, so this meets the second condition and the transition is taken.
    animator->SetInteger("level", 3);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "far");
    // "far" has no transition of its own; only the any-state one can lead out of it.
    animator->SetBool("isDie", true);
    Frames(3);
    EXPECT_EQ(animator->CurrentStateName(), "die");  // and stays there: no restart every frame
    EXPECT_EQ(animator->GetInteger("level"), 3);
}

TEST_F(AnimatorTest, LoopingClipWrapsAndPlayJumpsAtOnce) {
    Frames(1);
    Frames(10);  // 1.0 s into a 2 s loop (the first frame's time went to Start's frame too)
    // The height changes by 10 units a second, so being one frame of 0.1 s off the peak costs 1
    // unit; the tolerance allows for that.
    EXPECT_NEAR(root->localPosition.y, 10, 1.01f);
    // Twenty frames are 2 s, exactly one pass of the loop, so the height must be the same as
    // before.
    Frames(20);
    EXPECT_NEAR(root->localPosition.y, 10, 1.01f);
    // The second argument is a share of the clip, not seconds. The pose is written inside the
    // call: half of 0 to 90 is 45 with no frame run in between.
    animator->Play("attack", 0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "attack");
    EXPECT_FLOAT_EQ(arm->localRotation, 45);
    EXPECT_NEAR(animator->CurrentNormalizedTime(), 0.5f, 1e-6);
    animator->Play("missing");  // logged, nothing changes
    EXPECT_EQ(animator->CurrentStateName(), "attack");
}

TEST_F(AnimatorTest, SwitchingOffResetsAndParametersOnAnOffAnimatorAreHarmless) {
    Frames(1);
    animator->SetBool("isDie", true);
    animator->speed = 3;
    Frames(1);
    ASSERT_EQ(animator->CurrentStateName(), "die");
    // The reset happens during the call: state and parameters are back at their defaults before
    // another frame runs.
    root->SetActive(false);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_FALSE(animator->GetBool("isDie"));
    // Both calls reach an animator that is off. Neither may survive until it is switched on again,
    // or the frames below would find it in "attack".
    animator->SetTrigger("Attack");
    animator->Play("attack");
    EXPECT_EQ(animator->GetFloat("x"), 0);
    root->SetActive(true);
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "idle");  // the trigger set while off was dropped
    // An unknown name is ignored when written and reads as 0, so a wrong name does not stop the
    // game.
    animator->SetFloat("no such parameter", 1);
    EXPECT_EQ(animator->GetFloat("no such parameter"), 0);
}

TEST_F(AnimatorTest, AnEventHandlerMayDestroyTheAnimatorsObject) {
    Frames(1);
    int calls = 0;
    // The handler destroys the object whose animator is still in the middle of sending this event,
    // so the animator must not go on to touch itself or send more signals.
    animator->onEvent.Add([&](const std::string&) {
        ++calls;
        Object::Destroy(root);
    });
    animator->onStateComplete.Add([&](const std::string&) { ++calls; });
    // The reference turns false once the object is gone. After the frames the raw animator pointer
    // must not be used, so only this and the counter are checked.
    Ref<Object> alive = root->GetRef();
    animator->Play("attack");
    Frames(5);  // passes the event and, had the object lived, the state's end
    EXPECT_FALSE(alive);
    EXPECT_EQ(calls, 1);
}

TEST(AnimatorControllerJson, ReadsStatesClipsAndTransitions) {
    auto c = AnimatorController::FromJson(R"({
        "name": "chest",
        "parameters": {"open": "trigger", "n": "int"},
        "clips": {"bob": {"loop": true, "length": 1,
                          "tracks": [{"path": "lid", "property": "y", "keys": [[0, 0], [0.5, 4, [0.2, 0, 0.4, 1]], [1, 0]]},
                                     {"property": "color", "keys": [[0, "ffffffff"], [1, "ffffff00"]]},
                                     {"property": "active", "keys": [[0, 1, "stepped"], [0.9, 0]]}],
                          "events": [[0.5, "top"]]}},
        "states": [{"name": "idle", "clip": "bob"}, {"name": "open", "speed": 2}],
        "default": "idle",
        "transitions": [{"from": "idle", "to": "open", "when": [["open"], ["n", "!=", 0]], "exitTime": 0.5}]
    })");
    ASSERT_EQ(c->states.size(), 2u);
    // Three tracks go in and two are counted here, so not every kind of track is stored as floats.
    EXPECT_EQ(c->states[0].clip->floats.size(), 2u);
    EXPECT_EQ(c->states[0].clip->events[0].name, "top");
    // This state has no clip, which is allowed; only naming a clip that does not exist is an
    // error.
    EXPECT_EQ(c->states[1].speed, 2);
    ASSERT_EQ(c->transitions.size(), 1u);
    EXPECT_EQ(c->transitions[0].conditions.size(), 2u);
    EXPECT_EQ(*c->transitions[0].exitTime, 0.5f);

    // In order: no states, an unknown clip, a transition to an unknown state, a condition on an
    // undeclared parameter, and text that is not complete JSON. Each must arrive as the same
    // exception type.
    for (const char* bad : {R"({"states": []})", R"({"states": [{"name": "a", "clip": "none"}]})",
                            R"({"states": [{"name": "a"}], "transitions": [{"to": "b"}]})",
                            R"({"states": [{"name": "a"}], "transitions": [{"to": "a", "when": [["p"]]}]})", "{"})
        EXPECT_THROW(AnimatorController::FromJson(bad), std::runtime_error) << bad;
}

TEST(Curve, BezierEasesAndSteppedHolds) {
    // A key's shape rules the stretch from that key to the next: the ease covers 0 to 1, and the
    // stepped key holds 10 until 2.
    std::vector<Key<float>> keys = {
        {0, 0, CurveShape::Bezier(0.5f, 0, 0.5f, 1)}, {1, 10, CurveShape::Stepped()}, {2, 20}};
    EXPECT_NEAR(Sample(keys, 0.5f), 5, 1e-3);  // symmetric ease: half way at half time
    EXPECT_LT(Sample(keys, 0.2f), 2);          // slow start
    EXPECT_GT(Sample(keys, 0.8f), 8);
    EXPECT_EQ(Sample(keys, 1.9f), 10);
    // Times outside the keys give the nearest end value, with no extrapolation.
    EXPECT_EQ(Sample(keys, 2.5f), 20);
    EXPECT_EQ(Sample(keys, -1.0f), 0);
}

}  // namespace
}  // namespace engine

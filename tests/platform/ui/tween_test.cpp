/*
 * Checks the easing curves and then tweens run by the frame clock. The tween tests change the
 * global time scale to tell real-time tweens from game-time ones, and set it back to 1 before they
 * end, because the fixture does not reset it.
 */
#include <gtest/gtest.h>

#include "platform/ui/ease.h"
#include "platform/ui/tween.h"
#include "ui_fixture.h"

namespace engine {
namespace {

TEST(Ease, CurvesStartAtZeroEndAtOneAndEaseOutCubicIsPenners) {
    for (Ease e : {Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::EaseInOut, Ease::EaseInCubic, Ease::EaseOutCubic,
                   Ease::EaseInOutCubic, Ease::EaseOutBack}) {
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6f);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6f);
    }
    // 1 - (1 - 0.5)^3 = 0.875.
    EXPECT_FLOAT_EQ(Evaluate(Ease::EaseOutCubic, 0.5f), 0.875f);
    EXPECT_GT(Evaluate(Ease::EaseOutBack, 0.8f), 1) << "back overshoots";
}

using TweenTest = testing::UiFixture;

TEST_F(TweenTest, RunsOnRealTimeWhilePausedWaitsForItsDelayAndFinishesOnce) {
    Time::timeScale = 0;
    Widget* w = Add(nullptr, "W", {0, 0}, {10, 10});
    TweenAlpha* fade = TweenAlphaTo(w->GetObject(), 0.5f, 0);
    fade->delay = 0.25f;
    fade->ResetToBeginning();
    int finished = 0;
    fade->onFinished.Add([&] { ++finished; });
    Frame(0.25);
    EXPECT_FLOAT_EQ(w->alpha, 1) << "still in its delay";
    Frame(0.25);
    EXPECT_NEAR(w->alpha, 0.5f, 1e-4f);
    // The fade has run 0.25 of its 0.5 seconds, so 0.3 more carries it past the end; the value
    // must stop at exactly 0.
    Frame(0.3);
    EXPECT_FLOAT_EQ(w->alpha, 0);
    EXPECT_FALSE(fade->Enabled());
    Frames(3);
    EXPECT_EQ(finished, 1);

    fade->PlayReverse();
    Frame(0.25);
    EXPECT_NEAR(w->alpha, 0.0f, 1e-4f) << "each play waits its delay";
    Frame(0.5);
    EXPECT_FLOAT_EQ(w->alpha, 1);
    // The handler stays attached, so the reverse play reports its own finish.
    EXPECT_EQ(finished, 2);
    Time::timeScale = 1;
}

TEST_F(TweenTest, GameTimeTweensStopWithTheClockAndPingPongTurnsAround) {
    Object* o = Object::Create("O", Under());
    auto* move = o->AddComponent<TweenPosition>();
    move->to = {100, 0, 0};
    move->duration = 1;
    move->ignoreTimeScale = false;
    move->style = Tween::Style::PingPong;
    Time::timeScale = 0;
    Frame(0.5);
    EXPECT_FLOAT_EQ(o->localPosition.x, 0);
    Time::timeScale = 1;
    Frame(0.25);
    Frame(1.0 / 3);  // a long frame is cut to a third of a second
    // 0.25 + 0.3333 = 0.5833 of the one-second run to x = 100.
    EXPECT_NEAR(o->localPosition.x, 58.33f, 0.01f);
    Frame(0.3);
    Frame(0.3);
    // Two more frames bring the time to 1.183 seconds, past the turn at 1, so the tween is on its
    // way back and still running.
    EXPECT_FALSE(move->Forward());
    EXPECT_LT(o->localPosition.x, 100);
    EXPECT_TRUE(move->Enabled());
}

}  // namespace
}  // namespace engine

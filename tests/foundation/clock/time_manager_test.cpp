/*
 * Steps a TimeManager through a world with a hand-driven clock and checks the time scale, the
 * pause reasons and the periodic actions. A scale set by the game is remembered while a reason or
 * a freeze holds the engine's scale at zero, and the ticks follow scaled time.
 */
#include "foundation/clock/time_manager.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/core/world.h"

namespace {

struct TimeManagerTest : ::testing::Test {
    // Members are made in this order: the world needs the clock, and the object needs the world.
    engine::ManualClock clock{0};
    engine::World world{clock};
    TimeManager* tm = engine::Object::Create("Time")->AddComponent<TimeManager>();
    void Run(double seconds) {
        // Adding 0.5 rounds to whole frames: 10.05 s gives 503 frames, or 10.06 s, just past the
        // tenth tick.
        for (int i = 0; i < int(seconds * 50 + 0.5); ++i)
            world.Frame(0.02);
    }
};

TEST_F(TimeManagerTest, PauseReasonsHoldTheScaleAtZeroAndRestoreTheLastNonZero) {
    tm->AddTimeFlag(TimeFlag::BossAlarm);
    tm->SetTimeScale(2);
    EXPECT_EQ(engine::Time::timeScale, 0);
    tm->RemoveTimeFlag(TimeFlag::BossAlarm);
    EXPECT_EQ(engine::Time::timeScale, 2);

    tm->AddTimeFlag(TimeFlag::Advertising);
    tm->AddTimeFlag(TimeFlag::Macro);
    tm->RemoveTimeFlag(TimeFlag::Macro);
    EXPECT_EQ(engine::Time::timeScale, 0);
    tm->RemoveTimeFlag(TimeFlag::Advertising);
    EXPECT_EQ(engine::Time::timeScale, 2);

    tm->SetTimeScale(0);
    EXPECT_EQ(engine::Time::timeScale, 0);
    tm->AddTimeFlag(TimeFlag::Tutorial);
    tm->RemoveTimeFlag(TimeFlag::Tutorial);
    // The zero set above was not kept as the value to restore, so 2 comes back.
    EXPECT_EQ(engine::Time::timeScale, 2);
}

TEST_F(TimeManagerTest, AfterAFreezeNothingRestartsTheClock) {
    tm->AddTimeFlag(TimeFlag::Macro);
    tm->Freeze();
    tm->RemoveTimeFlag(TimeFlag::Macro);
    tm->SetTimeScale(1);
    EXPECT_EQ(engine::Time::timeScale, 0);
}

TEST_F(TimeManagerTest, TicksOncePerScaledSecondAndTheShortestPeriodWins) {
    int seconds = 0, slow = 0, fast = 0;
    tm->onSecond.Add([&] { ++seconds; });
    tm->AddTimeAction(SkillEffectType::AUTO_RUBY_MADE, 10, [&] { ++slow; });
    // The shorter period replaces the first action for this effect type, so it fires at 5 and 10 s
    // and the slow ones never do.
    tm->AddTimeAction(SkillEffectType::AUTO_RUBY_MADE, 5, [&] { ++fast; });
    tm->AddTimeAction(SkillEffectType::AUTO_RUBY_MADE, 10, [&] { ++slow; });  // longer: ignored
    Run(10.05);
    EXPECT_EQ(seconds, 10);
    EXPECT_EQ(fast, 2);
    EXPECT_EQ(slow, 0);
    tm->SetTimeScale(0);
    Run(5);
    EXPECT_EQ(seconds, 10);
    EXPECT_EQ(fast, 2);
}

}  // namespace

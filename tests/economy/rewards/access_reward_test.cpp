/*
 * Checks the reward for time spent away from the game: how it is chosen, held and paid. LoadData
 * compares the stored LastAccessTime with the clock and picks a table step by minutes away and
 * highest stage. An offer stays pending until OnGiveReward pays it, and while it is pending
 * SaveData leaves the stored time alone. The tests play the absence by storing a time and shifting
 * the clock.
 */
#include "economy/rewards/access_reward.h"

#include "economy/achieve/achieve.h"
#include "economy/economy_fixture.h"
#include "platform/core/date_time.h"

namespace {

struct TimeAway : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        // A shift sets the date here only because the clock starts at 0; later moves must subtract
        // the current time.
        clock.ShiftWallClock(engine::DateTime(2026, 6, 1, 12, 0).LocalSeconds());
        // The inventory is not loaded in these tests, so the balances to be paid into are created
        // by hand, starting at zero.
        for (MoneyType t : {MoneyType::Gold, MoneyType::Ruby})
            DataManager::inven.money.emplace(t, Money(t));
    }
    AccessReward& away() { return DataManager::access_reward; }
    void Leave(int minutes) { clock.ShiftWallClock(int64_t(minutes) * 60); }
};

TEST_F(TimeAway, AFirstStartPaysNothingAndStoresTheMoment) {
    away().LoadData();
    EXPECT_TRUE(away().access_reward_received);
    away().SaveData();
    EXPECT_EQ(DataManager::LOADDATA("LastAccessTime", ""), "2026-06-01 12:00:00");
}

TEST_F(TimeAway, TheLongestStepReachedAtTheStageIsOfferedOnce) {
    struct Case {
        int minutes;
        int stage;
        MoneyType type;
        int64_t value;
    } cases[] = {{130, 40, MoneyType::Gold, 300},
                 {70, 40, MoneyType::Gold, 100},
                 {70, 60, MoneyType::Ruby, 5},
                 {59, 60, MoneyType::None, 0},
                 {-600, 60, MoneyType::None, 0}};  // the clock set back pays nothing
    for (auto c : cases) {
        DataManager::achieve.highStage = c.stage;
        // Stored afresh for each case, since the earlier cases have moved the clock.
        DataManager::SAVEDATA("LastAccessTime", engine::DateTime::Now(clock).ToString());
        Leave(c.minutes);
        // Loading must also clear the offer of the case before, or the last two would still show
        // rubies.
        away().LoadData();
        EXPECT_EQ(away().reward_type, c.type) << c.minutes;
        EXPECT_EQ(away().reward_value, c.value) << c.minutes;
        EXPECT_EQ(away().access_reward_received, c.type == MoneyType::None);
    }
}

TEST_F(TimeAway, TimeAwayAcrossMidnightCountsWhole) {
    clock.ShiftWallClock(engine::DateTime(2026, 6, 1, 23, 30).LocalSeconds() - clock.LocalSeconds());
    DataManager::achieve.highStage = 40;
    DataManager::SAVEDATA("LastAccessTime", engine::DateTime::Now(clock).ToString());
    // From 23:30 this leads to 01:40 on the next day.
    Leave(130);
    away().LoadData();
    EXPECT_EQ(away().reward_type, MoneyType::Gold);
    EXPECT_EQ(away().reward_value, 300);
}

TEST_F(TimeAway, APendingRewardSurvivesPausesAndIsPaidOnce) {
    DataManager::achieve.highStage = 10;
    DataManager::SAVEDATA("LastAccessTime", "2026-06-01 12:00:00");
    Leave(125);
    away().LoadData();
    ASSERT_FALSE(away().access_reward_received);
    // Storing the current time here would lose the 125 minutes already earned.
    away().SaveData();  // the game goes to the background
    EXPECT_EQ(DataManager::LOADDATA("LastAccessTime", ""), "2026-06-01 12:00:00");
    Leave(5);
    away().ReloadReward();
    EXPECT_EQ(away().reward_value, 300);
    // The argument multiplies the reward: 300 × 2. Paying also stores the current time, 14:10,
    // from which the next absence counts.
    EXPECT_EQ(away().OnGiveReward(2), 600);
    EXPECT_EQ(away().OnGiveReward(2), 0);
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), 600);
    EXPECT_EQ(DataManager::LOADDATA("LastAccessTime", ""), "2026-06-01 14:10:00");
}

TEST_F(TimeAway, PausingBeforeTheGameHasLoadedStoresNothing) {
    DataManager::SAVEDATA("Achieve", "kept");
    // Saving now would put empty defaults over the progress in the store.
    DataManager::OnApplicationPause(true);
    DataManager::OnApplicationQuit();
    EXPECT_EQ(DataManager::LOADDATA("Achieve", ""), "kept");
    EXPECT_EQ(DataManager::LOADDATA("LastAccessTime", ""), "");
}

}  // namespace

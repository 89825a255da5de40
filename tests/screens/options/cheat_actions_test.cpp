/*
 * Tests the cheat actions by calling them and reading back the global state they change: game
 * speed, missions, best stage, switches and wallet. The fixture gives the wallet an entry for each
 * currency first, so that rewards and gifts have a balance to land in. The labels are read after
 * the actions, because their text follows the current state.
 */
#include "screens/options/cheat_actions.h"

#include "economy/achieve/achieve.h"
#include "economy/economy_fixture.h"
#include "foundation/clock/time_manager.h"
#include "platform/core/time.h"

namespace {

struct Cheats : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        // Currencies are numbered from 1, so the loop starts there and includes kMoneyTypeCount
        // itself.
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));
    }
    AchieveData& Mission(int id, bool active, bool done, bool repeat) {
        AchieveData& row = DataManager::achieve.achieveList.list.emplace_back();
        row.id = id;
        row.type = AchieveType::Mission;
        row.isActive = active;
        row.isDone = done;
        row.isRepeat = repeat;
        row.recodeValue = 10;
        row.rewardType = MoneyType::Ruby;
        // The reward equals the id, so the ruby balance tells which mission was paid: 3 rubies can
        // only come from mission 3.
        row.rewardValue = id;
        return row;
    }
    int64_t Rubies() { return DataManager::inven.GetMoney(MoneyType::Ruby).Get().ToInt64Saturated(); }
};

TEST_F(Cheats, TheGameSpeedStepsThroughItsCycleAndLeavesAnyOtherSpeedAlone) {
    auto* clock = engine::Object::Create("TimeManager")->AddComponent<TimeManager>();
    // The cycle runs 1, 2, 4, 8 and back to 1. The speeds 3 and 0.5 are not part of it and stay as
    // they are.
    const std::pair<float, float> cases[] = {{1, 2}, {2, 4}, {4, 8}, {8, 1}, {3, 3}, {0.5f, 0.5f}};
    for (auto [from, to] : cases) {
        clock->SetTimeScale(from);
        cheat::CheatSpeed();
        EXPECT_EQ(engine::Time::timeScale, to) << from;
    }
    clock->SetTimeScale(1);
    // The flag brings the running scale to 0, which is outside the cycle, so the cheat cannot lift
    // a pause. Removing the flag brings back the 1 set before.
    clock->AddTimeFlag(TimeFlag::Macro);  // paused
    cheat::CheatSpeed();
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(cheat::SpeedLabel(), "게임속도 x0");
    clock->RemoveTimeFlag(TimeFlag::Macro);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(Cheats, AFinishedMissionIsTheFirstActiveOneThatCanStillBeClaimed) {
    Mission(1, false, false, false);  // not active yet
    Mission(2, true, true, false);    // claimed for good
    Mission(3, true, false, false);
    // The rows were added straight to the list, so the index is rebuilt before they are looked up
    // by id.
    DataManager::achieve.Reindex();
    EXPECT_TRUE(cheat::CheatAchieve());
    EXPECT_EQ(Rubies(), 3);
    EXPECT_TRUE(DataManager::achieve.Find(3)->isDone);
    EXPECT_FALSE(DataManager::achieve.Find(1)->isDone);
    // With none left to claim it does nothing.
    EXPECT_FALSE(cheat::CheatAchieve());
    EXPECT_EQ(Rubies(), 3);
}

TEST_F(Cheats, TheBestStageMovesUpOnlyWhenBelowTheMark) {
    DataManager::achieve.highStage = 40;
    EXPECT_TRUE(cheat::CheatStage());
    // The stage is raised to the mark, not by it: 40 becomes kStageJump, not kStageJump + 40.
    EXPECT_EQ(DataManager::achieve.highStage, cheat::kStageJump);
    DataManager::achieve.highStage = cheat::kStageJump + 5;
    EXPECT_FALSE(cheat::CheatStage());
    EXPECT_EQ(DataManager::achieve.highStage, cheat::kStageJump + 5);
}

TEST_F(Cheats, TheSwitchesFlipAndTheirLabelsSaySo) {
    cheat::CheatExp();
    EXPECT_EQ(cheat::ExpLabel(), "강화 경험치 x1000000");
    cheat::CheatExp();
    EXPECT_EQ(cheat::ExpLabel(), "강화 경험치 x1");
    cheat::CheatMoneyInf();
    cheat::CheatInv();
    EXPECT_EQ(cheat::MoneyInfLabel(), "재화 무한 ON");
    EXPECT_EQ(cheat::InvLabel(), "무적 ON");
    // Flipping two switches must leave the third one alone.
    EXPECT_EQ(cheat::BuyCondLabel(), "구매조건 해제 OFF");
    cheat::CheatMoney(MoneyType::Medal);
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Medal).Get(), cheat::kMoneyGift);
}

}  // namespace

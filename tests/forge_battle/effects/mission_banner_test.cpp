/*
 * Drives the mission banner by editing achievement rows in place and asking the screen manager to
 * refresh. The banner remembers a pointer to the row it shows, so the checks compare addresses as
 * well as the text.
 */
#include <gtest/gtest.h>

#include "economy/achieve/achieve.h"
#include "forge_battle/effects/battle_fixture.h"
#include "platform/ui/label.h"

namespace {

struct MissionTest : battle_test::BattleTest {
    engine::Label* label = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        label = ui->missionLabel.TryGet();
        ASSERT_NE(label, nullptr);
        // Loaded achievements are dropped, so the three rows below are the whole choice and their
        // order decides which comes next.
        auto& list = DataManager::achieve.achieveList.list;
        list.clear();
        for (int id : {1, 2, 3}) {
            AchieveData row;
            row.id = id;
            row.isActive = true;
            row.recodeValue = 10;
            list.push_back(row);
        }
    }
    // The reference points into the list itself. Adding rows after the banner has picked one could
    // move them and leave its pointer stale.
    AchieveData& Row(int i) { return DataManager::achieve.achieveList.list[size_t(i)]; }
};

TEST_F(MissionTest, TheBannerKeepsItsMissionUntilItIsDoneThenShowsTheNext) {
    ui->UpdateMission();
    EXPECT_EQ(ui->lastAchieveData, &Row(0));
    EXPECT_NE(label->GetText().find("(0/10)"), std::string::npos);

    Row(1).currentValue = 3;  // progress elsewhere does not move the banner
    // Reaching the target is not the same as being done: the banner stays on this row until isDone
    // is set.
    Row(0).currentValue = 10;
    ui->UpdateMission();
    EXPECT_EQ(ui->lastAchieveData, &Row(0));
    EXPECT_EQ(label->GetText().find("/10"), std::string::npos);  // reached: it says so instead of counting

    Row(0).isDone = true;
    ui->UpdateMission();
    EXPECT_EQ(ui->lastAchieveData, &Row(1));
    EXPECT_NE(label->GetText().find("(3/10)"), std::string::npos);

    // With no row left to show, the pointer is cleared and the label's parent is hidden, not just
    // the text.
    Row(1).isDone = Row(2).isDone = true;
    ui->UpdateMission();
    EXPECT_EQ(ui->lastAchieveData, nullptr);
    EXPECT_FALSE(label->GetObject().Parent()->ActiveSelf());
}

}  // namespace

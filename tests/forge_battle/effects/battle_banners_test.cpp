/*
 * Checks how long the battle's passing displays live, on the shared battle scene with its
 * hand-driven clock. The marks and the stage banner are shown through the screen manager, then
 * frames are stepped to just before and just after the moment they should go. The health bar test
 * follows one pooled bar from being taken to being returned.
 */
#include <gtest/gtest.h>

#include <functional>

#include "economy/stages/dungeon_data.h"
#include "forge_battle/effects/battle_fixture.h"
#include "forge_battle/effects/hp.h"
#include "forge_battle/field/dungeon.h"
#include "platform/core/time.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

namespace {

using battle_test::BattleTest;

TEST_F(BattleTest, TheClearAndGameOverMarksShowForTwoSecondsOfGameTime) {
    struct Case {
        const char* name;
        std::function<void()> show;
    };
    for (const Case& c : {Case{"Panel_CLEAR", [&] { ui->ShowClearPopup(); }},
                          Case{"Panel_GAMEOVER", [&] { ui->ShowGameOverPopup(); }}}) {
        engine::Time::timeScale = 2;  // game time runs twice as fast: one second on the clock
        c.show();
        engine::Object* mark = uiRoot->FindChild(c.name);
        ASSERT_NE(mark, nullptr) << c.name;
        EXPECT_TRUE(mark->ActiveInHierarchy());
        // The reference turns false once the object is destroyed, so it can be tested after the
        // mark is gone, when the raw pointer no longer can.
        engine::Ref<engine::Object> shown = mark->GetRef();
        // 55 frames at double speed are 1.83 seconds of game time, just short of two; the ten more
        // below make 2.17.
        Frames(55);
        EXPECT_TRUE(shown) << c.name;
        Frames(10);
        EXPECT_FALSE(shown) << c.name;
        engine::Time::timeScale = 1;
    }
}

TEST_F(BattleTest, TheStageBannerNamesPortalAndFloorThenGoesAway) {
    DungeonData field;
    field.id = Dungeon::kFieldDungeonId;
    field.type = DungeonType::Infinite;
    field.portalStage = 3;
    DataManager::dungeon.dungeons.list = {field};
    // Floors are counted from 0 in the call and from 1 on the label, so 4 is shown as 5.
    ui->ShowStageSheet(4);
    EXPECT_EQ(ui->stageLabel->GetText(), "3-5");
    engine::Object* sheet = ui->stageSheet.TryGet();
    EXPECT_TRUE(sheet->ActiveInHierarchy());
    Frames(2 * 60);
    EXPECT_TRUE(sheet->ActiveSelf());  // held for two seconds, then it closes in two half-second steps
    // 61 frames cover the two half-second steps with one frame to spare. The sheet is switched
    // off, not destroyed, so the raw pointer stays good.
    Frames(61);
    EXPECT_FALSE(sheet->ActiveSelf());
}

TEST_F(BattleTest, AnHpBarFollowsItsTargetUntilItGoesBackToItsPool) {
    Pool& bars = PoolOf(PoolManager::Kind::HP);
    // Counted before the bar is taken, so the same number afterwards proves that the bar came
    // back.
    const int free = bars.FreeCount();
    engine::Object* target = engine::Object::Create("Monster");
    target->localPosition = {0.2f, 0.1f, 0};
    Hp* hp = ui->CreateHpSlider(target, 0.25f);
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->GetObject().Parent(), ui->sideViewField.TryGet());
    EXPECT_FLOAT_EQ(hp->silder->Value(), 0.25f);
    target->localPosition = {-0.4f, 0.3f, 0};
    Frames(1);
    // It keeps its place under the target, however the target moves.
    const glm::vec3 under = hp->GetObject().WorldPosition() - target->WorldPosition();
    EXPECT_NEAR(under.x, 0, 1e-5);
    EXPECT_LT(under.y, 0);
    hp->SetValue(0.5f);
    EXPECT_FLOAT_EQ(hp->silder->Value(), 0.5f);
    hp->Remove();
    EXPECT_EQ(bars.FreeCount(), free);
    hp->SetValue(1);  // a bar with no target no longer moves
    EXPECT_FLOAT_EQ(hp->silder->Value(), 0.5f);
}

}  // namespace

#pragma once
// The side view built as the game builds it, over a handful of rows set straight into the containers: one field
// stage range with one plain monster per block, its reward row, and a hero whose stats the test chooses.

#include <gtest/gtest.h>

#include "economy/achieve/achieve.h"
#include "economy/creatures/npc.h"
#include "economy/rewards/reward.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/effects/battle_fixture.h"
#include "forge_battle/side_view/side_character.h"
#include "forge_battle/side_view/side_enemy.h"
#include "forge_battle/side_view/side_view_layout.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/startup/game_layers.h"

namespace side_view_test {

inline constexpr int kMonster = 200;
inline constexpr int kRewardId = 1;

struct SideViewTest : battle_test::BattleTest {
    SideViewManager* side = nullptr;
    SideCharacter* hero = nullptr;

    void SetUp() override {
        RegisterSideViewTemplates();
        BattleTest::SetUp();
        DefineGameLayers();
        Global::T_Side_ViewStage_Wave_Distance = 0.6f;
        Global::T_Lucky_Box_Appearance_Percentage = 0;

        ObjectData& h = DataManager::character.objectData;
        h.id = 1;
        h.hp = 1000;
        h.atk = 50;
        h.attackSpeed = 100;
        h.moveSpeed = 100;
        DataManager::character.currentHp = h.hp;
        DataManager::character.currentStage = 1;

        ObjectData monster;
        monster.id = kMonster;
        monster.type = 1;
        monster.hp = 10;
        monster.atk = 1;
        monster.attackSpeed = 100;
        monster.attackRangeWidth = monster.attackRangeHeight = 100;
        DataManager::npc.dic[kMonster] = monster;

        StageData row;
        row.id = 1;
        row.field_start_num = 1;
        row.field_end_num = 1000;
        row.battle_area_count = 2;
        row.monster_quantity_min = row.monster_quantity_max = 1;
        row.normal_monsters = {kMonster};
        row.reward_id = kRewardId;
        DataManager::stage.fieldStages = {row};

        RewardData reward;
        reward.id = kRewardId;
        reward.fixed_gold = 100;
        DataManager::reward.dataList = {reward};

        engine::Object* townObject = engine::Object::Create("Town");
        town = townObject->AddComponent<TownManager>();
        side = BuildSideView(uiRoot, *town);
        hero = side->character.TryGet();
    }

    /// Lets the battle run until `done` holds, for at most `seconds` of game time.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    std::vector<SideEnemy*> Enemies() const {
        std::vector<SideEnemy*> out;
        for (auto& ref : side->enemyList)
            if (auto* e = ref.TryGet()) out.push_back(e);
        return out;
    }

    TownManager* town = nullptr;
};

}  // namespace side_view_test

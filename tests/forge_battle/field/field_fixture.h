#pragma once
// The field dungeon built as the game builds it, over a few rows set straight into the containers: a slime field
// with a normal and a boss group at level 1 (boss every fifth floor), one slime and one boss slime, the pickups'
// table with gold certain, and a spirit whose stats the test chooses.

#include <gtest/gtest.h>

#include "economy/creatures/npc.h"
#include "economy/rewards/reward.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/effects/battle_fixture.h"
#include "forge_battle/field/dungeon.h"
#include "forge_battle/field/field_layout.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/hero.h"
#include "forge_battle/field/stage.h"
#include "foundation/startup/game_layers.h"

namespace field_test {

inline constexpr int kSlime = 300, kKing = 309;
inline constexpr int kNormalGroup = 10, kBossGroup = 11;
inline constexpr int kRewardId = 7;
inline constexpr int kGoldPerPickup = 1;

struct FieldTest : battle_test::BattleTest {
    GameManager* game = nullptr;

    void SetUp() override {
        GameSceneManager::ResetStatics();
        RegisterFieldTemplates();
        BattleTest::SetUp();
        DefineGameLayers();
        // The pickups: gold every time, worth one coin each whatever the floor.
        std::vector<std::vector<std::string>> drops;
        for (int kind = 0; kind < 5; ++kind)
            drops.push_back(economy_test::Row(8, {{0, std::to_string(kind)}, {4, kind == 0 ? "100" : "0"}}));
        WriteTable("Object", drops);

        Character& spirit = DataManager::spirit;
        spirit.objectData.id = 3;
        spirit.objectData.hp = 100;
        spirit.objectData.atk = 1000;
        spirit.objectData.attackSpeed = 100;
        spirit.objectData.moveSpeed = 100;
        spirit.objectData.attackRangeHeight = spirit.objectData.attackRangeWidth = 100;
        spirit.currentHp = spirit.objectData.hp;

        DataManager::npc.dic[kSlime] = Monster(kSlime, 1, 50);
        DataManager::npc.dic[kKing] = Monster(kKing, 2, 400);
        DataManager::stage.dungeonStages = {Floors(kNormalGroup, 1, 4, kSlime), Floors(kBossGroup, 5, 5, kKing)};
        RewardData reward;
        reward.id = kRewardId;
        reward.fixed_gold = 10;
        DataManager::reward.dataList = {reward};

        DungeonData field;
        field.id = Dungeon::kFieldDungeonId;
        field.type = DungeonType::Finite;
        field.normal_stage_group_id = kNormalGroup;
        field.boss_stage_group_id = kBossGroup;
        field.boss_stage_frequency = 5;
        field.portalStage = 1;
        DataManager::dungeon.dungeons.list = {field};

        game = BuildFieldDungeon(uiRoot);
    }

    static ObjectData Monster(int id, int type, int64_t hp) {
        ObjectData m;
        m.id = id;
        m.type = type;
        m.hp = hp;
        m.atk = 1;
        m.attackSpeed = 100;
        m.moveSpeed = 100;
        m.attackRangeWidth = m.attackRangeHeight = 50;
        m.imageName = "slime_1";
        return m;
    }
    static StageData Floors(int group, int first, int last, int monster) {
        StageData row;
        row.id = group;
        row.type_area = StageArea::Dungeon;
        row.group = group;
        row.sub_group = 1;
        row.field_start_num = first;
        row.field_end_num = last;
        row.monster_quantity_min = row.monster_quantity_max = 3;
        row.normal_monsters = {monster};
        row.reward_id = kRewardId;
        return row;
    }

    /// Enters the field on a floor (counted from 0) and lets the run set it up.
    void Enter(int floor = 0) {
        DataManager::spirit.currentStage = floor;
        DataManager::spirit.isClear = false;
        GameSceneManager::ChangeScene(GameSceneManager::Scene::GAME);
        Frames(2);
    }
    Stage& Floor() { return *Stage::Current(); }
    Hero& Spirit() { return *GameManager::FieldHero(); }
    /// The live monsters of the floor.
    std::vector<BaseCreature*> Monsters() {
        std::vector<BaseCreature*> out;
        for (auto& ref : Floor().checkList)
            if (auto* m = ref.TryGet(); m && m->isAlive) out.push_back(m);
        return out;
    }
};

}  // namespace field_test

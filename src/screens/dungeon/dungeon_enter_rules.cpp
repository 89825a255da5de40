/*
 * Answers the enter popup's questions about prices, floors, rewards and bag room from the data
 * tables and the player's inventory, and keeps no state of its own. A dungeon's floors come either
 * from stage_group_id, whose rows each cover a range of floors, or from the normal and boss
 * groups, whose rows stand for a single floor each. A group id of 0 means the dungeon does not use
 * that group, and the floor functions branch on this.
 */
#include "screens/dungeon/dungeon_enter_rules.h"

#include <algorithm>

#include "economy/inventory/inven.h"
#include "economy/rewards/reward.h"
#include "economy/runes/rune.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"

namespace dungeon_enter {

namespace {

constexpr const char* kTable = "Dungeon_Reinforce";
// Both prices of a level share one table row, so PriceAt serves either by switching the column
// pair.
constexpr int kDungeonTypeColumn = 2, kDungeonCostColumn = 4;
constexpr int kPortalTypeColumn = 5, kPortalCostColumn = 7;

// The clamp keeps the lookup on existing rows: level 73 reads row 50 and level -1 reads row 0.
Price PriceAt(int32_t level, int typeColumn, int costColumn) {
    const int row = std::clamp(level, 0, kTopPriceRow);
    return {MoneyType(DataXls::Table_Int(kTable, typeColumn, row)), DataXls::Table_Int(kTable, costColumn, row)};
}

}  // namespace

Price DungeonLevelPrice(int32_t level) {
    return PriceAt(level, kDungeonTypeColumn, kDungeonCostColumn);
}

Price PortalLevelPrice(int32_t level) {
    return PriceAt(level, kPortalTypeColumn, kPortalCostColumn);
}

// A currency missing from the wallet counts as an amount of zero, so only a price of zero or less
// passes.
bool Affordable(const Price& price) {
    if (!DataManager::inven.money.contains(price.type)) return price.cost <= 0;
    return DataManager::inven.GetMoney(price.type).Get() >= engine::BigInt(price.cost);
}

// The level tested is the one before the raise, hence the strict comparison. With an allowance of
// 5, dungeon level 10 and best floor 7, portal level 11 may still be raised and 12 may not.
bool PortalWithinReach(int32_t levelPortal, int32_t levelDungeon, int32_t highStage) {
    const int32_t allowance = Global::T_Portal_Max_Reinforce;
    return levelPortal < levelDungeon + allowance && levelPortal < highStage + allowance;
}

bool IsFieldDungeon(const DungeonData& dungeon) {
    return dungeon.normal_stage_group_id != 0 || dungeon.boss_stage_group_id != 0;
}

int32_t PickerLimit(const DungeonData& dungeon) {
    if (dungeon.stage_group_id != 0) return dungeon.highStage;
    int32_t top = 0;
    for (int32_t group : {dungeon.normal_stage_group_id, dungeon.boss_stage_group_id})
        for (const StageData* row : DataManager::stage.GetDungeonListData(group))
            top = std::max(top, row->sub_group);
    // One floor past the best is offered, but none beyond the table: a best of 7 with 10 floors
    // gives 8, a best of 10 gives 10. With no rows the limit is 0.
    return std::min(dungeon.highStage + 1, top);
}

// The first matching row in table order wins. The result points into dungeonStages, so the caller
// does not own it.
const StageData* FloorRow(const DungeonData& dungeon, int32_t floor) {
    for (const StageData& row : DataManager::stage.dungeonStages) {
        const bool ranged = dungeon.stage_group_id != 0 && row.group == dungeon.stage_group_id &&
                            row.field_start_num <= floor && floor <= row.field_end_num;
        // An unused group id is 0, so without the test for a non-zero group a row of group 0 would
        // match it.
        const bool level = (row.group == dungeon.normal_stage_group_id || row.group == dungeon.boss_stage_group_id) &&
                           row.group != 0 && row.sub_group == floor;
        if (ranged || level) return &row;
    }
    return nullptr;
}

MoneyType RewardType(const DungeonData& dungeon) {
    int32_t group = dungeon.stage_group_id;
    if (group == 0) group = dungeon.normal_stage_group_id;
    if (group == 0) group = dungeon.boss_stage_group_id;
    auto rows = DataManager::stage.GetDungeonListData(group);
    if (rows.empty()) return MoneyType::Gold;
    // Only the first row's reward is looked at, and the order of the tests decides when it pays
    // several currencies: with both a medal and a ruby amount the answer is Medal.
    const RewardData& r = DataManager::reward.FindReward(rows.front()->reward_id);
    if (r.fixed_crystal != 0) return MoneyType::Crystal;
    if (r.fixed_divine != 0) return MoneyType::Divine;
    if (r.fixed_jelly != 0) return MoneyType::Jelly;
    if (r.fixed_medal != 0) return MoneyType::Medal;
    if (r.damage_ruby != 0 || r.fixed_ruby != 0) return MoneyType::Ruby;
    return MoneyType::Gold;
}

bool HasFloors(const DungeonData& dungeon) {
    if (dungeon.stage_group_id != 0) return !DataManager::stage.GetDungeonListData(dungeon.stage_group_id).empty();
    return !DataManager::stage.GetDungeonListData(dungeon.normal_stage_group_id).empty() ||
           !DataManager::stage.GetDungeonListData(dungeon.boss_stage_group_id).empty();
}

// A rune without base data counts among the others. triangleFull is written on every call, and
// when both shapes are full it is true.
bool RuneBagFull(bool& triangleFull) {
    int triangles = 0, others = 0;
    for (const RuneData& rune : DataManager::inven.runeList.list) {
        const BaseRune* base = rune.get_baseData();
        if (base && base->category == ItemCategory::RuneTriangle)
            ++triangles;
        else
            ++others;
    }
    triangleFull = triangles >= Global::T_Max_Have_Rune_Triangle;
    return triangleFull || others >= Global::T_Max_Have_Rune_Square;
}

}  // namespace dungeon_enter

/*
 * Parses stage rows, splits them into a field list and a dungeon list, and finds them by id, group
 * or stage number. The lookups return pointers into those two vectors, so a pointer kept across
 * another TStage::LoadData is left dangling.
 */
#include "economy/stages/stage_data.h"

#include "economy/tables/table_cells.h"
#include "foundation/data/data_xls.h"
#include "platform/core/numbers.h"

void StageData::LoadData(const CsvRow& c) {
    using namespace table_cells;
    id = LenientInt(c, 0);
    type_area = StageArea(Int(c, 1));
    group = LenientInt(c, 2);
    sub_group = LenientInt(c, 3);
    group_name = Text(c, 4);
    type = Text(c, 6);
    field_start_num = LenientInt(c, 7);
    field_end_num = LenientInt(c, 8);
    increase_level = LenientInt(c, 13);
    increase_level_frequency = LenientInt(c, 14);
    increase_hp_per = LenientInt64(c, 15);
    increase_atk_per = LenientInt64(c, 16);
    increase_cri_def_per = LenientInt(c, 17);
    increase_boss_hp_per = LenientInt64(c, 18);
    increase_boss_atk_per = LenientInt64(c, 19);
    increase_frequency = LenientInt(c, 20);
    increase_range = LenientInt(c, 21);
    monster_quantity_min = LenientInt(c, 22);
    monster_quantity_max = LenientInt(c, 23);
    bossOverProbability = LenientFloat(c, 24);
    // Cleared first because the loop appends. Zero cells are skipped, so the list can be shorter
    // than the ten columns.
    normal_monsters.clear();
    for (int col = 25; col <= 34; ++col)
        if (int32_t m = LenientInt(c, col)) normal_monsters.push_back(m);
    final_monster = LenientInt(c, 35);
    reward_id = LenientInt(c, 36);
    reward_frequency = LenientInt(c, 37);
    stage_image = Text(c, 38);
    stage_bgm = Text(c, 39);
    // Percent to fraction: a cell of 15 becomes 0.15.
    random_object_rate = Float(c, 40) * 0.01f;
    lucky_box_rate = Float(c, 41) * 0.01f;
    battle_area_count = Int(c, 42);
    portal_cost_type = MoneyType(Int(c, 43));
    portal_cost = Int64(c, 44);
    auto_battle_cost_type = MoneyType(Int(c, 45));
    auto_battle_cost = Int64(c, 46);
    auto_battle_cost_increase_scale = Float(c, 47);
    auto_battle_cost_increase_frequency = Int(c, 48);
}

bool StageData::GetAutoBattleCost(int32_t stageNum, int64_t& cost) const {
    // Outside the row's range `cost` is left untouched, so callers must check the result before
    // using it.
    if (stageNum < field_start_num || stageNum > field_end_num) return false;
    float base = float(auto_battle_cost);
    float c = base;
    // Growth is linear on the base and starts after each full step: cost 100, scale 10 and
    // frequency 10 give 100 at stage 10, 110 at 11 and 120 at 25. A frequency of 0 would never end
    // the loop, and the 64-bit counter cannot overflow near the top of the stage range.
    if (const int32_t f = auto_battle_cost_increase_frequency; f > 0)
        for (int64_t step = f; step < stageNum; step += f)
            c += auto_battle_cost_increase_scale * 0.01f * base;
    cost = engine::RoundToInt<int64_t>(c);
    return true;
}

void TStage::LoadData() {
    fieldStages.clear();
    dungeonStages.clear();
    for (int y = 0; y < kRowCount; ++y) {
        // Only rows of the Field area go to the field list; every other area lands among the
        // dungeons.
        StageData d;
        d.LoadData(DataXls::Table_Data("Stage", y));
        (d.type_area == StageArea::Field ? fieldStages : dungeonStages).push_back(std::move(d));
    }
}

const StageData* TStage::GetFieldData(int32_t stageNum) const {
    for (const auto& s : fieldStages)
        if (s.field_start_num <= stageNum && stageNum <= s.field_end_num) return &s;
    // A stage number no row covers, such as one past the end, falls back to the last field row;
    // null means there are no field rows.
    return fieldStages.empty() ? nullptr : &fieldStages.back();
}

std::vector<const StageData*> TStage::GetDungeonListData(int32_t group) const {
    // Keeps table order, which DungeonDamage::Ladder passes on as the order of its ranks.
    std::vector<const StageData*> out;
    for (const auto& s : dungeonStages)
        if (s.group == group) out.push_back(&s);
    return out;
}

const StageData* TStage::GetDungeonData(int32_t id) const {
    for (const auto& s : dungeonStages)
        if (s.id == id) return &s;
    return nullptr;
}

StageArea TStage::GetStageArea(int32_t group) const {
    // A group unknown to both lists also counts as Field.
    return GetDungeonListData(group).empty() ? StageArea::Field : StageArea::Dungeon;
}

const StageData* TStage::FindFieldStage(int32_t id) const {
    for (const auto& s : fieldStages)
        if (s.id == id) return &s;
    return nullptr;
}

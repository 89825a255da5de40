/*
 * Works out floor, price, drop and combat numbers from the arguments alone, keeping no state. A
 * floor number first picks the boss or normal stage group, the group and portal stage pick a row,
 * and the row prices automatic play.
 */
#include "forge_battle/field/field_rules.h"

#include <cmath>

#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "platform/core/numbers.h"

namespace field_rules {

namespace {
constexpr float kPotionShare = 0.15f;
constexpr float kJumpRise = 20, kJumpTurns = 3, kJumpFall = 4.9f;
}  // namespace

bool IsBossFloor(int32_t floor, int32_t frequency) {
    return frequency != 0 && floor % frequency == 0;
}

int32_t FloorGroup(const DungeonData& dungeon, int32_t floor) {
    return IsBossFloor(floor, dungeon.boss_stage_frequency) ? dungeon.boss_stage_group_id
                                                            : dungeon.normal_stage_group_id;
}

const StageData* FloorRow(const TStage& stages, int32_t group, int32_t portalStage, int32_t floor) {
    // Rows are tried in table order and the first match wins; an end of 0 leaves the range open,
    // so start 51 and end 0 hold floor 900.
    for (const StageData& row : stages.dungeonStages)
        if (row.group == group && row.sub_group == portalStage && row.field_start_num <= floor &&
            (row.field_end_num == 0 || row.field_end_num >= floor))
            return &row;
    return stages.dungeonStages.empty() ? nullptr : &stages.dungeonStages.back();
}

const StageData* FloorRow(const TStage& stages, const DungeonData& dungeon, int32_t floor) {
    return FloorRow(stages, FloorGroup(dungeon, floor), dungeon.portalStage, floor);
}

int64_t AutoCost(const StageData* row, int32_t floor) {
    int64_t cost = 0;
    if (!row || !row->GetAutoBattleCost(floor, cost)) return 0;
    return cost;
}

int64_t NextAutoCost(const TStage& stages, const DungeonData& dungeon, int32_t floor) {
    // The group comes from the next floor: with a frequency of 10, floor 9 is priced from the boss
    // group.
    const int32_t next = floor + 1;
    for (const StageData* row : stages.GetDungeonListData(FloorGroup(dungeon, next))) {
        int64_t cost = 0;
        if (row->sub_group == dungeon.portalStage && row->GetAutoBattleCost(next, cost)) return cost;
    }
    return 0;
}

DropKind PickDrop(int32_t roll, const std::array<float, 5>& chances) {
    float sum = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        // With chances 50, 20, 10, 10, 10 a roll of 55 passes 50 and stops at 70, giving kind 1.
        sum += chances[i];
        if (sum > float(roll)) return DropKind(i);
    }
    return DropKind::GOLD;
}

int64_t ReduceDamage(int64_t damage, float hitDatame) {
    // The fraction is dropped: 25 percent of 10 is 2.5, so 2 is shrugged off and 8 lands.
    const int64_t shrugged = engine::Truncate<int64_t>(hitDatame * 0.01f * float(damage));
    return std::max<int64_t>(0, damage - shrugged);
}

int64_t PotionHeal(int64_t maxHp) {
    return engine::RoundToInt<int64_t>(float(maxHp) * kPotionShare);
}

float JumpHeight(float u) {
    // At 0.5 the height is about 18.7; at 1 it is about -2.1, just under the start.
    const float h = kJumpRise * std::sin(kJumpTurns * u) - kJumpFall * u * u;
    return std::isnan(h) ? 0.0f : h;
}

}  // namespace field_rules

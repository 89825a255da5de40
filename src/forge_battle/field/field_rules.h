#pragma once
// The field dungeon's rules that need no scene: which floors are boss floors, which stage row a floor plays, what
// automatic play costs, what a dying monster leaves, and how a blow and a potion change hit points.

#include <array>
#include <cstdint>

#include "economy/creatures/drop_data.h"

class DungeonData;
class TStage;
struct StageData;

namespace field_rules {

/// Floor `floor` (counted from 1) is a boss floor when it is a multiple of the frequency; 0 makes none.
bool IsBossFloor(int32_t floor, int32_t frequency);
/// The stage group a floor plays: the boss group on a boss floor, else the normal one.
int32_t FloorGroup(const DungeonData& dungeon, int32_t floor);
/// The first dungeon row of that group at the portal stage whose range holds the floor; the last dungeon row when
/// none does (null only without any dungeon row).
const StageData* FloorRow(const TStage& stages, int32_t group, int32_t portalStage, int32_t floor);
/// The row a floor of the dungeon plays.
const StageData* FloorRow(const TStage& stages, const DungeonData& dungeon, int32_t floor);
/// What automatic play costs on a floor of a row; 0 when the floor lies outside it.
int64_t AutoCost(const StageData* row, int32_t floor);
/// The cost of the floor after `floor`: the first row of its group at the portal stage that prices it, else 0.
int64_t NextAutoCost(const TStage& stages, const DungeonData& dungeon, int32_t floor);

/// The pickup a roll of 0..99 gives against the chances of the five kinds in order; gold when none covers it.
DropKind PickDrop(int32_t roll, const std::array<float, 5>& chances);
/// A blow after the share the defender shrugs off (`hit_datame` percent); never below 0.
int64_t ReduceDamage(int64_t damage, float hitDatame);
/// What a potion heals: 15 % of the spirit's full hit points.
int64_t PotionHeal(int64_t maxHp);
/// How high a jumping slime is at `u` (0..1) of its leap; 0 for a value that is not a number.
float JumpHeight(float u);

}  // namespace field_rules

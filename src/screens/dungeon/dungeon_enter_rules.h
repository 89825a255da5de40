#pragma once
// The rules of the dungeon enter popup that need no screen: what the dungeon and portal levels cost, how far the
// portal may be raised, which floors a finite dungeon lets the player pick and what each costs, which currency a
// dungeon is known for, and whether the rune bag has room for what the field dungeon drops.

#include <cstdint>

#include "economy/inventory/money_type.h"

class DungeonData;
struct StageData;

namespace dungeon_enter {

/// "Dungeon_Reinforce" has a row per level up to this one; higher levels pay its price.
inline constexpr int kTopPriceRow = 50;

struct Price {
    MoneyType type = MoneyType::None;
    int32_t cost = 0;
};

/// The next dungeon level's price at a level.
Price DungeonLevelPrice(int32_t level);
/// The next portal level's price at a level.
Price PortalLevelPrice(int32_t level);
bool Affordable(const Price& price);
/// Whether the portal may be raised: it stays within the dungeon level and the best floor, each plus the allowance.
bool PortalWithinReach(int32_t levelPortal, int32_t levelDungeon, int32_t highStage);

/// Whether the dungeon is played on the field (it has normal or boss floor groups).
bool IsFieldDungeon(const DungeonData& dungeon);
/// The highest floor a finite dungeon's picker offers.
int32_t PickerLimit(const DungeonData& dungeon);
/// The row that prices a floor of a finite dungeon; null when no row belongs to it.
const StageData* FloorRow(const DungeonData& dungeon, int32_t floor);
/// The currency a dungeon is known for, from its first floor's reward.
MoneyType RewardType(const DungeonData& dungeon);
/// Whether the dungeon has any floor to play.
bool HasFloors(const DungeonData& dungeon);
/// The rune bag is full for either shape; `triangleFull` says which page to open.
bool RuneBagFull(bool& triangleFull);

}  // namespace dungeon_enter

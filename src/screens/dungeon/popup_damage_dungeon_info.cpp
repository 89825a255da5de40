/*
 * Hands the damage panel today's best, calling CheckTime first so that a daily record already due
 * for reset is not shown.
 */
#include "screens/dungeon/popup_damage_dungeon_info.h"

#include "economy/stages/dungeon_data.h"
#include "foundation/data/data_manager.h"
#include "screens/dungeon/tab_dungeon_damage.h"

void PopupDamageDungeonInfo::Init(const DungeonData& dungeon) {
    DungeonDamage& record = DataManager::dungeon.damage;
    record.CheckTime();
    if (auto* panel = damageDungeon.TryGet()) panel->Init(dungeon, record.best_daily);
}

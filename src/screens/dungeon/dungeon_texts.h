#pragma once
// Interface texts of the dungeons that the shared list of ids does not hold.

#include <cstdint>

enum DungeonTextKey : int32_t {
    /// A level-up the wallet cannot pay.
    Text_Dungeon_CannotAfford = 101900,
    /// The portal may not pass the floors cleared.
    Text_Dungeon_PortalLimit = 101901,
    /// The endless dungeon's best floor, "{0}" the floor.
    Text_Dungeon_BestFloorMark = 101902,
    /// The portal switch before its level, "{0}" the level it needs.
    Text_Dungeon_PortalFrom = 101903,
    Text_Dungeon_PortalOn = 101904,
    Text_Dungeon_PortalOff = 101905,
    /// The enter popup's captions.
    Text_Dungeon_Floor = 101906,
    Text_Dungeon_Entries = 101907,
    Text_Dungeon_DungeonLevel = 101908,
    Text_Dungeon_PortalLevel = 101909,
    Text_Dungeon_Portal = 101910,
    /// The result popup's captions.
    Text_Dungeon_Level = 101911,
    /// The damage panel's captions.
    Text_Dungeon_RunDamage = 101912,
    Text_Dungeon_AllTimeBest = 101913,
    Text_Dungeon_Ranks = 101914,
    /// The dungeon tab.
    Text_Dungeon_TabHint = 101915,
    Text_Dungeon_RunReward = 101916,
    /// The field's boss alarm.
    Text_Dungeon_BossWarning = 101917,
    /// The automatic play popup.
    Text_Dungeon_AutoTitle = 101918,
    Text_Dungeon_AutoThisFloor = 101919,
    Text_Dungeon_AutoNextFloor = 101920,
    Text_Dungeon_AutoDesc = 101921,
    /// The enter popup of a dungeon the tables give no floor.
    Text_Dungeon_NoFloors = 101922,
};

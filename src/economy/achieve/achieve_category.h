/*
 * Names the integer codes that AchieveData::LoadData casts table cells to, so renumbering one
 * changes what existing table rows mean.
 */
#pragma once
// What an achievement counts, and its kinds.

#include <cstdint>

// Decides what CheckAchieveData does when a row reaches its target.
enum class AchieveType : int32_t {
    Mission = 1,
    Quest = 2,
    Tutorial = 3,
    PlatformLeaderboard = 4,
    PlatformAchievement = 5
};

// Serves as the target id of CharacterStat and SpiritStat rows.
enum class TargetStat : int32_t {
    none = 0,
    hp = 1,
    atk = 2,
    critical_rate = 3,
    critical_damage = 4,
    dodge_rate = 5,
    atk_height = 6,
    atk_width = 7,
    atk_speed = 8,
    move_speed = 9,
    exp = 10,
    level = 11
};

// A new category with a target also needs a case in TargetIdOf, or its rows are filed under target
// 0.
enum class AchieveCategory : int32_t {
    None = 0,
    ItemLevel = 1,
    ItemRank = 2,
    NormalMonster = 3,
    BossMonster = 4,
    FieldClear = 5,
    AchieveItemType = 6,
    AchieveLevel = 7,
    AchieveRank = 8,
    AchieveSkillLevel = 9,
    PlayTime = 10,
    AchieveItem = 11,
    CharacterStat = 12,
    SpiritStat = 13,
    DeliveryItem = 14,
    Delivery = 15,
    DungeonLevel = 16,
    DungeonPortal = 17,
    DungeonClear = 18,
    OnTime = 19,
    Hammering = 20,
    AchieveShortcut = 21,
    AutoHammering = 22,
    CharacterEquipItem = 23,
    SpiritEquipItem = 24,
    ItemReinforce = 25,
    ItemRankUp = 26,
    ArtifactReinforce = 27,
    ArtifactRankUp = 28,
    DungeonStage = 29,
    Damage = 30,
    DungeonEnter = 31,
    UseSkill = 32,
    MoveStage = 33,
    GainSkill = 34,
    DungeonDamage = 35
};

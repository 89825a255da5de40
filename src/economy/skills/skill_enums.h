/*
 * Gives names to the numeric codes in skill and effect rows, which the loaders cast straight from
 * a cell. The numbers are therefore part of the data format: renumbering an entry changes what
 * existing rows mean. The casts check no range, so an unlisted number becomes a value equal to
 * none of the names.
 */
#pragma once
// The enumerations of the "Skill" and "Skill_Effect" tables.

#include <cstdint>

#include "economy/characters/skill_target.h"

// Has no entry for 0, so a cell of 0 gives a type that matches none of the three.
enum class SkillType : int32_t { Active = 1, Passive = 2, Buff = 3 };
enum class SkillDistance : int32_t { None = 0, Melee = 1, Range = 2 };
enum class SKillNecessary : int32_t { Always = 0, Current_Hp = 1 };
enum class CollisionType : int32_t { Remove = 1, Continue = 2 };
/// Whose skill-tab page shows a main skill.
enum class MainSkillType : int32_t { Character = 1, Reinforce = 2, Spirit = 3 };
enum class SkillEffectCondition : int32_t { NONE = 0, POISON = 1, STUN = 2 };

enum class SkillEffectStat : int32_t {
    NONE = 0,
    CURRENT_HP = 1,
    MAX_HP = 2,
    ATTACK_DAMAGE = 3,
    CRITICAL_PER = 4,
    DODGE_PER = 5,
    ATTACK_SPEED = 6,
    MOVE_SPEED = 7,
    EXP = 8,
    LEVEL = 9,
    COOLTIME = 10
};

/// How an effect is applied to a stat record.
enum class SkillEffectPercent : int32_t {
    // Some names recur in SkillEffectStat under other numbers (CURRENT_HP is 3 here and 1 there),
    // so the two types cannot stand in for each other.
    NONE = 0,
    CURRENT_ATTACK_DAMAGE = 1,
    CURRENT_HIT_DAMAGE = 2,
    CURRENT_HP = 3,
    MAX_HP = 4,
    CURRENT_ATK = 5,
    CURRENT_CRITICAL = 6,
    CURRENT_DODGE = 7,
    CURRENT_ATK_SPEED = 8,
    CURRENT_MOVE_SPEED = 9,
    CURRENT_EXP = 10,
    CURRENT_LEVEL = 11,
    CURRENT_GAIN_EXP = 12,
    CURRENT_GOLD = 13,
    GOLD_2X = 14,
    RUBY_2X = 15,
    CRISTAL_2X = 16,
    JELLY_2X = 17,
    MEDAL_2X = 18,
    DIVINE_2X = 19,
    COUNT_WEAPON = 20,
    COUNT_SHIELD = 21,
    COUNT_BOSS = 22,
    COUNT_DUNGEON_ENTER = 23,
    COUNT_EQUIP_LEVELUP = 24,
    COUNT_EQUIP_RANKUP = 25,
    RANDOM_WEAPON_EXP = 26,
    RANDOM_SHIELD_EXP = 27,
    RANDOM_DELIVERY_EXP = 28,
    REINFORCE_EXP = 29,
    REINFORCE_SPEED = 30,
    DISCOUNT_WEAPON_LEVELUP = 31,
    DISCOUNT_SHIELD_LEVELUP = 32,
    DISCOUNT_WEAPON_RANKUP = 33,
    DISCOUNT_SHIELD_RANKUP = 34,
    ITEM_MAX_EXP = 35,
    REINFORCE_STAMINA_MAX = 36,
    REINFORCE_STAMINA = 37,
    COUNT_COSTUME = 38
};

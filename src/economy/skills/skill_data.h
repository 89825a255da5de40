#pragma once
// One skill of "Skill" with the player's level for it, its unlock state and, for an active skill, its cool-down.

#include <cstdint>
#include <string>

#include "economy/inventory/money_type.h"
#include "economy/items/item_enums.h"
#include "economy/skills/skill_enums.h"
#include "foundation/data/csv_parser.h"
#include "platform/core/date_time.h"

class SkillData {
public:
    // Saved.
    int32_t id = 0;
    int32_t reinforce = 0;
    bool unlocked = false;

    int32_t y = 0;                ///< row in "Skill"
    engine::DateTime limit_time;  ///< end of the cool-down; the earliest date when ready

    SkillType type = SkillType::Passive;
    SkillDistance distanceType = SkillDistance::None;
    int32_t group = 0;
    int32_t nameid = 0, descid = 0;
    bool isPrint = false;
    std::string message;
    int32_t effect_1_id = 0, effect_2_id = 0;
    SKillNecessary necessary_type = SKillNecessary::Always;
    int32_t percentage = 0;
    int32_t variation_type = 0;
    SkillTarget target_type = SkillTarget::None;
    bool casting_move = false;
    float casting_time = 0, duration_time = 0;
    bool roll_back_after_skill = false;
    int32_t cool_time = 0;  ///< milliseconds
    float luncher_range = 0, luncher_speed = 0;
    CollisionType collision_type = CollisionType::Remove;
    float probability = 0;
    bool reinforce_able = false;
    MoneyType costType = MoneyType::None;
    int64_t reinforce_cost = 0;
    float reinforce_cost_increse_per = 0;  ///< a fraction
    int32_t max_reinforce = 0;
    std::string image, effect_prefab, cast_sound, hit_sound;
    CharacterType unlock_type = CharacterType::None;
    int32_t unlock_level = 0;
    std::string unlock_tooltip, effect_cast_prefab;

    void LoadData(const CsvRow& cells);
    /// Unlocked when the hero (or the spirit) has reached the unlock level; skills of nobody always are.
    bool IsUnlocked();
    bool IsUseAble() const;
    /// Starts the cool-down, scaled by the rate.
    void UseSkill(float cooltimeRate);
    /// The share of the cool-down still to run (below 0 once over); 1 while locked.
    float GetTimeValue() const;
    /// The price of the next upgrade, compounded per level with two extra decimals.
    int64_t GetCost() const;
    void Reinforce();
};

#pragma once
// One row of "Skill_Effect": what a skill does and how its value grows per level.

#include <cstdint>
#include <string>

#include "economy/skills/skill_effect_type.h"
#include "economy/skills/skill_enums.h"
#include "foundation/data/csv_parser.h"

class SkillEffect {
public:
    int32_t id = 0;
    SkillEffectType type = SkillEffectType::NONE;
    SkillEffectCondition condition_change = SkillEffectCondition::NONE;
    SkillEffectStat target_stat = SkillEffectStat::NONE;
    std::string desc;
    int32_t production_quanity = 0;  ///< what an automatic production effect makes each period
    float value = 0;
    SkillEffectPercent percentage_type = SkillEffectPercent::NONE;
    float percentage = 0;
    float variation_type = 0;
    int32_t repeat_apply = 0;
    float repeat_interval = 0;
    float Increase_value = 0;
    float Increase_percentage = 0;
    float _value = 0, _percentage = 0;  ///< at the level last asked for

    void LoadData(const CsvRow& cells);
    /// The value and percentage at a level, to two decimals (halves to even).
    void CheckReinforce(int level);
    bool IsPercentage() const { return percentage + Increase_percentage != 0; }
    float GetValue() const { return IsPercentage() ? _percentage : _value; }
    float GetIncreaseValue() const { return IsPercentage() ? Increase_percentage : Increase_value; }
};

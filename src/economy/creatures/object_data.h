#pragma once
// The stat record of every fighter: a monster row of "NPC", or the computed stats of the hero and the spirit.

#include <cstdint>
#include <string>

#include "foundation/data/csv_parser.h"

struct StageData;

class ObjectData {
public:
    virtual ~ObjectData() = default;

    int32_t id = 0;
    int32_t type = 0;  ///< 2 marks a boss
    int32_t statType = 0;
    int32_t nameid = 0;
    int64_t level = 0;
    int64_t exp = 0, needExp = 0;
    int64_t atk = 0, atk_real = 0;
    int64_t hp = 0, hp_real = 0;
    float atk_damage = 0;  ///< percent added to every hit
    float hit_datame = 0;  ///< percent taken off every hit received
    float cooldown_1 = 0, cooldown_2 = 0, cooldown_3 = 0;
    bool isMove = false;
    float moveSpeed = 0, attackSpeed = 0;
    float attackRangeWidth = 0, attackRangeHeight = 0;
    float dodgePer = 0, criticalPer = 0, criticalDmg = 0, criticalDefense = 0;
    bool isFirstAttack = false, isChaseAble = false;
    float chaseSpeed = 0;
    std::string weaknessSkillGroupId;
    float weaknessSkillAddDamagePer = 0;
    bool isConditionChangeApply = false;
    std::string imageName, deadEffect, attackSound, damageSound, deadSound;
    int32_t normalAttackId = 0, skill_1_id = 0, skill_2_id = 0;
    float normalAttackPer = 0, skill_1_per = 0, skill_2_per = 0;
    std::string face_icon, be_attacked_sound;

    /// A monster row; unreadable numbers read as 0.
    virtual ObjectData& LoadData(const CsvRow& cells);
    /// A character's "Level" row: experience need, base stats, critical, dodge, ranges and speeds.
    void LoadHeroData(const CsvRow& cells);
    /// A copy for one fight, grown to the stage number by the stage row's growth steps (stage 0: unscaled).
    ObjectData Clone(int32_t stageNum, const StageData& stageData) const;
    /// The damage of one hit; whether it is critical is the caller's roll. The spread is drawn from the game's
    /// random source.
    int64_t GetAttackDamage(bool isCritical) const;
    /// The damage of one hit with a spread of spreadPercent percent of it.
    int64_t DamageWithSpread(bool isCritical, float spreadPercent) const;
    void CheckTime() {}
};

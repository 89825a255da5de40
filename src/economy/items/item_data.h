#pragma once
// One item: a row of the "Item" table and, once owned, the player's progress on it (its level `reinforce` and its
// experience). Reading a row again refreshes every design value and keeps the progress.

#include <cstdint>
#include <string>
#include <vector>

#include "economy/inventory/money_type.h"
#include "economy/items/item_enums.h"
#include "foundation/data/csv_parser.h"

#include "platform/core/big_int.h"

struct BlackSmithData;
class ObjectData;

class ItemData {
public:
    ItemData();

    // Saved progress.
    int32_t id = 0;
    int32_t reinforce = 0;  ///< the item level
    int32_t reinforceRestore = 0;
    int32_t skill_1_reinforce = 1, skill_2_reinforce = 1, skill_3_reinforce = 1;  ///< not saved
    bool isRankUp = false;
    int64_t exp = 0;
    int64_t needExp = 0;

    // Design values.
    ItemKind type = ItemKind::NONE;
    ItemCategory category = ItemCategory::None;
    ItemGrade grade = ItemGrade::LOW;
    int32_t nameid = 0;
    std::string imageName, iconName;
    int32_t sort_order = 0;
    ItemBeginning beginning = ItemBeginning::NonAcheive;
    int32_t beginningLevel = 0;
    int32_t GainSkill_id = 0, GainSkill_level = 0;
    int32_t GainItem_id = 0, GainItem_level = 0;
    MoneyType BuyMoneyType = MoneyType::None;
    int64_t BuyCost = 0;
    std::string gain_desc;
    int32_t descid = 0;
    int32_t rankup_item_id = 0;
    int64_t hp_real = 0, atk_real = 0;
    float moveSpeed_real = 0, attackSpeed_real = 0;
    int64_t hp = 0, atk = 0;
    float moveSpeed = 0, attackSpeed = 0;
    float attackRangeWidth = 0, attackRangeHeight = 0;
    float dodgePer = 0, criticalPer = 0;
    bool isLevelUpAble = false;
    MoneyType LevelUpCostType = MoneyType::None;
    bool isLevelUpAuto = false;
    bool isRankupAble = false;
    MoneyType RankupCostType = MoneyType::None;
    int32_t normalSkill = 0;
    int32_t skill_1 = 0, skill_2 = 0, skill_3 = 0;
    std::string AttackEffect, HitEffect;
    bool isAni = false;
    int32_t AniFrameCount = 0;
    float need_exp_reduction = 1;  ///< 1 - the table's experience discount percent × 0.01
    ItemGain GainType = ItemGain::NONE;
    std::vector<int32_t> skillList;

    /// Fills the design values from one row of cells and keeps the saved progress. A failing cell is logged and
    /// the record stays as far as it was filled.
    ItemData& LoadData(const CsvRow& cells);

    /// One hammer stroke: the smith's stroke experience with the skill bonus, weighted by rate. Returns the gain.
    int32_t IncreaseExp(const BlackSmithData& smith, float rate);
    void IncreaseExp(int64_t amount);
    /// The gain of one stroke: floor(expFactor × (hammeringExp + bonus) × rate), the bonus being bonusPercent of
    /// the stroke rounded halves to even.
    static int32_t StrokeGain(int32_t hammeringExp, float bonusPercent, int32_t expFactor, float rate);

    /// Levels an automatic item while its experience covers the need, up to its grade's top level.
    void AutoReinforce();
    /// Stats and experience need from the base values and the level.
    void CheckReinforce();
    /// The paid level-up: spends the needed experience and goes one level up.
    void ReinforceToExp();
    void Reinforce();
    /// The level-up with a success chance; false at once for an item that cannot level.
    bool Reinforce(float percent);

    int64_t GetLevelUpCost() const;
    int32_t GetRankUpCost() const;
    /// How many whole delivery goods the experience is worth, at most `maximum`.
    int32_t GetRemainDeliveryItem(int32_t maximum) const;
    /// Adds the item's three skills, at the item's levels of them, to a stat record.
    void ApplySkill(ObjectData& stats) const;
    /// The price of an item-skill upgrade: the mean of the three skills' first prices.
    engine::BigInt GetSkillCost() const;
    /// Tries the three skills in a random order; the first whose roll succeeds goes one level up.
    bool SkillReinforce();
    /// The experience needed at a level for this item.
    int64_t NeedExpAt(int level) const;
    /// The highest level of the item's grade (0 when the grade is unknown).
    int32_t MaxLevel() const;
};

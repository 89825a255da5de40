/*
 * Fills an item from its table row and runs its progress: experience, levels, stats, prices and
 * item skills. Experience comes in through IncreaseExp, which lets automatic items level
 * themselves; other level-ups go through the Reinforce methods, which recompute the stats and
 * save. The grade and level tables supply caps, gains and needs, while the main skills supply
 * bonuses and discounts. CheckReinforce derives the current stats from the base values, so it has
 * to run after a row is read or a level changes.
 */
#include "economy/items/item_data.h"

#include <array>
#include <cmath>
#include <utility>
#include <exception>
#include <limits>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/items/black_smith.h"
#include "economy/items/grade.h"
#include "economy/items/level.h"
#include "economy/inventory/inven.h"
#include "economy/skills/skill.h"
#include "economy/tables/table_cells.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "platform/core/composite_format.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"

// A new record starts at the game's starting level, which replaces the header's default of 0.
ItemData::ItemData() : reinforce(Global::T_Start_Item_Reinforce) {}

ItemData& ItemData::LoadData(const CsvRow& cells) {
    using namespace table_cells;
    try {
        id = Int(cells, 0);
        type = ItemKind(Int(cells, 1));
        category = ItemCategory(Int(cells, 2));
        grade = ItemGrade(Int(cells, 3));
        nameid = Int(cells, 6);
        sort_order = Int(cells, 7);
        beginning = ItemBeginning(Int(cells, 8));
        GainSkill_id = Int(cells, 9);
        GainSkill_level = Int(cells, 10);
        BuyMoneyType = MoneyType(Int(cells, 11));
        BuyCost = Int64(cells, 12);
        GainItem_id = Int(cells, 13);
        GainItem_level = Int(cells, 14);
        beginningLevel = Int(cells, 15);
        gain_desc = Text(cells, 16);
        descid = Int(cells, 19);
        rankup_item_id = Int(cells, 20);
        hp_real = Int64(cells, 21);
        atk_real = Int64(cells, 22);
        criticalPer = Float(cells, 23);
        dodgePer = Float(cells, 24);
        attackRangeHeight = Float(cells, 25);
        attackRangeWidth = Float(cells, 26);
        attackSpeed_real = Float(cells, 27);
        moveSpeed_real = Float(cells, 28);
        isLevelUpAble = Flag(cells, 30);
        LevelUpCostType = MoneyType(Int(cells, 32));
        isLevelUpAuto = Flag(cells, 33);
        isRankupAble = Flag(cells, 34);
        RankupCostType = MoneyType(Int(cells, 35));
        normalSkill = Int(cells, 36);
        skill_1 = Int(cells, 37);
        skill_2 = Int(cells, 38);
        skill_3 = Int(cells, 39);
        imageName = Text(cells, 40);
        iconName = Text(cells, 41);
        AttackEffect = Text(cells, 42);
        HitEffect = Text(cells, 43);
        isAni = Flag(cells, 44);
        AniFrameCount = Int(cells, 45);
        // The cell is a discount in percent: 20 gives 0.8, so the item needs 80 percent of the
        // table's experience.
        need_exp_reduction = 1.0f - float(Int(cells, 46)) * 0.01f;
        GainType = ItemGain(Int(cells, 47));
        // Has to come after the grade and the reduction are set, since NeedExpAt uses both.
        needExp = NeedExpAt(reinforce);
        // Reading a row also puts the three skill levels back to 1.
        skill_1_reinforce = skill_2_reinforce = skill_3_reinforce = 1;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Table Loaded Error!! \nCause : ") + e.what());
    }
    return *this;
}

int64_t ItemData::NeedExpAt(int level) const {
    // Single precision as the design sheet computes it; the result is held in 32 bits and stops at their limit.
    float need = need_exp_reduction * float(DataManager::level.GetNeedExp(level, grade));
    // The fraction is cut, not rounded: a need of 333 at a reduction of 0.9 is 299.7 and becomes
    // 299.
    return engine::Truncate<int32_t>(need);
}

int32_t ItemData::MaxLevel() const {
    const GradeData* g = DataManager::grade.Find(grade);
    return g ? g->max_level : 0;
}

int32_t ItemData::StrokeGain(int32_t hammeringExp, float bonusPercent, int32_t expFactor, float rate) {
    // Example: a stroke of 10 with a 20 percent bonus gives 2, so with a factor of 3 the base is 3
    // × 12 = 36, and a rate of 1.5 makes it 54.
    float bonus = bonusPercent * 0.01f * float(hammeringExp);
    int64_t base =
        engine::SaturatingMul(expFactor, engine::SaturatingAdd(hammeringExp, engine::RoundToInt<int64_t>(bonus)));
    return engine::FloorToInt<int32_t>(float(base) * rate);
}

namespace {

/// The main skills' percent of one effect type that applies to an item of a kind (0 for other kinds).
float MainSkillPercent(ItemKind kind, SkillEffectType weapon, SkillEffectType shield, SkillEffectType delivery) {
    // The caller names one effect per kind; NONE, also given for a kind without a discount, ends
    // in 0 without asking the skills.
    SkillEffectType type = kind == ItemKind::WEAPON     ? weapon
                           : kind == ItemKind::SHIELD   ? shield
                           : kind == ItemKind::DELIVERY ? delivery
                                                        : SkillEffectType::NONE;
    if (type == SkillEffectType::NONE) return 0;
    return DataManager::skill.GetSkillEffectValue(type, SkillTarget::None, SkillEffectStat::NONE);
}

}  // namespace

int32_t ItemData::IncreaseExp(const BlackSmithData& smith, float rate) {
    float bonus = MainSkillPercent(type, SkillEffectType::REINFORCE_WEAPON_EXP, SkillEffectType::REINFORCE_SHIELD_EXP,
                                   SkillEffectType::REINFORCE_DELIVERY_EXP);
    int32_t gain = StrokeGain(smith.hammering_exp, bonus, Global::T_EXP, rate);
    // The sum stops at the 64-bit limit instead of wrapping to a negative experience.
    exp = engine::SaturatingAdd(exp, gain);
    AutoReinforce();
    // The gain is the experience earned by the stroke, even if the levelling above has already
    // spent it.
    return gain;
}

void ItemData::IncreaseExp(int64_t amount) {
    exp = engine::SaturatingAdd(exp, amount);
    AutoReinforce();
}

void ItemData::AutoReinforce() {
    if (!isLevelUpAuto) return;
    const int32_t top = MaxLevel();
    for (;;) {
        // Refreshed before the test, so that on return needExp belongs to the level reached. With
        // 250 experience and needs of 100, then 120, the item goes up twice and keeps 30.
        needExp = NeedExpAt(reinforce);
        // At the top level experience is no longer spent and simply collects. An unknown grade has
        // a top of 0, which stops levelling here too.
        if (exp < needExp || reinforce >= top) return;
        exp -= needExp;
        ++reinforce;
    }
}

void ItemData::CheckReinforce() {
    // Starts again from the base values, so repeated calls do not stack the bonus: base attack 100
    // with 5 per level is 115 at level 3, however often this runs.
    hp = hp_real;
    atk = atk_real;
    moveSpeed = moveSpeed_real;
    attackSpeed = attackSpeed_real;
    needExp = NeedExpAt(reinforce);
    const GradeData* g = DataManager::grade.Find(grade);
    if (g && reinforce > 0) {
        // The level raises hp on shields and atk on weapons; other kinds keep their base values.
        if (type == ItemKind::SHIELD) hp = engine::SaturatingAdd(hp, engine::SaturatingMul(g->increase_hp, reinforce));
        if (type == ItemKind::WEAPON)
            atk = engine::SaturatingAdd(atk, engine::SaturatingMul(g->increase_atk, reinforce));
    }
    // The records only rise. They are updated here, so table records and fresh ones count with
    // their starting level as well.
    Achieve& achieve = DataManager::achieve;
    if (type == ItemKind::WEAPON && achieve.highReinforceWeapon < reinforce) achieve.highReinforceWeapon = reinforce;
    if (type == ItemKind::SHIELD && achieve.highReinforceShield < reinforce) achieve.highReinforceShield = reinforce;
}

void ItemData::ReinforceToExp() {
    if (!isLevelUpAble) return;
    // Paid before levelling, because Reinforce overwrites needExp with the need of the next level.
    // The caller must have checked that exp covers it.
    exp -= needExp;
    Reinforce();
}

void ItemData::Reinforce() {
    // The guard prevents integer overflow only; the grade's top level is not checked, so that is
    // up to the caller.
    if (reinforce < std::numeric_limits<int32_t>::max()) ++reinforce;
    CheckReinforce();
    Achieve& achieve = DataManager::achieve;
    // Reports the new level, so it has to follow the increment; the counters below add one per
    // level-up instead.
    achieve.SetValue(reinforce, AchieveCategory::ItemLevel, id);
    if (type == ItemKind::WEAPON || type == ItemKind::SHIELD) achieve.AddValue(1, AchieveCategory::ItemReinforce, 0);
    if (type == ItemKind::ARTIFACT) achieve.AddValue(1, AchieveCategory::ArtifactReinforce, 0);
    Inven::CheckInvenCommonData();
    DataManager::inven.SaveData();
}

bool ItemData::Reinforce(float percent) {
    if (!isLevelUpAble) return false;
    // A failed roll leaves the record as it was and saves nothing. A success saves all data, but
    // does not add to the level-up counters that the plain Reinforce feeds.
    bool success = Global::IsSuccessPer(percent);
    if (success) {
        if (reinforce < std::numeric_limits<int32_t>::max()) ++reinforce;
        CheckReinforce();
        DataManager::SaveAllData();
        Inven::CheckInvenCommonData();
    }
    // Logged for both outcomes, with the level after the roll: 성공 is success, 실패 is failure and 확률
    // is the chance.
    engine::Log::Info(std::to_string(reinforce) + " : " + (success ? "성공" : "실패") +
                      ", 확률 : " + engine::FormatText("{0}", percent));
    return success;
}

int64_t ItemData::GetLevelUpCost() const {
    const GradeData* g = DataManager::grade.Find(grade);
    if (!g) return 0;
    const int64_t level = reinforce;
    // For example, base 50 with an increase of 10 costs 80 at level 3.
    auto linear = [&](int32_t base, int32_t increase) {
        return engine::SaturatingAdd(base, engine::SaturatingMul(level, increase));
    };
    switch (LevelUpCostType) {
        case MoneyType::Gold: {
            // Gold compounds: base 100 with a fraction of 0.1 is 110 at level 1 and 121 at level
            // 2. The loop stops early once the price leaves the range of a float.
            float c = float(g->levelup_cost_gold);
            for (int64_t i = 0; i < level && std::isfinite(c); ++i)
                c = c + g->levelup_cost_gold_increase_per * c;
            // Has to come before the discount: infinity minus a share of infinity is not a number
            // and could not be rounded to a price.
            if (std::isinf(c)) return std::numeric_limits<int64_t>::max();
            float d =
                MainSkillPercent(type, SkillEffectType::DISCOUNT_WEAPON_LEVELUP,
                                 SkillEffectType::DISCOUNT_SHIELD_LEVELUP, SkillEffectType::DISCOUNT_DELIVERY_LEVELUP);
            // The discount is in percent: 121 less 10 percent is 108.9, rounded to 109.
            return engine::RoundToInt<int64_t>(c - c * d * 0.01f);
        }
        case MoneyType::Divine:
            return linear(g->levelup_cost_divine, g->levelup_cost_divine_increase);
        case MoneyType::Jelly:
            return linear(g->levelup_cost_jelly, g->levelup_cost_jelly_increase);
        case MoneyType::Crystal:
            return linear(g->levelup_cost_crystal, g->levelup_cost_crystal_increase);
        case MoneyType::Medal:
            return linear(g->levelup_cost_medal, g->levelup_cost_medal_increase);
        default:
            return 0;
    }
}

int32_t ItemData::GetRankUpCost() const {
    const GradeData* g = DataManager::grade.Find(grade);
    if (!g) return 0;
    // A rank-up priced in another currency comes out as 0.
    float c = RankupCostType == MoneyType::Divine ? float(g->rankup_cost_divine)
              : RankupCostType == MoneyType::Ruby ? float(g->rankup_cost_ruby)
                                                  : 0.0f;
    // Deliveries get NONE here and so pay the full price. A 15 percent discount turns 200 into
    // 170.
    float d = MainSkillPercent(type, SkillEffectType::DISCOUNT_WEAPON_RANKUP, SkillEffectType::DISCOUNT_SHIELD_RANKUP,
                               SkillEffectType::NONE);
    return engine::RoundToInt<int32_t>(c - c * d * 0.01f);
}

int32_t ItemData::GetRemainDeliveryItem(int32_t maximum) const {
    if (maximum <= 0) return 0;
    const int32_t top = MaxLevel();
    // Replays the levelling on local copies, from the starting level and not from the item's own,
    // so the record stays untouched.
    int32_t level = Global::T_Start_Item_Reinforce;
    int64_t left = exp;
    int32_t count = 0;
    for (;;) {
        int64_t need = NeedExpAt(level);
        if (left < need) break;
        left -= need;
        ++level;
        // Reaching the top completes one good and the next begins at the start level. If the two
        // steps to the top need 10 and 20, 75 experience makes two goods, and the last 15 do not
        // complete a third.
        if (level >= top) {
            // The cap also ends the loop when the needs are 0 and the experience would never run
            // out.
            if (++count >= maximum) break;
            level = Global::T_Start_Item_Reinforce;
        }
    }
    return count;
}

void ItemData::ApplySkill(ObjectData& stats) const {
    // Pairs each skill with its own level; an id of 0 marks an empty slot and is skipped.
    for (auto [skill, level] : {std::pair{skill_1, skill_1_reinforce}, std::pair{skill_2, skill_2_reinforce},
                                std::pair{skill_3, skill_3_reinforce}})
        if (skill != 0) DataManager::skill.ApplySkillEffectPercent(stats, skill, level);
}

engine::BigInt ItemData::GetSkillCost() const {
    Skill& registry = DataManager::skill;
    int64_t sum = engine::SaturatingAdd(registry.Get(skill_1).reinforce_cost, registry.Get(skill_2).reinforce_cost);
    // Whole-number division drops the fraction: prices of 100, 200 and 250 add up to 550 and give
    // 183.
    return engine::SaturatingAdd(sum, registry.Get(skill_3).reinforce_cost) / 3;
}

bool ItemData::SkillReinforce() {
    std::array<int32_t, 3> ids{skill_1, skill_2, skill_3};
    // Shuffles in place by swapping each slot with itself or a later one, so no skill is lost or
    // tried from two slots.
    for (int i = 0; i < 3; ++i)
        std::swap(ids[i], ids[Global::Rand().Range(i, 3)]);
    for (int32_t id : ids) {
        // The shuffle loses the slot, so the id leads back to its level; slots sharing an id
        // resolve to the first of them.
        int32_t* level = id == skill_1 ? &skill_1_reinforce : id == skill_2 ? &skill_2_reinforce : &skill_3_reinforce;
        // A failed roll moves on to the next skill, so one call raises at most one level and
        // returns false only after three failures.
        if (!DataManager::skill.Reinforce(id, *level)) continue;
        // Raised before saving and syncing, so that both run with the new level in place.
        ++*level;
        DataManager::SaveAllData();
        DataManager::spirit.SyncData();
        return true;
    }
    return false;
}

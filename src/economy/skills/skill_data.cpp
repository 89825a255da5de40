/*
 * Fills a skill from its table row, then tells whether it is unlocked and ready and what its next
 * upgrade costs. The `unlocked` flag is shared state: IsUnlocked recomputes it from the character
 * levels, while IsUseAble, UseSkill and GetTimeValue read the stored value, so a level gain
 * reaches them after IsUnlocked has run again.
 */
#include "economy/skills/skill_data.h"

#include <limits>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/skills/skill.h"
#include "economy/tables/table_cells.h"
#include "foundation/data/data_manager.h"
#include "platform/core/numbers.h"
#include "platform/core/world.h"

namespace {

engine::DateTime Now() {
    return engine::DateTime::Now(engine::World::Current().GetClock());
}

}  // namespace

void SkillData::LoadData(const CsvRow& c) {
    using namespace table_cells;
    id = Int(c, 0);
    type = SkillType(Int(c, 1));
    distanceType = SkillDistance(Int(c, 2));
    group = Int(c, 3);
    nameid = Int(c, 5);
    descid = Int(c, 7);
    isPrint = Flag(c, 8);
    message = Text(c, 9);
    effect_1_id = Int(c, 11);
    effect_2_id = Int(c, 12);
    necessary_type = SKillNecessary(Int(c, 13));
    percentage = Int(c, 14);
    variation_type = Int(c, 15);
    target_type = SkillTarget(Int(c, 16));
    casting_move = Flag(c, 17);
    casting_time = Float(c, 18);
    duration_time = Float(c, 19);
    roll_back_after_skill = Flag(c, 20);
    cool_time = Int(c, 21);
    luncher_range = Float(c, 22);
    // Percent to fraction: a cell of 250 becomes 2.5.
    luncher_speed = Float(c, 23) * 0.01f;
    collision_type = CollisionType(Int(c, 24));
    probability = Float(c, 25);
    reinforce_able = Flag(c, 26);
    costType = MoneyType(Int(c, 27));
    reinforce_cost = Int64(c, 28);
    reinforce_cost_increse_per = Float(c, 29) * 0.01f;
    max_reinforce = Int(c, 30);
    image = Text(c, 31);
    effect_prefab = Text(c, 32);
    cast_sound = Text(c, 33);
    hit_sound = Text(c, 34);
    unlock_type = CharacterType(Int(c, 35));
    unlock_level = Int(c, 36);
    unlock_tooltip = Text(c, 37);
    // Index 39 needs a row of at least 40 cells; a shorter row leaves the prefab name empty.
    effect_cast_prefab = c.size() > 39 ? c[39] : std::string();
}

bool SkillData::IsUnlocked() {
    if (unlock_type == CharacterType::Adventurer)
        unlocked = DataManager::character.objectData.level >= unlock_level;
    else if (unlock_type == CharacterType::Spirit)
        unlocked = DataManager::spirit.objectData.level >= unlock_level;
    else
        unlocked = true;
    return unlocked;
}

bool SkillData::IsUseAble() const {
    return unlocked && Now() >= limit_time;
}

void SkillData::UseSkill(float cooltimeRate) {
    // Without a cool-down of at least 1 ms nothing is started or saved, and the use is not added
    // to the achievement.
    if (!unlocked || cool_time < 1) return;
    // A cool_time of 8000 at rate 0.5 gives 4000 ms, so limit_time lands 4 seconds ahead.
    float ms = float(cool_time) * cooltimeRate;
    limit_time = Now().AddSeconds(double(ms) / 1000.0);
    DataManager::skill.SaveData();
    DataManager::achieve.AddValue(1, AchieveCategory::UseSkill, id);
}

float SkillData::GetTimeValue() const {
    if (!unlocked) return 1;
    // Avoids dividing by zero; the negative result reads as a cool-down already over.
    if (cool_time == 0) return -1;
    return float(limit_time - Now()) * 1000.0f / float(cool_time);
}

int64_t SkillData::GetCost() const {
    // Works in hundredths so each level's rounding keeps two decimals. A cost of 100 growing by
    // 0.05 at level 2 runs 10000, 10500, 11025 and returns 110.
    int64_t c = engine::SaturatingMul(reinforce_cost, 100);
    // Stops once the price is saturated, as further levels could not raise it.
    for (int i = 0; i < reinforce && c < std::numeric_limits<int64_t>::max(); ++i)
        c = engine::SaturatingAdd(c, engine::RoundToInt<int64_t>(reinforce_cost_increse_per * float(c)));
    return c / 100;
}

void SkillData::Reinforce() {
    if (reinforce < std::numeric_limits<int32_t>::max()) ++reinforce;
    DataManager::achieve.SetValue(reinforce, AchieveCategory::AchieveSkillLevel, id);
}

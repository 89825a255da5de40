/*
 * Reads an effect's base figures and growth per level, then derives the figures for one level.
 * CheckReinforce must run before GetValue, which returns the cached results.
 */
#include "economy/skills/skill_effect.h"

#include "economy/tables/table_cells.h"
#include "platform/core/numbers.h"

void SkillEffect::LoadData(const CsvRow& c) {
    using namespace table_cells;
    id = Int(c, 0);
    type = SkillEffectType(Int(c, 1));
    condition_change = SkillEffectCondition(Int(c, 2));
    target_stat = SkillEffectStat(Int(c, 3));
    desc = Text(c, 4);
    production_quanity = Int(c, 5);
    value = Float(c, 6);
    percentage_type = SkillEffectPercent(Int(c, 7));
    percentage = Float(c, 8);
    variation_type = Float(c, 9);
    repeat_apply = Int(c, 10);
    repeat_interval = Float(c, 11);
    Increase_value = Float(c, 12);
    Increase_percentage = Float(c, 13);
}

void SkillEffect::CheckReinforce(int level) {
    auto twoDecimals = [](float base, float increase, int level) {
        // Base 1.5 with increase 0.25 at level 3 gives 225 hundredths, so 2.25. A tie goes to the
        // even side: 0.125 at level 0 is 12.5, rounded to 0.12.
        float hundredths = (base + increase * float(level)) * 100.0f;
        return float(engine::RoundHalfEven(hundredths)) / 100.0f;
    };
    _value = twoDecimals(value, Increase_value, level);
    _percentage = twoDecimals(percentage, Increase_percentage, level);
}

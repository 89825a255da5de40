/*
 * Fills fighter records from table rows, grows monster templates to a stage and turns attack into
 * damage. A template read by LoadData is copied by Clone, and GetAttackDamage draws a random
 * spread that DamageWithSpread applies. Growth and damage use saturating sums, so huge values stop
 * at the integer limit.
 */
#include "economy/creatures/object_data.h"

#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "economy/tables/table_cells.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "platform/core/numbers.h"

#include <algorithm>

namespace {

// A row too short for the column reads as empty text, so callers need no length check.
std::string Cell(const CsvRow& row, int c) {
    return c < int(row.size()) ? row[c] : std::string();
}

bool IsOne(const CsvRow& row, int c) {
    return Cell(row, c) == "1";
}

}  // namespace

ObjectData& ObjectData::LoadData(const CsvRow& cells) {
    using namespace table_cells;
    id = LenientInt(cells, 0);
    statType = LenientInt(cells, 1);
    type = LenientInt(cells, 2);
    nameid = LenientInt(cells, 4);
    level = LenientInt64(cells, 5);
    hp = LenientInt64(cells, 6);
    atk = LenientInt64(cells, 7);
    criticalPer = LenientFloat(cells, 8);
    criticalDmg = LenientFloat(cells, 9);
    dodgePer = LenientFloat(cells, 10);
    criticalDefense = LenientFloat(cells, 11);
    attackRangeHeight = LenientFloat(cells, 12);
    attackRangeWidth = LenientFloat(cells, 13);
    attackSpeed = LenientFloat(cells, 14);
    moveSpeed = LenientFloat(cells, 16);
    isFirstAttack = IsOne(cells, 17);
    isChaseAble = IsOne(cells, 18);
    chaseSpeed = LenientFloat(cells, 19);
    weaknessSkillGroupId = Cell(cells, 20);
    weaknessSkillAddDamagePer = LenientFloat(cells, 21);
    isConditionChangeApply = IsOne(cells, 22);
    imageName = Cell(cells, 23);
    deadEffect = Cell(cells, 24);
    attackSound = Cell(cells, 25);
    damageSound = Cell(cells, 26);
    deadSound = Cell(cells, 27);
    normalAttackId = LenientInt(cells, 28);
    skill_1_id = LenientInt(cells, 29);
    skill_2_id = LenientInt(cells, 30);
    normalAttackPer = LenientFloat(cells, 31);
    skill_1_per = LenientFloat(cells, 32);
    skill_2_per = LenientFloat(cells, 33);
    face_icon = Cell(cells, 35);
    be_attacked_sound = Cell(cells, 36);
    // No column feeds these, so they are zeroed in case the record is filled a second time.
    atk_damage = hit_datame = cooldown_1 = cooldown_2 = cooldown_3 = 0;
    return *this;
}

// Base health and attack go to hp_real and atk_real; hp and atk stay untouched.
void ObjectData::LoadHeroData(const CsvRow& cells) {
    using namespace table_cells;
    needExp = LenientInt64(cells, 1);
    hp_real = LenientInt64(cells, 2);
    atk_real = LenientInt64(cells, 3);
    criticalPer = LenientFloat(cells, 4);
    criticalDmg = LenientFloat(cells, 5);
    dodgePer = LenientFloat(cells, 6);
    attackRangeHeight = LenientFloat(cells, 7);
    attackRangeWidth = LenientFloat(cells, 8);
    attackSpeed = LenientFloat(cells, 9);
    moveSpeed = LenientFloat(cells, 10);
}

// The three factors compound in order: critical, atk_damage, spread. With atk 200, criticalDmg
// 150, atk_damage 50 and a spread of -50, a critical hit goes 300, 450, 225. Without a critical,
// criticalDmg plays no part.
int64_t ObjectData::DamageWithSpread(bool isCritical, float spreadPercent) const {
    float m = isCritical ? criticalDmg * 0.01f : 1.0f;
    int64_t base = engine::Truncate<int64_t>(m * float(atk));
    int64_t d = engine::SaturatingAdd(base, engine::RoundToInt<int64_t>(atk_damage * 0.01f * float(base)));
    return engine::SaturatingAdd(d, engine::Truncate<int64_t>(spreadPercent * 0.01f * float(d)));
}

int64_t ObjectData::GetAttackDamage(bool isCritical) const {
    float range = Global::T_Damage_Error_Range;
    float r = Global::Rand().Range(-range, range);
    return DamageWithSpread(isCritical, r);
}

ObjectData ObjectData::Clone(int32_t stageNum, const StageData& stageData) const {
    ObjectData c = *this;
    c.level = c.exp = c.needExp = c.atk_real = c.hp_real = 0;
    if (stageNum == 0) return c;
    // The growth columns are amounts added per step, not percentages of the template's stats.
    auto grow = [&](const StageData& row, int64_t steps) {
        const bool boss = type == 2;
        c.hp = engine::SaturatingAdd(
            c.hp, engine::SaturatingMul(steps, boss ? row.increase_boss_hp_per : row.increase_hp_per));
        c.atk = engine::SaturatingAdd(
            c.atk, engine::SaturatingMul(steps, boss ? row.increase_boss_atk_per : row.increase_atk_per));
    };
    if (stageData.type_area == StageArea::Field) {
        const StageData* row = DataManager::stage.FindFieldStage(stageData.id);
        if (row && row->field_end_num != 0 && row->increase_frequency != 0) {
            // Stages past the row's end count as the end. With start 1, end 100 and frequency 10,
            // stage 25 gives 2 steps and stage 250 gives 10.
            int32_t n = std::min(stageNum, row->field_end_num) - row->field_start_num + 1;
            grow(*row, n / row->increase_frequency);
        }
    } else if (DataManager::dungeon.IsInifiniteDungeonStage(stageData.group)) {
        // Infinite dungeons have no upper cap here. A frequency of 0 means one step and avoids a
        // division by zero.
        int64_t k = stageData.increase_frequency == 0
                        ? 1
                        : (int64_t(stageNum) + 1 - stageData.field_start_num) / stageData.increase_frequency;
        grow(stageData, k);
    }
    return c;
}

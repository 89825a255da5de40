#include "economy/creatures/object_data.h"

#include "economy/tables/table_cells.h"
#include "foundation/data/global.h"
#include "platform/core/numbers.h"

namespace {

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
    atk_damage = hit_datame = cooldown_1 = cooldown_2 = cooldown_3 = 0;
    return *this;
}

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

/*
 * Loads skills and their effects, restores the saved levels and turns a skill at a level into a
 * number that is summed, applied to a stat record, rolled as a chance or written into a text.
 * GetValue is the common path: it finds the skill, follows effect_1_id to the effect, sets the
 * level there with CheckReinforce and reads the value. The effects are therefore shared,
 * changeable state, and a level must be set before a value is read. LoadData has to run first,
 * since mainSkillValue points into the skills map. Artifacts use the same path with their own
 * skill_1 and reinforce.
 */
#include "economy/skills/skill.h"

#include <stdexcept>

#include "economy/achieve/achieve.h"
#include "economy/creatures/object_data.h"
#include "economy/inventory/inven.h"
#include "economy/stages/dungeon_data.h"
#include "economy/tables/table_cells.h"
#include "foundation/data/data_manager_json.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "foundation/text/localization_manager.h"
#include "platform/core/composite_format.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"

KELVAND_JSON_RECORD(SkillSave, id, reinforce, unlocked)
KELVAND_JSON_RECORD(SkillDataList, reinforces)

namespace {

/// v × 0.01 × base when the effect is a percentage, else v.
double OfBase(float v, bool percent, double base) {
    // A value of 25 with a base of 200 gives about 50 as a percentage and 25 otherwise.
    return percent ? double(v * 0.01f) * base : double(v);
}

// Rounds on each call and stops at the limits of int64_t instead of wrapping. Small bonuses are
// not collected: 0.3 added ten times still adds nothing.
void Add(int64_t& field, double amount) {
    field = engine::SaturatingAdd(field, engine::RoundToInt<int64_t>(amount));
}

}  // namespace

void Skill::LoadData() {
    skills.clear();
    skillEffects.clear();
    mainSkills.clear();
    // Holds pointers into skills, so it has to be emptied whenever that map is.
    mainSkillValue.clear();
    order.clear();
    for (int y = 0; y < kSkillRows; ++y) {
        SkillData d;
        d.LoadData(DataXls::Table_Data("Skill", y));
        d.y = y;
        // A repeated id stops the loading, which keeps order and skills in step: one entry in each
        // per table row.
        if (!skills.emplace(d.id, d).second) throw std::invalid_argument("Skill id twice: " + std::to_string(d.id));
        order.push_back(d.id);
    }
    // Both tables are read with the same row count, so changing kSkillRows affects both loops.
    for (int y = 0; y < kSkillRows; ++y) {
        SkillEffect e;
        e.LoadData(DataXls::Table_Data("Skill_Effect", y));
        if (!skillEffects.emplace(e.id, e).second)
            throw std::invalid_argument("Skill_Effect id twice: " + std::to_string(e.id));
    }
    for (int y = 0; y < kMainSkillRows; ++y) {
        MainSkill m;
        // A row that fails to read is logged and still added. If its skill_id stayed 0, the loop
        // further down passes over it unless a skill has the id 0.
        try {
            const CsvRow& row = DataXls::Table_Data("Main_Skill", y);
            m.id = table_cells::Int(row, 0);
            m.type = MainSkillType(table_cells::Int(row, 1));
            m.skill_id = table_cells::Int(row, 2);
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
        }
        mainSkills.push_back(m);
    }
    // Starts from an empty list, so levels from an earlier load do not linger if nothing is read.
    savedata = SkillDataList();
    saved_state::LoadData(DataManager::SKILL_KEY, savedata);
    // The saved levels must be in place before ApplySkillEffect caps them, and the achievements
    // below must receive the capped levels.
    savedata.OverrideData(skills);
    for (const MainSkill& m : mainSkills)
        if (auto it = skills.find(m.skill_id); it != skills.end()) ApplySkillEffect(it->second);
    for (int32_t id : order)
        DataManager::achieve.SetValue(skills[id].reinforce, AchieveCategory::AchieveSkillLevel, id, false);
}

void Skill::ApplySkillEffect(SkillData& record) {
    // A stored level of 12 for a skill whose top is 10 becomes 10.
    if (record.reinforce >= record.max_reinforce) record.reinforce = record.max_reinforce;
    // The record must live in skills; std::map does not move its elements, so the pointer holds
    // until the map is cleared. A skill added twice would count twice in the sums.
    mainSkillValue.push_back(&record);
}

void SkillDataList::ToList(const std::map<int32_t, SkillData>& skills, const std::vector<int32_t>& order) {
    reinforces.clear();
    for (int32_t id : order) {
        const SkillData& d = skills.at(id);
        reinforces.push_back({d.id, d.reinforce, d.unlocked});
    }
}

void SkillDataList::OverrideData(std::map<int32_t, SkillData>& skills) const {
    for (const SkillSave& saved : reinforces)
        if (auto it = skills.find(saved.id); it != skills.end()) it->second.reinforce = saved.reinforce;
}

void Skill::SaveData() {
    // savedata is only a snapshot, so it is rebuilt from the live records before writing.
    savedata.ToList(skills, order);
    saved_state::SaveData(DataManager::SKILL_KEY, savedata);
}

SkillData& Skill::Get(int32_t id) {
    auto it = skills.find(id);
    if (it == skills.end()) throw std::out_of_range("no skill " + std::to_string(id));
    return it->second;
}

// Skills with the same effect_1_id share one SkillEffect, so a level set for one skill also shows
// through the other.
SkillEffect& Skill::EffectOf(int32_t id) {
    int32_t effect = Get(id).effect_1_id;
    auto it = skillEffects.find(effect);
    if (it == skillEffects.end()) throw std::out_of_range("no skill effect " + std::to_string(effect));
    return it->second;
}

void Skill::CheckReinforce(int32_t id, int level) {
    EffectOf(id).CheckReinforce(level);
}

float Skill::GetValue(int32_t id) {
    return GetValue(id, Get(id).reinforce);
}

float Skill::GetValue(int32_t id, int level) {
    SkillEffect& e = EffectOf(id);
    e.CheckReinforce(level);
    return e.GetValue();
}

float Skill::GetIncreaseValue(int32_t id) {
    // Sets no level, unlike GetValue; the effect stays as its last CheckReinforce left it.
    return EffectOf(id).GetIncreaseValue();
}

bool Skill::IsPercentage(int32_t id) {
    return EffectOf(id).IsPercentage();
}

// None and NONE act as wildcards, while type must match. Raw values are added without regard to
// IsPercentage, so 10 and 5 give 15, and the caller has to know the unit.
float Skill::GetSkillEffectValue(SkillEffectType type, SkillTarget target, SkillEffectStat stat) {
    float sum = 0;
    for (SkillData* d : mainSkillValue) {
        if (target != SkillTarget::None && d->target_type != target) continue;
        const SkillEffect& e = EffectOf(d->id);
        if (e.type != type) continue;
        if (stat != SkillEffectStat::NONE && e.target_stat != stat) continue;
        sum += GetValue(d->id, d->reinforce);
    }
    return sum;
}

void Skill::ApplyMainSkill(ObjectData& stats, SkillTarget target) {
    // There is no wildcard here: None matches only skills whose own target is None. Skills apply
    // in the order of the main skill table, which matters for effects that work on a running
    // value.
    for (SkillData* d : mainSkillValue)
        if (d->target_type == target) ApplySkillEffectPercent(stats, d->id, d->reinforce);
}

void Skill::ApplySkillEffectPercent(ObjectData& r, int32_t id, int level) {
    const float v = GetValue(id, level);
    const bool p = IsPercentage(id);
    const SkillEffect& e = EffectOf(id);
    // Gives v percent of a unit for each counted thing: a value of 50 with 12 weapons adds about 6
    // attack.
    auto count = [&](int64_t n) { return double(v * 0.01f) * double(n); };
    const Inven& inven = DataManager::inven;
    using P = SkillEffectPercent;
    // NONE leaves the choice of field to target_stat; the other kinds pick the field, and often
    // the base, themselves.
    switch (e.percentage_type) {
        case P::NONE: {
            using S = SkillEffectStat;
            switch (e.target_stat) {
                case S::NONE:
                    break;
                case S::CURRENT_HP:
                case S::MAX_HP:
                    // The percentage is taken from hp_real, not from the growing hp, so bonuses
                    // add up without compounding: 10% twice on 1000 gives 1200, not 1210. Attack
                    // works the same way with atk_real.
                    Add(r.hp, OfBase(v, p, double(r.hp_real)));
                    break;
                case S::ATTACK_DAMAGE:
                    Add(r.atk, OfBase(v, p, double(r.atk_real)));
                    break;
                case S::CRITICAL_PER:
                    // Rates and speeds take v as it is, whether or not the effect is marked as a
                    // percentage.
                    r.criticalPer += v;
                    break;
                case S::DODGE_PER:
                    r.dodgePer += v;
                    break;
                case S::ATTACK_SPEED:
                    r.attackSpeed += v;
                    break;
                case S::MOVE_SPEED:
                    r.moveSpeed += v;
                    break;
                case S::EXP:
                    // Truncated rather than rounded: 2.9 adds 2.
                    r.exp = engine::SaturatingAdd(r.exp, engine::Truncate<int32_t>(v));
                    break;
                case S::LEVEL:
                    r.level = engine::SaturatingAdd(r.level, engine::Truncate<int32_t>(v));
                    break;
                case S::COOLTIME:
                    // The effect type picks the cool-down field, and other types change none. v is
                    // added with its sign, so a negative value shortens the cool-down.
                    if (e.type == SkillEffectType::COOLTIME_MAGIC_MISSILE) r.cooldown_1 += v;
                    if (e.type == SkillEffectType::COOLTIME_ARTOMIC_RAY) r.cooldown_2 += v;
                    if (e.type == SkillEffectType::COOLTIME_METEOR_RAIN) r.cooldown_3 += v;
                    break;
                default:
                    throw std::out_of_range("target_stat " + std::to_string(int(e.target_stat)));
            }
            break;
        }
        case P::CURRENT_ATTACK_DAMAGE:
            r.atk_damage += v;
            break;
        case P::CURRENT_HIT_DAMAGE:
            r.hit_datame += v;
            break;
        case P::CURRENT_HP:
        case P::MAX_HP:
            Add(r.hp, OfBase(v, p, double(r.hp_real)));
            break;
        case P::CURRENT_ATK:
            Add(r.atk, OfBase(v, p, double(r.atk_real)));
            break;
        case P::CURRENT_CRITICAL:
            r.criticalPer += v;
            break;
        case P::CURRENT_DODGE:
            r.dodgePer += v;
            break;
        case P::CURRENT_ATK_SPEED:
            r.attackSpeed += v;
            break;
        case P::CURRENT_MOVE_SPEED:
            r.moveSpeed += v;
            break;
        case P::CURRENT_EXP:
            // The base is the running exp itself, so these bonuses compound: 10% twice on 1000
            // gives 1100, then 1210.
            Add(r.exp, OfBase(v, p, double(r.exp)));
            break;
        case P::CURRENT_LEVEL:
            r.level = engine::SaturatingAdd(r.level, engine::Truncate<int32_t>(v));
            break;
        case P::COUNT_WEAPON:
            Add(r.atk, count(inven.GetItemNum(ItemKind::WEAPON)));
            break;
        case P::COUNT_SHIELD:
            Add(r.hp, count(inven.GetItemNum(ItemKind::SHIELD)));
            break;
        case P::COUNT_BOSS:
            Add(r.atk, count(DataManager::achieve.bossCount));
            break;
        case P::COUNT_DUNGEON_ENTER:
            Add(r.atk, count(DataManager::dungeon.GetTotalDungeonEnterNum()));
            break;
        case P::COUNT_EQUIP_LEVELUP:
            Add(r.atk, count(inven.GetLevelupNum()));
            break;
        case P::COUNT_EQUIP_RANKUP:
            Add(r.atk, count(inven.GetRankupNum()));
            break;
        case P::COUNT_COSTUME: {
            double amount = count(inven.GetItemNum(ItemKind::COSTUME));
            // target_stat decides whether costumes raise attack or health; with another stat they
            // change nothing.
            if (e.target_stat == SkillEffectStat::ATTACK_DAMAGE) Add(r.atk, amount);
            if (e.target_stat == SkillEffectStat::MAX_HP) Add(r.hp, amount);
            break;
        }
        default:
            // Kinds from 0 to 38 without a case of their own are accepted and leave the record
            // unchanged; numbers outside that range throw.
            if (int(e.percentage_type) < 0 || int(e.percentage_type) > 38)
                throw std::out_of_range("percentage_type " + std::to_string(int(e.percentage_type)));
            break;
    }
}

ItemPtr Skill::FindSkillType(SkillEffectType type) {
    for (const ItemPtr& a : DataManager::inven.artifactList.list) {
        if (a->isRankUp) continue;
        // The first match decides alone, so a second artifact of the same type adds nothing.
        // EffectOf throws if an artifact checked on the way has an unknown skill_1.
        if (EffectOf(a->skill_1).type == type) return a;
    }
    return nullptr;
}

bool Skill::isSuccessArtifact(SkillEffectType type) {
    ItemPtr a = FindSkillType(type);
    // The value at the artifact's own level, not the skill record's, is the chance in percent.
    // Without such an artifact no roll is made.
    return a && Global::IsSuccessPer(GetValue(a->skill_1, a->reinforce));
}

float Skill::GetArtifactEffectValue(SkillEffectType type) {
    ItemPtr a = FindSkillType(type);
    // Returns a fraction: a value of 15 becomes about 0.15.
    return a ? GetValue(a->skill_1, a->reinforce) * 0.01f : 0.0f;
}

std::string Skill::GetDesc(int32_t id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(Get(id).nameid) : std::string();
}

std::string Skill::GetDesc(int32_t id, int level, bool isBeginning) {
    (void)isBeginning;
    // Must come before e.GetValue below, which reads the effect at whatever level was set last.
    CheckReinforce(id, level);
    const SkillEffect& e = EffectOf(id);
    return ColourDesc(GetDesc(id), e, e.GetValue());
}

std::string Skill::ColourDesc(std::string t, const SkillEffect& e, float v) {
    constexpr const char* kColour = "[7EE2FF]";
    constexpr const char* kEnd = "[-]";
    // Relies on the order of the enumerators: a type inserted between these two would also be
    // treated as one with a produced quantity.
    if (e.type >= SkillEffectType::AUTO_RUBY_MADE && e.type <= SkillEffectType::AUTO_GODWATER_MADE) {
        // The colour code has 8 characters, so the placeholder now begins at at + 8. Searching on
        // from at + 10 skips it; from at + 3 the same one would be found again without end.
        for (size_t at = t.find("{1}"); at != std::string::npos; at = t.find("{1}", at + 10))
            t.replace(at, 3, std::string(kColour) + "{1}" + kEnd);
        return engine::FormatText(t, engine::FormatText("{0:N0}", v), engine::FormatText("{0}", e.production_quanity));
    }
    // The colour starts at the first plus sign, or else at the first placeholder, and ends after
    // the next percent sign, or else after the closing brace. "ATK +{0}%" becomes "ATK
    // [7EE2FF]+{0}%[-]".
    size_t i = t.find('+');
    if (i == std::string::npos) i = t.find('{');
    if (i != std::string::npos) {
        t.insert(i, kColour);
        size_t percent = t.find('%', i);
        if (percent != std::string::npos)
            t.insert(percent + 1, kEnd);
        else if (size_t brace = t.find('}'); brace != std::string::npos)
            t.insert(brace + 1, kEnd);
    }
    // A whole value such as 12 is shown without decimals, while 12.5 keeps them.
    const bool whole = v == float(int64_t(v));
    return engine::FormatText(t, engine::FormatText(whole ? "{0:N0}" : "{0:N}", v));
}

bool Skill::Reinforce(int32_t id, int level) {
    (void)level;
    float chance = Get(id).probability;
    engine::Log::Info(engine::FormatText("스킬 강화 시도, 확률 : {0}%", chance));
    // This only rolls. The skill's reinforce stays as it was, so raising the level is up to the
    // caller.
    return Global::IsSuccessPer(chance);
}

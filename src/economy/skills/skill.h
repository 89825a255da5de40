#pragma once
// The skill registry: every skill and effect by id, the main skills of the hero, the smith and the spirit, value
// queries, applying skills to a stat record and the chance effects of owned artifacts. Stores the skill levels.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/items/item.h"
#include "economy/skills/skill_data.h"
#include "economy/skills/skill_effect.h"

class ObjectData;

struct MainSkill {
    int32_t id = 0;
    MainSkillType type = MainSkillType::Character;
    int32_t skill_id = 0;
};

/// A skill's stored progress: only `reinforce` is read back.
struct SkillSave {
    int32_t id = 0;
    int32_t reinforce = 0;
    bool unlocked = false;
};

/// The stored skill levels, every skill in table order.
struct SkillDataList {
    std::vector<SkillSave> reinforces;

    /// The records of the map, in the table's order, become the list.
    void ToList(const std::map<int32_t, SkillData>& skills, const std::vector<int32_t>& order);
    /// Copies each stored level into the map's record of that id; ids the table no longer has are passed over.
    void OverrideData(std::map<int32_t, SkillData>& skills) const;
};

class Skill {
public:
    static constexpr int kSkillRows = 715;
    static constexpr int kMainSkillRows = 32;

    std::map<int32_t, SkillData> skills;
    std::map<int32_t, SkillEffect> skillEffects;
    std::vector<MainSkill> mainSkills;
    std::vector<SkillData*> mainSkillValue;
    /// Skill ids in table order (the stored list keeps it).
    std::vector<int32_t> order;

    void LoadData();
    void SaveData();
    /// A main skill at loading: its level stops at the skill's top, and it joins `mainSkillValue`.
    void ApplySkillEffect(SkillData& record);
    /// The skill's value at its own level, or at a level.
    float GetValue(int32_t id);
    float GetValue(int32_t id, int level);
    float GetIncreaseValue(int32_t id);
    bool IsPercentage(int32_t id);
    void CheckReinforce(int32_t id, int level);
    /// The sum of the main skills of one effect type, for a target (None: all) and a stat (NONE: all).
    float GetSkillEffectValue(SkillEffectType type, SkillTarget target, SkillEffectStat stat);
    void ApplyMainSkill(ObjectData& stats, SkillTarget target);
    void ApplySkillEffectPercent(ObjectData& stats, int32_t id, int level);
    /// The first owned, not ranked-up artifact whose skill has an effect of this type.
    ItemPtr FindSkillType(SkillEffectType type);
    bool isSuccessArtifact(SkillEffectType type);
    int32_t isGet2X(SkillEffectType type) { return isSuccessArtifact(type) ? 2 : 1; }
    float GetArtifactEffectValue(SkillEffectType type);
    /// The skill's name text; empty without the texts.
    std::string GetDesc(int32_t id);
    /// The name text filled with the value at a level, the value coloured.
    std::string GetDesc(int32_t id, int level, bool isBeginning);
    /// The colouring and filling of a description text, apart from where the text comes from.
    static std::string ColourDesc(std::string text, const SkillEffect& effect, float value);
    bool isExist(int32_t id) const { return skills.contains(id); }
    /// One upgrade roll of an item skill: its `probability` is the chance in percent.
    bool Reinforce(int32_t id, int level);

    /// The skill and its first effect; throws std::out_of_range for an unknown id.
    SkillData& Get(int32_t id);
    SkillEffect& EffectOf(int32_t id);

private:
    /// The stored list, read at loading and rebuilt at every save.
    SkillDataList savedata;
};

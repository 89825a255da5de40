#pragma once
// Runes: owned triangle and square pieces with three random abilities that grow with every enchant. The kinds
// come from "Item_Rune", the abilities from "Rune_Ability"; the next rune key is stored under "RunePK".

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/data_container.h"
#include "economy/inventory/money_type.h"
#include "economy/items/item_enums.h"

class ObjectData;

enum class AbilityType : int32_t {
    AttackPower = 1,
    MaxHp = 2,
    AttackSpeed = 3,
    MoveSpeed = 4,
    CriticalRate = 5,
    DodgeRate = 6,
    AttackDamage = 7,
    HitDamage = 8,
    CooldownMagicMissile = 9,
    CooldownAtomicRay = 10,
    CooldownMeteorRain = 11
};
enum class AbilityValueType : int32_t { Fixed = 1, Percentage = 2 };

struct BaseRune {
    int32_t id = 0;
    ItemKind type = ItemKind::RUNE;
    ItemCategory category = ItemCategory::RuneTriangle;
    ItemGrade grade = ItemGrade::LOW;
    int32_t nameid = 0, descid = 0;
    std::string icon;
    int32_t sortOrder = 0;
    int32_t beginningLevel = 0;
    int32_t maxLevel = 0;  ///< enchants the rune takes
    int32_t abilityGroupId = 0;
    MoneyType reinforceCostType = MoneyType::None;
    std::array<int64_t, 10> reinforceCost{};
    MoneyType sellCostType = MoneyType::None;
    int64_t sellCost = 0;

    /// The kind's name in the player's language (empty before the texts have loaded).
    std::string get_name() const;
};

struct BaseRuneAbility {
    int32_t id = 0;
    AbilityType type = AbilityType::AttackPower;
    int32_t groupId = 0;
    int32_t nameid = 0;
    AbilityValueType valueType = AbilityValueType::Fixed;
    std::array<float, 10> value{};  ///< the possible gains of one enchant

    /// The ability's name: a format whose one placeholder takes the value.
    std::string get_name() const;
};

class RuneData {
public:
    static constexpr int kAbilityCount = 3;

    int32_t pk = 0;
    int32_t id = 0;
    std::array<int32_t, kAbilityCount> abilityID{};
    std::array<float, kAbilityCount> abilityValue{};
    int32_t reinforceCount = 0;
    bool isNewRune = false;
    std::array<std::optional<BaseRuneAbility>, kAbilityCount> abilityData;

    /// A new rune of a kind with three different abilities of its group drawn at random.
    RuneData& Init(int32_t runeId, int32_t key);
    void UpdateAbilityData();
    const BaseRune* get_baseData() const;
    /// One enchant: pays its price and adds a random gain to each ability (never below 0). False when the rune
    /// is at its top or the price cannot be paid.
    bool Reinforce(std::array<float, kAbilityCount>& gains);
    void ApplySkill(ObjectData& stats) const;
    bool IsEquiped() const;
    bool IsEquiped(int32_t mainSkillType) const;
};

class RuneList {
public:
    explicit RuneList(std::string key = "RuneData") : saveKey(std::move(key)) {}
    std::vector<RuneData> list;
    std::string saveKey;

    void Save() const;
    void Load();
    RuneData* Find(int32_t pk);
    const RuneData* Compare(const RuneData& rune) const;
};

class Rune : public DataContainer {
public:
    static constexpr int kRowCount = 42;
    static constexpr int kAbilityRowCount = 96;

    int32_t pkIndex = 1;
    std::vector<BaseRune> list;
    std::map<int32_t, std::vector<BaseRuneAbility>> ability;

    void LoadData() override;
    void SaveData() override;
    /// Makes a rune of a kind, adds it to the owned runes and stores both.
    RuneData& New(int32_t runeId);
    const BaseRune* Find(int32_t id) const;
};

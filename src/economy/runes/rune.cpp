/*
 * Creates, strengthens, applies and stores runes. Rune holds the tables of kinds and abilities and
 * hands out keys; RuneData is one owned rune, which refers to its kind by id; RuneList keeps the
 * owned runes and saves them. The tables must be loaded before a rune is made or its abilities are
 * looked up. Saved runes carry only ability ids and values, so after RuneList::Load each rune
 * needs UpdateAbilityData before Reinforce or ApplySkill can affect its stats.
 */
#include "economy/runes/rune.h"

#include "economy/characters/character.h"
#include "economy/creatures/object_data.h"
#include "economy/inventory/inven.h"
#include "economy/tables/table_cells.h"
#include "foundation/data/data_manager_json.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "foundation/text/localization_manager.h"
#include "platform/core/numbers.h"

// The stored form of a rune. The ability rows are left out, as they can be found again by
// abilityID.
struct RuneSave {
    int32_t pk = 0, id = 0;
    std::array<int32_t, RuneData::kAbilityCount> abilityID{};
    std::array<float, RuneData::kAbilityCount> abilityValue{};
    int32_t reinforceCount = 0;
    bool isNewRune = false;
};
KELVAND_JSON_RECORD(RuneSave, pk, id, abilityID, abilityValue, reinforceCount, isNewRune)
struct RuneListSave {
    std::vector<RuneSave> list;
    std::string saveKey;
};
KELVAND_JSON_RECORD(RuneListSave, list, saveKey)

RuneData& RuneData::Init(int32_t runeId, int32_t key) {
    pk = key;
    id = runeId;
    reinforceCount = 0;
    abilityValue = {};
    isNewRune = true;
    abilityID = {};
    abilityData = {};
    // Looks the kind up by id, so id has to be set first. An unknown kind or group returns a rune
    // with its key but no abilities.
    const BaseRune* base = get_baseData();
    const auto& groups = DataManager::rune.ability;
    auto it = base ? groups.find(base->abilityGroupId) : groups.end();
    if (it == groups.end()) return *this;
    const auto& group = it->second;
    std::vector<int> drawn;
    for (int k = 0; k < kAbilityCount && k < int(group.size()); ++k) {
        // The roll is a rank among the abilities not yet drawn, and the loop below turns it into a
        // group index. With 1 and 3 drawn from a group of five, rank 2 passes 1 to become 3, then
        // passes 3 to become 4, the third one free. The drawn indexes must be walked in ascending
        // order: taking 3 before 1 would end on 3 again.
        int r = Global::Rand().Range(0, int(group.size()) - k);
        std::vector<int> sorted = drawn;
        std::sort(sorted.begin(), sorted.end());
        for (int d : sorted)
            if (d <= r) ++r;
        drawn.push_back(r);
        abilityID[k] = group[r].id;
        abilityData[k] = group[r];
    }
    return *this;
}

void RuneData::UpdateAbilityData() {
    const BaseRune* base = get_baseData();
    const auto& groups = DataManager::rune.ability;
    auto it = base ? groups.find(base->abilityGroupId) : groups.end();
    for (int k = 0; k < kAbilityCount; ++k) {
        // Cleared first, so an id no longer in the group leaves the slot empty, and the other
        // methods skip it.
        abilityData[k].reset();
        if (it == groups.end()) continue;
        for (const auto& a : it->second)
            if (a.id == abilityID[k]) abilityData[k] = a;
    }
}

namespace {

std::string TextOf(int32_t id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

}  // namespace

std::string BaseRune::get_name() const {
    return TextOf(nameid);
}

std::string BaseRuneAbility::get_name() const {
    return TextOf(nameid);
}

const BaseRune* RuneData::get_baseData() const {
    return DataManager::rune.Find(id);
}

bool RuneData::Reinforce(std::array<float, kAbilityCount>& gains) {
    const BaseRune* base = get_baseData();
    if (!base || reinforceCount >= base->maxLevel) return false;
    // The table has ten prices, so enchants from the eleventh on cost nothing.
    const int64_t price = reinforceCount < 10 ? base->reinforceCost[reinforceCount] : 0;
    // Payment comes before any change, so a refusal leaves the rune and gains as they were. A cost
    // type without an entry in the inventory's money is not charged.
    if (DataManager::inven.money.contains(base->reinforceCostType) &&
        !DataManager::inven.GetMoney(base->reinforceCostType).AddValue(-engine::BigInt(price), true))
        return false;
    ++reinforceCount;
    gains = {};
    for (int k = 0; k < kAbilityCount; ++k) {
        if (!abilityData[k]) continue;
        // Each ability rolls separately among its ten values. gains reports the roll itself, even
        // where the floor cuts it: a value of 2 with a roll of -5 becomes 0, and gains holds -5.
        gains[k] = abilityData[k]->value[size_t(Global::Rand().Range(0, 10))];
        abilityValue[k] = std::max(0.0f, abilityValue[k] + gains[k]);
    }
    return true;
}

void RuneData::ApplySkill(ObjectData& r) const {
    for (int k = 0; k < kAbilityCount; ++k) {
        if (!abilityData[k]) continue;
        const float v = abilityValue[k];
        // Percentages are taken from the base stat and not from the running total, so bonuses add
        // up without compounding: two of 5 percent on a base of 1000 give 100. The sum stops at
        // the limits of int64_t instead of wrapping.
        auto grow = [&](int64_t& field, int64_t base) {
            if (abilityData[k]->valueType == AbilityValueType::Fixed)
                field = engine::SaturatingAdd(field, engine::RoundToInt<int64_t>(v));
            else if (abilityData[k]->valueType == AbilityValueType::Percentage)
                field = engine::SaturatingAdd(field, engine::RoundToInt<int64_t>(double(v * 0.01f) * double(base)));
        };
        switch (abilityData[k]->type) {
            case AbilityType::AttackPower:
                grow(r.atk, r.atk_real);
                break;
            case AbilityType::MaxHp:
                grow(r.hp, r.hp_real);
                break;
            // From here on the value is added as it is; valueType matters only to attack power and
            // health.
            case AbilityType::AttackSpeed:
                r.attackSpeed += v;
                break;
            case AbilityType::MoveSpeed:
                r.moveSpeed += v;
                break;
            case AbilityType::CriticalRate:
                r.criticalPer += v;
                break;
            case AbilityType::DodgeRate:
                r.dodgePer += v;
                break;
            case AbilityType::AttackDamage:
                r.atk_damage += v;
                break;
            case AbilityType::HitDamage:
                r.hit_datame += v;
                break;
            case AbilityType::CooldownMagicMissile:
                r.cooldown_1 += v;
                break;
            case AbilityType::CooldownAtomicRay:
                r.cooldown_2 += v;
                break;
            case AbilityType::CooldownMeteorRain:
                r.cooldown_3 += v;
                break;
        }
    }
}

bool RuneData::IsEquiped() const {
    return IsEquiped(1) || IsEquiped(3);
}

// Type 1 checks the character and type 3 the spirit; any other type gives false. Both slots are
// compared by key, so another rune of the same kind does not count.
bool RuneData::IsEquiped(int32_t mainSkillType) const {
    const Character* who = mainSkillType == 1   ? &DataManager::character
                           : mainSkillType == 3 ? &DataManager::spirit
                                                : nullptr;
    return who && (who->runeTrianglePK == pk || who->runeSquarePK == pk);
}

void RuneList::Save() const {
    RuneListSave s;
    s.saveKey = saveKey;
    for (const RuneData& r : list)
        s.list.push_back({r.pk, r.id, r.abilityID, r.abilityValue, r.reinforceCount, r.isNewRune});
    saved_state::SaveData(saveKey, s);
}

void RuneList::Load() {
    auto s = saved_state::LoadData<RuneListSave>(saveKey);
    // With nothing stored the list stays as it is, rather than being emptied.
    if (!s) return;
    list.clear();
    for (const RuneSave& e : s->list) {
        RuneData& r = list.emplace_back();
        r.pk = e.pk;
        r.id = e.id;
        r.abilityID = e.abilityID;
        r.abilityValue = e.abilityValue;
        r.reinforceCount = e.reinforceCount;
        r.isNewRune = e.isNewRune;
    }
}

RuneData* RuneList::Find(int32_t key) {
    for (RuneData& r : list)
        if (r.pk == key && key != 0) return &r;
    return nullptr;
}

// Gives the first owned rune of the same kind, or the argument itself when there is none. The
// result is never null, but may point at the argument and must not outlive it.
const RuneData* RuneList::Compare(const RuneData& rune) const {
    for (const RuneData& r : list)
        if (r.id == rune.id) return &r;
    return &rune;
}

void Rune::LoadData() {
    using namespace table_cells;
    list.clear();
    ability.clear();
    for (int y = 0; y < kRowCount; ++y) {
        const CsvRow& c = DataXls::Table_Data("Item_Rune", y);
        BaseRune b;
        b.id = Int(c, 0);
        b.type = ItemKind(Int(c, 1));
        b.category = ItemCategory(Int(c, 2));
        b.grade = ItemGrade(Int(c, 3));
        b.nameid = Int(c, 5);
        b.sortOrder = Int(c, 6);
        b.beginningLevel = Int(c, 7);
        b.maxLevel = Int(c, 8);
        b.descid = Int(c, 10);
        b.abilityGroupId = Int(c, 11);
        b.reinforceCostType = MoneyType(Int(c, 12));
        for (int i = 0; i < 10; ++i)
            b.reinforceCost[i] = Int64(c, 13 + i);
        b.sellCostType = MoneyType(Int(c, 23));
        b.sellCost = Int64(c, 24);
        b.icon = Text(c, 25);
        list.push_back(b);
    }
    // Abilities are grouped by groupId in table order; Init draws by position within such a group.
    for (int y = 0; y < kAbilityRowCount; ++y) {
        const CsvRow& c = DataXls::Table_Data("Rune_Ability", y);
        BaseRuneAbility a;
        a.id = Int(c, 0);
        a.type = AbilityType(Int(c, 1));
        a.groupId = Int(c, 2);
        a.nameid = Int(c, 4);
        a.valueType = AbilityValueType(Int(c, 5));
        for (int i = 0; i < 10; ++i)
            a.value[i] = Float(c, 6 + i);
        ability[a.groupId].push_back(a);
    }
    // Keys start at 1 when none is stored or the stored text does not parse.
    pkIndex = DataXls::ParseInt(DataManager::LOADDATA(DataManager::RUNE_PK_KEY, "1")).value_or(1);
}

void Rune::SaveData() {
    DataManager::SAVEDATA(DataManager::RUNE_PK_KEY, std::to_string(pkIndex));
}

RuneData& Rune::New(int32_t runeId) {
    const int32_t key = pkIndex++;
    RuneData rune;
    rune.Init(runeId, key);
    // The advanced counter is stored before the rune, so a stop between the two saves skips a key
    // instead of giving it out twice.
    SaveData();
    RuneList& owned = DataManager::inven.runeList;
    owned.list.push_back(rune);
    // Writes the whole list as it stands in memory, so the owned runes must be loaded before the
    // first call.
    owned.Save();
    // The reference leads into the vector, and the next rune added may invalidate it.
    return owned.list.back();
}

const BaseRune* Rune::Find(int32_t id) const {
    for (const BaseRune& b : list)
        if (b.id == id) return &b;
    return nullptr;
}

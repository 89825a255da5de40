/*
 * Keeps the player's items, currencies and dungeon levels, and ties them to the save, the item
 * table, achievements and the game clock. LoadData merges saved records with the table, then
 * restores the currencies and starts artifact production. Later changes come through GetItem and
 * RankUp, which update the lists, report achievements and save. ListOf maps an item kind to its
 * list, and the other methods rely on it for routing, so a new kind has to be added there first.
 */
#include "economy/inventory/inven.h"

#include "foundation/ui/ui_manager.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/skills/skill.h"
#include "foundation/clock/time_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "forge_battle/forge/tab_reinforce.h"
#include "forge_battle/town/town_manager.h"
#include "platform/core/numbers.h"

namespace {

// LoadData creates one Money for each entry here; a type left out would make GetMoney throw.
constexpr MoneyType kCurrencies[] = {MoneyType::Gold,  MoneyType::Ruby,  MoneyType::Crystal,
                                     MoneyType::Jelly, MoneyType::Medal, MoneyType::Divine};

// These amounts apply only when the save holds no readable value for the currency.
int StartAmount(MoneyType type) {
    switch (type) {
        case MoneyType::Gold:
            return Global::T_START_GOLD;
        case MoneyType::Ruby:
            return Global::T_START_RUBY;
        case MoneyType::Crystal:
            return Global::T_START_CRYSTAL;
        case MoneyType::Jelly:
            return Global::T_START_JELLY;
        case MoneyType::Medal:
            return Global::T_START_MEDAL;
        case MoneyType::Divine:
            return Global::T_START_DIVINE;
        default:
            return 0;
    }
}

/// A stored number that cannot be read counts as absent, so a damaged value falls back to the new game's.
engine::BigInt ReadAmount(const char* key, int def) {
    // The default is passed twice: as text for a missing key, and as a number for stored text that
    // does not parse.
    return engine::BigInt::Parse(DataManager::LOADDATA(key, std::to_string(def))).value_or(engine::BigInt(def));
}

// Saturates to 64 bits and then clamps to 32, so an oversized stored level cannot wrap: 5000000000
// reads as 2147483647.
int32_t ReadLevel(const char* key, int def) {
    return int32_t(std::clamp<int64_t>(ReadAmount(key, def).ToInt64Saturated(), INT32_MIN, INT32_MAX));
}

}  // namespace

Inven::Inven()
    : weaponList(DataManager::WEAPON_DATA_KEY),
      shieldList(DataManager::SHIELD_DATA_KEY),
      accList(DataManager::ACC_DATA_KEY),
      artifactList(DataManager::ARTIFACT_DATA_KEY),
      deliveryList(DataManager::DELIVERY_DATA_KEY),
      materialList(DataManager::MATERIAL_DATA_KEY),
      costumeList(DataManager::COSTUME_DATA_KEY) {}

Money& Inven::GetMoney(MoneyType type) {
    return money.at(type);
}

std::vector<ItemList*> Inven::AllLists() {
    return {&weaponList, &shieldList, &accList, &artifactList, &deliveryList, &materialList, &costumeList};
}

std::vector<const ItemList*> Inven::AllLists() const {
    return {&weaponList, &shieldList, &accList, &artifactList, &deliveryList, &materialList, &costumeList};
}

ItemList* Inven::ListOf(ItemKind kind) {
    // Dropping const is legal here because this overload runs on a non-const object.
    return const_cast<ItemList*>(static_cast<const Inven*>(this)->ListOf(kind));
}

const ItemList* Inven::ListOf(ItemKind kind) const {
    switch (kind) {
        case ItemKind::WEAPON:
            return &weaponList;
        case ItemKind::SHIELD:
            return &shieldList;
        case ItemKind::ACC:
            return &accList;
        case ItemKind::ARTIFACT:
        // Both artifact kinds share one list, so code that needs just one of them must also test
        // the record's type, as GetItemNum does.
        case ItemKind::RARE_ARTIFACT:
            return &artifactList;
        case ItemKind::DELIVERY:
            return &deliveryList;
        case ItemKind::CRAFT:
            return &materialList;
        case ItemKind::COSTUME:
            return &costumeList;
        default:
            return nullptr;
    }
}

// The item table must be loaded before this runs: with an empty table, the cleanup below would
// drop each owned item.
void Inven::LoadData() {
    for (ItemList* l : AllLists())
        l->Load();
    runeList.Load();
    for (RuneData& r : runeList.list)
        r.UpdateAbilityData();

    // Collects the table's ids during the merge, so that saved records whose row no longer exists
    // can be removed afterwards.
    std::set<int> tableIds;
    for (const ItemPtr& row : DataManager::item.list) {
        tableIds.insert(row->id);
        if (ItemList* l = ListOf(row->type)) CheckList(*l, row);
    }
    for (ItemList* l : AllLists())
        std::erase_if(l->list, [&](const ItemPtr& r) { return !tableIds.contains(r->id); });

    for (auto& r : weaponList.list)
        r->CheckReinforce();
    for (auto& r : shieldList.list)
        r->CheckReinforce();

    money.clear();
    for (MoneyType type : kCurrencies) {
        Money m(type);
        // The map receives a copy of m, so its label, effect and amount must be set before the
        // emplace. Without a UI, or without a slot for the currency, only the amount is filled in.
        if (UIManager* ui = UIManager::I())
            if (UIManager::CurrencySlot* slot = ui->Slot(type)) {
                m.targetLabel = slot->label;
                m.targetEffect = slot->effect;
            }
        m.Set(ReadAmount(MoneyKey(type), StartAmount(type)));
        money.emplace(type, m);
    }
    LevelDungeon = ReadLevel(DataManager::LEVEL_DUNGEON_KEY, Global::T_Start_Dungeon_Level);
    LevelPortal = ReadLevel(DataManager::LEVEL_PORTAL_KEY, Global::T_Start_Portal_Level);
    CheckArtifact();

    Achieve& achieve = DataManager::achieve;
    for (const ItemList* l : {&weaponList, &shieldList, &accList, &artifactList}) {
        for (const ItemPtr& r : l->list) {
            achieve.SetValue(r->reinforce, AchieveCategory::ItemLevel, r->id, false);
            achieve.SetValue(r->isRankUp ? 1 : 0, AchieveCategory::ItemRank, r->id, false);
            achieve.AddValue(1, AchieveCategory::AchieveItem, r->id, false);
        }
        // The guard is needed because back() on an empty vector is undefined.
        if (!l->list.empty()) {
            ItemKind k = l->list.back()->type;
            achieve.SetValue(GetItemNum(k), AchieveCategory::AchieveItemType, int32_t(k), false);
        }
    }
    achieve.SetValue(LevelDungeon, AchieveCategory::DungeonLevel, 0, false);
    achieve.SetValue(LevelPortal, AchieveCategory::DungeonPortal, 0, false);
}

void Inven::CheckInvenCommonData() {
    DataManager::character.SyncData();
    DataManager::spirit.SyncData();
}

namespace {

// Links the effect that produces a currency to the currency paid and to the effect that multiplies
// it.
struct Production {
    SkillEffectType made;
    MoneyType currency;
    SkillEffectType doubled;
};
// Gold has no row, so no artifact effect produces it through this table.
constexpr Production kProductions[] = {
    {SkillEffectType::AUTO_RUBY_MADE, MoneyType::Ruby, SkillEffectType::RUBY_MADE_2X},
    {SkillEffectType::AUTO_CRYSTAL_MADE, MoneyType::Crystal, SkillEffectType::CRYSTAL_MADE_2X},
    {SkillEffectType::AUTO_JELLY_MADE, MoneyType::Jelly, SkillEffectType::JELLY_MADE_2X},
    {SkillEffectType::AUTO_MEDAL_MADE, MoneyType::Medal, SkillEffectType::MEDAL_MADE_2X},
    {SkillEffectType::AUTO_GODWATER_MADE, MoneyType::Divine, SkillEffectType::DIVINE_MADE_2X},
};

}  // namespace

// Only registers actions on the clock; the payouts happen when they fire. Without a clock it does
// nothing, and production waits for a later call. The period comes from the artifact's level, so
// it is fixed at the moment of registration.
void Inven::CheckArtifact() {
    TimeManager* clock = TimeManager::instance;
    if (!clock) return;
    Skill& registry = DataManager::skill;
    for (const ItemPtr& a : artifactList.list) {
        if (!registry.isExist(a->skill_1)) continue;
        float period = registry.GetValue(a->skill_1, a->reinforce);
        // Written as a negated comparison so that a NaN period is skipped along with zero and
        // negative ones.
        if (!(period > 0)) continue;
        const SkillEffect& effect = registry.EffectOf(a->skill_1);
        for (const Production& p : kProductions) {
            if (effect.type != p.made) continue;
            const int32_t amount = effect.production_quanity;
            // The action outlives this loop, so it takes the table row and the amount by value.
            // The multiplier is asked for on each firing, so a change to it counts without
            // registering again: an amount of 5 with a multiplier of 2 pays 10. Widening to 64
            // bits first keeps the product from overflowing.
            clock->AddTimeAction(p.made, period, [p, amount] {
                int64_t made = int64_t(amount) * DataManager::skill.isGet2X(p.doubled);
                DataManager::inven.GetMoney(p.currency).AddValue(made, true);
            });
        }
        // The automatic level-up buys the forge's level-up whenever it is on offer and affordable.
        if (effect.type == SkillEffectType::AUTO_EQUIP_LEVELUP)
            clock->AddTimeAction(effect.type, period, [] {
                // The town and its forge tab are looked up on each firing, and the action does
                // nothing while either is absent.
                auto* town = TownManager::I();
                if (auto* forge = town ? dynamic_cast<TabReinforce*>(town->tabReinforce.TryGet()) : nullptr)
                    forge->AutoLevelUp();
            });
    }
}

// An owned record is refreshed from its table row and stays in place. An unowned row is skipped
// when marked NonAcheive; otherwise it joins the list at its beginning level.
void Inven::CheckList(ItemList& list, const ItemPtr& row) {
    if (ItemPtr owned = list.Find(row->id)) {
        owned->LoadData(DataManager::item.FindItemData(row->id));
        return;
    }
    if (row->beginning == ItemBeginning::NonAcheive) return;
    row->reinforce = row->beginningLevel;
    // The list takes the table's own record, not a copy, so later changes to it also show through
    // the item table.
    list.list.push_back(row);
}

void Inven::SaveData() {
    for (ItemList* l : AllLists())
        l->Save();
    runeList.Save();
    // Before LoadData the map is empty, so a save at that point writes no currency.
    for (auto& [type, m] : money)
        m.SaveData();
    DataManager::SAVEDATA(DataManager::LEVEL_DUNGEON_KEY, std::to_string(LevelDungeon));
    DataManager::SAVEDATA(DataManager::LEVEL_PORTAL_KEY, std::to_string(LevelPortal));
}

void Inven::SaveItem(const ItemData& item) {
    if (const ItemList* l = ListOf(item.type)) l->Save();
    // Runes are kept outside the seven lists, so ListOf gives null for them and they are stored
    // here.
    if (item.type == ItemKind::RUNE) runeList.Save();
}

ItemPtr Inven::FindItemData(int id) const {
    for (const ItemList* l : AllLists())
        if (ItemPtr r = l->Find(id)) return r;
    return nullptr;
}

bool Inven::isHaveItem(ItemKind kind, int id) const {
    const ItemList* l = ListOf(kind);
    return l && l->Find(id);
}

// A new item is added to its list at its beginning level. For an item already owned, the stored
// record stays and the one passed in is not added. A kind without a list is still counted for
// achievements. Each non-null call ends in a full save.
void Inven::GetItem(const ItemPtr& item) {
    if (!item) return;
    ItemList* l = ListOf(item->type);
    if (l && !l->Find(item->id)) {
        // Only a new item starts at its beginning level: a package may hand out an item already owned.
        item->reinforce = item->beginningLevel;
        l->list.push_back(item);
        if (item->type == ItemKind::WEAPON || item->type == ItemKind::SHIELD) CheckInvenCommonData();
    } else if (!l) {
        item->reinforce = item->beginningLevel;
    }
    // Costumes trigger the recalculation even when already owned, unlike weapons and shields,
    // which do so only when new.
    if (item->type == ItemKind::COSTUME) CheckInvenCommonData();
    DataManager::achieve.AddValue(1, AchieveCategory::AchieveItem, item->id, false);
    DataManager::achieve.SetValue(GetItemNum(item->type), AchieveCategory::AchieveItemType, int32_t(item->type), false);
    SaveData();
}

int32_t Inven::GetItemNum(ItemKind kind) const {
    const int k = int(kind);
    // The list is used below without a null test, so this range may cover only kinds that ListOf
    // knows.
    if (k < 1 || k > 8) return 0;
    const ItemList* l = ListOf(kind);
    // Items sharing a sort order count once: orders 1, 1 and 2 give 2.
    std::set<int32_t> orders;
    for (const auto& r : l->list)
        if (r->type == kind) orders.insert(r->sort_order);
    return int32_t(orders.size());
}

int32_t Inven::GetLevelupNum() const {
    // Summed in 64 bits and clamped at the end, so many high levels cannot overflow the result.
    int64_t sum = 0;
    for (const ItemList* l : {&weaponList, &shieldList})
        for (const auto& r : l->list)
            sum += r->reinforce;
    return int32_t(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

int32_t Inven::GetRankupNum() const {
    int32_t n = 0;
    // ChangeItem leaves the replaced record in its list with the flag set, which is what makes
    // this count possible.
    for (const ItemList* l : {&weaponList, &shieldList})
        for (const auto& r : l->list)
            n += r->isRankUp ? 1 : 0;
    return n;
}

void Inven::AddItemData(ItemData& target, const ItemList& list) {
    for (const ItemPtr& record : list.list) {
        // A ranked-up record stays in the list beside its successor, so adding both would count
        // the same item twice.
        if (record->isRankUp) continue;
        target.atk = engine::SaturatingAdd(target.atk, record->atk);
        target.hp = engine::SaturatingAdd(target.hp, record->hp);
    }
}

// Swaps the records through ChangeItem and then re-equips whoever wore the old one. Does nothing
// when either record is null or the old one cannot be ranked up. Kinds not listed in the switch
// change no list but still reach the save.
void Inven::RankUp(const ItemPtr& before, const ItemPtr& after) {
    if (!before || !after || !before->isRankupAble) return;
    switch (before->type) {
        case ItemKind::WEAPON:
        case ItemKind::SHIELD:
            ChangeItem(*ListOf(before->type), before, after);
            // The hero and the spirit are checked separately, since both may wear the same id.
            for (Character* who : {&DataManager::character, &DataManager::spirit}) {
                int32_t worn = before->type == ItemKind::WEAPON ? who->weaponId : who->shieldId;
                if (worn == before->id) who->EquipItem(after);
            }
            break;
        case ItemKind::ACC:
        case ItemKind::ARTIFACT:
        case ItemKind::CRAFT:
        case ItemKind::COSTUME:
            ChangeItem(*ListOf(before->type), before, after);
            break;
        default:
            break;
    }
    SaveData();
}

// Flags the old record and puts the new one directly in front of it: with ids 10, 11, 12, ranking
// 11 up into 21 gives 10, 21, 11, 12. Experience carries over, while the level stays as the caller
// set it.
void Inven::ChangeItem(ItemList& list, const ItemPtr& before, const ItemPtr& after) {
    before->isRankUp = true;
    after->beginning = ItemBeginning::Acheive;
    after->exp = before->exp;
    auto it = std::find_if(list.list.begin(), list.list.end(), [&](const ItemPtr& r) { return r->id == before->id; });
    // When the old id is not in the list, the new record goes before the last one. An empty list
    // is handled apart because end() - 1 would be invalid there.
    if (it == list.list.end()) it = list.list.empty() ? list.list.end() : list.list.end() - 1;
    list.list.insert(it, after);
    Achieve& achieve = DataManager::achieve;
    achieve.SetValue(1, AchieveCategory::ItemRank, before->id);
    if (before->type == ItemKind::WEAPON || before->type == ItemKind::SHIELD)
        achieve.AddValue(1, AchieveCategory::ItemRankUp, 0);
    else if (before->type == ItemKind::ARTIFACT)
        achieve.AddValue(1, AchieveCategory::ArtifactRankUp, 0);
    // Comes last, so the recalculation starts with the flag and the list already updated.
    CheckInvenCommonData();
}

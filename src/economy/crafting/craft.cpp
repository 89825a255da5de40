/*
 * Builds the costume recipes from the item table and moves each along its chain of materials until
 * the costume can be made. Craft::LoadData joins the stored progress with the table rows and
 * orders the chains. From then on itemIndex drives everything: material() gives the current
 * record, experience and level-ups act on it, and RankUp moves the index on. Once the index passes
 * the last material, material() is null, and only then can CraftBlocker let Craft through.
 */
#include "economy/crafting/craft.h"

#include <algorithm>

#include "economy/inventory/inven.h"
#include "economy/skills/skill.h"
#include "foundation/data/data_manager_json.h"

// Only the order number and the progress are stored; materials and craftItem are filled again by
// Craft::LoadData.
KELVAND_JSON_RECORD(CraftData, itemOrder, itemIndex)
KELVAND_JSON_RECORD(CraftList, list)

namespace {

// Warnings of the craft page.
constexpr int32_t kTextMaterialLeft = 100184;
constexpr int32_t kTextSkillTooLow = 100185;
constexpr int32_t kTextItemTooLow = 100186;

/// Orders a chain from the first material to the one that ranks up into the costume; links that do not join keep
/// their table order.
void OrderChain(std::vector<ItemPtr>& chain, int32_t costumeId) {
    // Works from the end towards the front. For costume 30 and the chain 20, 10, where 10 ranks up
    // into 20 and 20 into 30, the pass moves 20 to the back and gives 10, 20.
    int32_t current = costumeId;
    const size_t n = chain.size();
    for (size_t j = 0; j + 1 < n; ++j) {
        auto end = chain.begin() + long(n - j);
        auto it = std::find_if(chain.begin(), end, [&](const ItemPtr& m) { return m->rankup_item_id == current; });
        // Without a match current stays the same, so later passes find nothing either and the
        // remaining front keeps its order.
        if (it == end) continue;
        // The pointer is copied first because erase makes the iterator invalid.
        ItemPtr found = *it;
        chain.erase(it);
        chain.insert(chain.begin() + long(n - 1 - j), found);
        current = found->id;
    }
}

}  // namespace

ItemPtr CraftData::material() const {
    return itemIndex >= 0 && itemIndex < int(materials.size()) ? materials[itemIndex] : nullptr;
}

ItemPtr CraftData::nextMaterial() const {
    return itemIndex + 1 >= 0 && itemIndex + 1 < int(materials.size()) ? materials[itemIndex + 1] : nullptr;
}

ItemPtr CraftData::lastMaterial() const {
    return materials.empty() ? nullptr : materials.back();
}

bool CraftData::RankUp() {
    if (itemIndex >= int(materials.size())) return false;
    if (ItemPtr next = nextMaterial()) {
        DataManager::inven.RankUp(material(), next);
        // The successor row is the owned record from now on.
        materials[itemIndex + 1] = DataManager::inven.materialList.Compare(next);
    }
    // The last material has no successor, so only the index moves: with three materials it goes
    // from 2 to 3, which marks the chain as done. The next call returns false.
    ++itemIndex;
    DataManager::craft.craftList.Save();
    return true;
}

bool CraftData::LevelUpMaterial() {
    ItemPtr m = material();
    // A material that cannot level is never charged: the level-up would take the price and grant nothing.
    if (!m || !m->isLevelUpAble || m->reinforce >= m->MaxLevel() || m->exp < m->needExp) return false;
    // A refused payment returns before the level-up. A cost type without an entry in the money map
    // is not charged.
    if (DataManager::inven.money.contains(m->LevelUpCostType) &&
        !DataManager::inven.GetMoney(m->LevelUpCostType).AddValue(-engine::BigInt(m->GetLevelUpCost()), true))
        return false;
    m->ReinforceToExp();
    return true;
}

int32_t CraftData::CraftBlocker() const {
    if (material()) return kTextMaterialLeft;
    if (!craftItem) return kTextMaterialLeft;
    Skill& skills = DataManager::skill;
    // A skill id of 0 means no condition; otherwise a missing skill blocks just as one below the
    // required level does.
    if (craftItem->GainSkill_id != 0 && (!skills.isExist(craftItem->GainSkill_id) ||
                                         skills.GetValue(craftItem->GainSkill_id) < craftItem->GainSkill_level))
        return kTextSkillTooLow;
    if (craftItem->GainItem_id != 0)
        if (ItemPtr needed = DataManager::inven.FindItemData(craftItem->GainItem_id);
            needed && needed->reinforce < craftItem->GainItem_level)
            return kTextItemTooLow;
    return 0;
}

int32_t CraftData::Craft() {
    // CraftBlocker also refuses a missing craftItem, so GetItem is reached only with a record.
    if (int32_t blocker = CraftBlocker()) return blocker;
    DataManager::inven.GetItem(craftItem);
    return 0;
}

void CraftList::Load() {
    saved_state::LoadData(saveKey, *this);
}

void CraftList::Save() const {
    saved_state::SaveData(saveKey, *this);
}

void Craft::LoadData() {
    craftList.Load();
    Inven& inven = DataManager::inven;
    for (const ItemPtr& row : DataManager::item.list) {
        if (row->category != ItemCategory::Craft) continue;
        auto it = std::find_if(craftList.list.begin(), craftList.list.end(),
                               [&](const CraftData& c) { return c.itemOrder == row->sort_order; });
        if (it == craftList.list.end()) {
            craftList.list.emplace_back().itemOrder = row->sort_order;
            // The iterator is taken again because emplace_back may move the list's storage.
            it = craftList.list.end() - 1;
        }
        if (row->type == ItemKind::CRAFT) it->materials.push_back(inven.materialList.Compare(row));
        if (row->type == ItemKind::COSTUME) it->craftItem = inven.costumeList.Compare(row);
    }
    // Ordering waits until the whole table is read, since the costume that ends a chain may come
    // after its materials.
    for (CraftData& c : craftList.list)
        OrderChain(c.materials, c.craftItem ? c.craftItem->id : 0);
}

void Craft::IncreaseExp(const BlackSmithData& smith) {
    for (CraftData& c : craftList.list)
        if (ItemPtr m = c.material()) m->IncreaseExp(smith, 1.0f);
}

void Craft::IncreaseExp(int64_t exp) {
    for (CraftData& c : craftList.list)
        if (ItemPtr m = c.material()) m->IncreaseExp(exp);
}

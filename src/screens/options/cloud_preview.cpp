/*
 * Turns the text of a cloud save into a Preview of its hero, worn items and best stage, using
 * local records in place of the live ones. Read parses each section on its own, so a bad one is
 * logged and the rest still count. The item lists are then joined with the item table and cleared
 * of unknown ids, and only after that are the worn items looked up.
 */
#include "screens/options/cloud_preview.h"

#include <set>

#include "economy/achieve/achieve.h"
#include "economy/inventory/inven.h"
#include "economy/inventory/item_list.h"
#include "economy/items/item.h"
#include "economy/items/t_character.h"
#include "foundation/data/data_manager.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"

namespace cloud_preview {
namespace {

constexpr const char* kAchieveKey = "Achieve";
constexpr const char* kHeroKey = "CharacterData";

struct Lists {
    ItemList weapons{"WeaponData"}, shields{"ShieldData"}, accessories{"AccData"}, costumes{"CostumeData"};

    ItemList* Of(ItemKind kind) {
        switch (kind) {
            case ItemKind::WEAPON:
                return &weapons;
            case ItemKind::SHIELD:
                return &shields;
            case ItemKind::ACC:
                return &accessories;
            case ItemKind::COSTUME:
                return &costumes;
            default:
                return nullptr;
        }
    }
    // These point into the same object, so a Lists must not be copied: the copy's pointers would
    // still lead to the first one's lists.
    ItemList* All[4] = {&weapons, &shields, &accessories, &costumes};
};

/// Joins the item table to a previewed list as the inventory does, but with fresh records: the table's records may
/// be the live game's own items, and the preview must not change their levels.
void Merge(ItemList& list, const ItemPtr& row) {
    if (ItemPtr kept = list.Find(row->id)) {
        kept->LoadData(DataManager::item.FindItemData(row->id));
        return;
    }
    if (row->beginning == ItemBeginning::NonAcheive) return;
    ItemPtr fresh = DataManager::item.MakeFresh(row->id);
    if (!fresh) return;
    // An item that the save does not hold is added at its starting level.
    fresh->reinforce = fresh->beginningLevel;
    list.list.push_back(fresh);
}

// Finds the item with this id. If it is missing and firstWhenMissing is set, the first of the list
// stands in and id is rewritten to match; otherwise the result is null and id stays as it was.
ItemPtr WornOr(const ItemList& list, int32_t& id, bool firstWhenMissing) {
    if (ItemPtr worn = list.Find(id)) return worn;
    if (!firstWhenMissing || list.list.empty()) return nullptr;
    id = list.list.front()->id;
    return list.list.front();
}

}  // namespace

Preview Read(std::string_view cloudText) {
    Preview preview;
    Achieve achieve;
    Lists lists;
    // Set before parsing, so that unreadable text still returns a hero at level 1.
    preview.hero.objectData.level = 1;
    preview.hero.objectData.exp = 0;

    auto doc = engine::ParseJson(cloudText);
    if (!doc || !doc->is_object()) {
        engine::Log::Error("cloud save data error");
        return preview;
    }
    // Each section is a string that holds JSON of its own. The returned pointer leads into doc and
    // is valid only as long as doc is.
    auto text = [&](const char* key) -> const std::string* {
        auto it = doc->find(key);
        return it != doc->end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
    };
    auto fail = [](const char* key) { engine::Log::Error(std::string(key) + " data error"); };

    if (const std::string* t = text(kAchieveKey)) {
        // Read into a separate record, so a section that fails halfway leaves highStage at its
        // default.
        Achieve read;
        if (FromJsonText(*t, read))
            achieve.highStage = read.highStage;
        else
            fail(kAchieveKey);
    }
    if (const std::string* t = text(kHeroKey); t && !preview.hero.FromJson(*t)) fail(kHeroKey);
    for (ItemList* list : lists.All)
        if (const std::string* t = text(list->saveKey.c_str()); t && !list->FromJson(*t)) fail(list->saveKey.c_str());

    std::set<int32_t> tableIds;
    for (const ItemPtr& row : DataManager::item.list) {
        tableIds.insert(row->id);
        if (ItemList* list = lists.Of(row->type)) Merge(*list, row);
    }
    // Drops saved items whose id the table does not hold. This must come before WornOr, or a worn
    // id could still find one of them.
    for (ItemList* list : lists.All)
        std::erase_if(list->list, [&](const ItemPtr& item) { return !tableIds.contains(item->id); });

    Character& hero = preview.hero;
    if (const CharacterData* row = DataManager::TChar.GetData(hero.objectData.id, CharacterType::Adventurer)) {
        hero.characterData = *row;
        hero.objectData.id = row->id;
        hero.objectData.nameid = row->nameid;
    }
    preview.highStage = achieve.highStage;
    // Weapon and shield fall back to the first item of their list, while aura, ring and costume
    // may stay empty.
    preview.weapon = WornOr(lists.weapons, hero.weaponId, true);
    preview.shield = WornOr(lists.shields, hero.shieldId, true);
    preview.aura = WornOr(lists.accessories, hero.auraId, false);
    preview.ring = WornOr(lists.accessories, hero.ringId, false);
    preview.costume = WornOr(lists.costumes, hero.costumeid, false);
    return preview;
}

}  // namespace cloud_preview

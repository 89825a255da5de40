/*
 * Turns a list of owned items into JSON text and back, and moves that text through the save store
 * under the list's own key. Saving copies the records into plain ItemSave rows; loading parses the
 * text into such rows and builds new ItemData records from them. Design values such as type and
 * grade do not travel, so a loaded record has them at their defaults until its table row is read.
 */
#include "economy/inventory/item_list.h"

#include <utility>

#include "economy/inventory/inven.h"
#include "foundation/data/data_manager.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"

namespace {

/// The saved part of an owned item.
struct ItemSave {
    int32_t id = 0;
    int32_t reinforce = 0;
    int32_t reinforceRestore = 0;
    bool isRankUp = false;
    int64_t exp = 0;
};
KELVAND_JSON_RECORD(ItemSave, id, reinforce, reinforceRestore, isRankUp, exp)

struct ItemListSave {
    std::vector<ItemSave> list;
    std::string saveKey;
};
KELVAND_JSON_RECORD(ItemListSave, list, saveKey)

}  // namespace

void ItemList::Save() const {
    // The owned lists change with every stroke of the hammer: they are encoded when the store commits. Any other
    // list (a copy) may be gone by then and is encoded now.
    for (const ItemList* owned : std::as_const(DataManager::inven).AllLists())
        if (owned == this) return DataManager::SAVEDATA_LATER(saveKey, [this] { return ToJson(); });
    DataManager::SAVEDATA(saveKey, ToJson());
}

void ItemList::Load() {
    std::string text = DataManager::LOADDATA(saveKey, "");
    if (!FromJson(text)) engine::Log::Error("Error LOADTEXT");
}

ItemPtr ItemList::Find(int id) const {
    // A linear search in which the first match wins. The shared record itself is returned, so a
    // change made through it reaches the list.
    for (const auto& r : list)
        if (r->id == id) return r;
    return nullptr;
}

ItemPtr ItemList::Compare(const ItemPtr& item) const {
    // A null item skips the search and comes back as null.
    auto owned = item ? Find(item->id) : nullptr;
    return owned ? owned : item;
}

std::string ItemList::ToJson() const {
    ItemListSave s;
    s.saveKey = saveKey;
    for (const auto& r : list)
        s.list.push_back({r->id, r->reinforce, r->reinforceRestore, r->isRankUp, r->exp});
    return engine::WriteJson(s);
}

bool ItemList::FromJson(std::string_view text) {
    // Load passes an empty text when nothing is stored under the key; that counts as success and
    // keeps the current records.
    if (text.empty()) return true;
    ItemListSave s;
    // The parsed key is not copied back: the list keeps its own key whatever the text holds.
    s.saveKey = saveKey;
    std::string error;
    if (!engine::ReadJsonInto(text, s, &error)) return false;
    // Cleared only after the whole text has parsed. Pointers handed out earlier keep the old
    // records alive, but those are no longer in the list.
    list.clear();
    for (const auto& e : s.list) {
        auto r = std::make_shared<ItemData>();
        r->id = e.id;
        r->reinforce = e.reinforce;
        r->reinforceRestore = e.reinforceRestore;
        r->isRankUp = e.isRankUp;
        r->exp = e.exp;
        list.push_back(std::move(r));
    }
    return true;
}

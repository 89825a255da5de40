// The cloud save text and its preview. The preview reads any text without touching the game or the store. A
// restore takes a text whole or not at all: a refused one leaves the save exactly as it was, an accepted one makes
// every value read back as the text holds it, and the save can be written as a cloud text again afterwards.

#include <string>

#include "economy/inventory/inven.h"
#include "economy/items/item.h"
#include "foundation/data/data_manager.h"
#include "fuzz_world.h"
#include "platform/core/json_record.h"
#include "platform/core/utf8.h"
#include "screens/options/cloud_preview.h"

namespace {

/// The levels of the item table and of everything owned: what a preview must never change.
std::string LiveItems() {
    std::string out;
    for (const ItemPtr& row : DataManager::item.list)
        out += std::to_string(row->id) + ":" + std::to_string(row->reinforce) + ",";
    for (const ItemList* list : DataManager::inven.AllLists())
        for (const ItemPtr& item : list->list)
            out += std::to_string(item->id) + ":" + std::to_string(item->reinforce) + ";";
    return out;
}

void CheckRestored(std::string_view text) {
    auto doc = engine::ParseJson(text);
    if (!doc || !doc->is_object()) fuzz::Broken("a text that is not a JSON object was restored");
    for (auto& [key, value] : doc->items()) {
        const std::string& v = value.get_ref<const std::string&>();
        if (key.empty() || key == DataManager::ALL_KEYS || !engine::IsValidUtf8(key) || !engine::IsValidUtf8(v))
            continue;
        if (DataManager::LOADDATA(key, "\x01missing", false) != v) fuzz::Broken("restored value differs: " + key);
    }
    try {
        (void)DataManager::GetDataToString();
    } catch (const std::exception& e) {
        fuzz::Broken(std::string("after a restore the save cannot be written as a cloud text: ") + e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::Get(true);
    const std::string_view text = fuzz::Text(data, size);
    const std::string before = world.SaveText();
    const std::string items = LiveItems();

    (void)cloud_preview::Read(text);
    if (world.Wrote() || LiveItems() != items) fuzz::Broken("the preview changed the game");

    if (!DataManager::SetDataFromCloud(text)) {
        if (world.Wrote() || world.SaveText() != before) fuzz::Broken("a refused restore changed the save");
        return 0;
    }
    CheckRestored(text);
    world.RestoreSave();
    return 0;
}

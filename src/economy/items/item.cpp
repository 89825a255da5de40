/*
 * Builds one shared record per row of the item table and answers lookups by id. A record's place
 * in the list equals its row number, which is how an id leads back to its raw cells. The shop
 * query filters these same records against the inventory and returns them shared, not copied.
 */
#include "economy/items/item.h"

#include <stdexcept>
#include <string>

#include "economy/inventory/inven.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"

namespace {
constexpr const char* kTable = "Item";
}

void Item::LoadData() {
    list.clear();
    for (int y = 0; y < kRowCount; ++y) {
        auto record = std::make_shared<ItemData>();
        record->LoadData(DataXls::Table_Data(kTable, y));
        // Must follow LoadData, since it derives hp, atk and the experience need from the cells
        // just read.
        record->CheckReinforce();
        list.push_back(std::move(record));
    }
}

ItemPtr Item::FindItem(int id) const {
    for (const auto& r : list)
        if (r->id == id) return r;
    return nullptr;
}

const CsvRow& Item::FindItemData(int id) const {
    // Relies on the list keeping table order; sorting it would pair ids with the wrong rows.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->id == id) return DataXls::Table_Data(kTable, int(i));
    throw std::out_of_range("no item " + std::to_string(id));
}

ItemPtr Item::MakeFresh(int id) const {
    // Checked first so that an unknown id gives null instead of the exception FindItemData throws.
    if (!FindItem(id)) return nullptr;
    auto record = std::make_shared<ItemData>();
    record->LoadData(FindItemData(id));
    record->CheckReinforce();
    return record;
}

std::vector<ItemPtr> Item::GetBuyItemList(ItemKind kind, ItemCategory category) const {
    const Inven& inven = DataManager::inven;
    // Kinds where a row without a purchase currency is left out.
    const bool forSaleOnly = kind == ItemKind::WEAPON || kind == ItemKind::SHIELD || kind == ItemKind::ARTIFACT;
    const bool unownedOnly =
        forSaleOnly || kind == ItemKind::ACC || kind == ItemKind::DELIVERY || kind == ItemKind::COSTUME;
    std::vector<ItemPtr> out;
    for (const auto& r : list) {
        if (r->type != kind) continue;
        if (forSaleOnly && r->BuyMoneyType == MoneyType::None) continue;
        // The category narrows accessories only; for other kinds the argument has no effect.
        if (kind == ItemKind::ACC && r->category != category) continue;
        if (unownedOnly && inven.isHaveItem(r->type, r->id)) continue;
        out.push_back(r);
    }
    return out;
}

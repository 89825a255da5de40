#pragma once
// The "Item" table: every item of the game in table order. The inventory adopts these records as the owned
// ones when an item is owned from the start or acquired from its row.

#include <memory>
#include <vector>

#include "economy/items/item_data.h"

using ItemPtr = std::shared_ptr<ItemData>;

class Item {
public:
    static constexpr int kRowCount = 590;
    std::vector<ItemPtr> list;

    void LoadData();
    ItemPtr FindItem(int id) const;
    /// The cells of the row that holds the id; the id must exist (throws otherwise).
    const CsvRow& FindItemData(int id) const;
    /// The rows of one kind the player can still obtain (see the shop and artifact lists).
    std::vector<ItemPtr> GetBuyItemList(ItemKind kind, ItemCategory category) const;
    /// A new record read from the row of that id; null when the id is not in the table.
    ItemPtr MakeFresh(int id) const;
};

#pragma once
// One list of owned items, stored under its own key.

#include <string>
#include <vector>

#include "economy/items/item.h"

class ItemList {
public:
    explicit ItemList(std::string key = {}) : saveKey(std::move(key)) {}

    std::vector<ItemPtr> list;
    std::string saveKey;

    void Save() const;
    /// Reads the saved list over this one: each record gets only its saved progress.
    void Load();
    ItemPtr Find(int id) const;
    /// The owned record with the item's id, or the given record when none is owned.
    ItemPtr Compare(const ItemPtr& item) const;
    std::string ToJson() const;
    /// Replaces the records with those of the text; false (list unchanged) when it cannot be read.
    bool FromJson(std::string_view text);
};

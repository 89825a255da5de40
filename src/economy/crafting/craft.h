#pragma once
// Costume recipes: a chain of crafting materials that grow with hammer strokes and rank up one into the next;
// when the chain is done and the costume's conditions hold, the costume is crafted. Stored under "CraftData".

#include <cstdint>
#include <string>
#include <vector>

#include "economy/items/item.h"

struct BlackSmithData;

class CraftData {
public:
    // Saved.
    int32_t itemOrder = 0;  ///< the sort order the recipe's items share
    int32_t itemIndex = 0;  ///< the current material; the chain length once done

    std::vector<ItemPtr> materials;
    ItemPtr craftItem;

    ItemPtr material() const;
    ItemPtr nextMaterial() const;
    ItemPtr lastMaterial() const;
    /// Turns the current material into the next one; false once the chain is done.
    bool RankUp();
    /// The paid level-up of the current material; false when it is not ready or cannot be paid.
    bool LevelUpMaterial();
    /// Why the costume cannot be crafted now (the warning text), or 0 when it can.
    int32_t CraftBlocker() const;
    /// Crafts the costume when nothing blocks it; returns the blocker's text, 0 on success.
    int32_t Craft();
};

struct CraftList {
    std::vector<CraftData> list;
    std::string saveKey = "CraftData";
    void Load();
    void Save() const;
};

class Craft {
public:
    CraftList craftList;

    void LoadData();
    void SaveData() const { craftList.Save(); }
    /// One hammer stroke for the current material of every unfinished recipe.
    void IncreaseExp(const BlackSmithData& smith);
    void IncreaseExp(int64_t exp);
};

#pragma once
// Everything the player owns: seven lists of items, the levels of the field dungeon and its portal, and the six
// currencies. Loads by merging the saved lists with the item table.

#include <map>

#include "economy/inventory/item_list.h"
#include "economy/inventory/money.h"
#include "economy/runes/rune.h"

class Inven {
public:
    Inven();

    ItemData CommonData;
    ItemList weaponList, shieldList, accList, artifactList, deliveryList, materialList, costumeList;
    RuneList runeList;
    int32_t LevelDungeon = 0;
    int32_t LevelPortal = 0;
    std::map<MoneyType, Money> money;

    /// The currency; Gold to Divine only (throws std::out_of_range before loading or for None).
    Money& GetMoney(MoneyType type);
    void LoadData();
    void SaveData();
    /// Stores only the list of the item's kind.
    void SaveItem(const ItemData& item);
    /// Merges one table row into an owned list.
    static void CheckList(ItemList& list, const ItemPtr& row);
    /// The owned record with that id, searched list by list; null when none.
    ItemPtr FindItemData(int id) const;
    bool isHaveItem(const ItemData& item) const { return isHaveItem(item.type, item.id); }
    bool isHaveItem(ItemKind kind, int id) const;
    /// Acquires an item from its table row; an item already owned keeps its level.
    void GetItem(const ItemPtr& item);
    /// How many different sort orders the owned items of a kind have.
    int32_t GetItemNum(ItemKind kind) const;
    /// Sum of the levels of the owned weapons and shields.
    int32_t GetLevelupNum() const;
    /// How many owned weapons and shields have been ranked up.
    int32_t GetRankupNum() const;
    /// Adds the attack and health of every record of the list that has not been ranked up to the target's.
    static void AddItemData(ItemData& target, const ItemList& list);
    /// Ranks `before` up into `after` (made fresh from its successor row and paid for by the caller).
    void RankUp(const ItemPtr& before, const ItemPtr& after);
    static void ChangeItem(ItemList& list, const ItemPtr& before, const ItemPtr& after);
    /// Recomputes the hero's and the spirit's stats.
    static void CheckInvenCommonData();
    /// (Re)starts the timed production of the owned artifacts on the game clock: one action per effect kind, at
    /// the shortest period among the artifacts that give it.
    void CheckArtifact();
    /// The list that holds items of a kind; null for NONE, RUNE and unknown kinds.
    ItemList* ListOf(ItemKind kind);
    const ItemList* ListOf(ItemKind kind) const;
    /// The seven item lists in their search order.
    std::vector<ItemList*> AllLists();
    std::vector<const ItemList*> AllLists() const;
};

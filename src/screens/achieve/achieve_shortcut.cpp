// Where each kind of achievement sends the player: a town tab, and for some a page or a popup of it.

#include <algorithm>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/items/item.h"
#include "economy/items/item_data.h"
#include "economy/skills/skill.h"
#include "economy/stages/dungeon_data.h"
#include "forge_battle/forge/tab_reinforce.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/ui/toggle.h"
#include "screens/achieve/achieve_item.h"
#include "screens/character/tab_character.h"
#include "screens/character/tab_character_pages.h"
#include "screens/delivery/tab_delivery.h"
#include "screens/dungeon/dungeon_item.h"
#include "screens/dungeon/tab_dungeon.h"
#include "screens/inventory/popup_inven.h"
#include "screens/skill/tab_skill.h"

namespace {

TownManager* Town() {
    return TownManager::I();
}

// Gives null both for an empty reference and for a tab of another class, so callers need a single
// test.
template <class T>
T* TabOf(const engine::Ref<Tab>& tab) {
    Tab* t = tab.TryGet();
    return t ? dynamic_cast<T*>(t) : nullptr;
}

void DeliveryPage() {
    if (auto* town = Town()) TabDelivery::Show(*town, TabDelivery::Page::Delivery);
}

void Forge() {
    if (auto* town = Town()) town->OnClickTabEquip();
}

/// The inventory on one slot with one item chosen, for the hero.
void OpenInventory(InvenType type, ItemKind kind, ItemCategory category, ItemPtr selected) {
    // The request travels in static members of PopupInven, so they are filled in before the popup
    // is shown. The reset comes first so that it cannot undo the values set here.
    PopupInven::ResetRequest();
    PopupInven::type = type;
    PopupInven::tab = kind;
    PopupInven::category = category;
    PopupInven::targetType = MainSkillType::Character;
    // May be null, as when ItemShortcut finds nothing in the inventory; the popup then gets a kind
    // without a chosen item.
    PopupInven::selectItemData = std::move(selected);
    if (auto* ui = UIManager::I()) ui->ShowInvenPopup();
}

/// The delivery page or the artifact tab; false for the kinds the inventory shows.
bool KindTab(ItemKind kind) {
    auto* town = Town();
    if (kind == ItemKind::DELIVERY) {
        DeliveryPage();
        return true;
    }
    if (kind == ItemKind::ARTIFACT) {
        // The kind counts as handled even without a town, so callers do not go on to open the
        // inventory for an artifact.
        if (town) town->OnClickTabArtifact();
        return true;
    }
    return false;
}

// Opens the skill tab first and picks the page afterwards, the same order SkillOf and HeroPage
// use.
void SkillPage(MainSkillType page) {
    auto* town = Town();
    if (!town) return;
    town->OnClickTabSkill();
    if (auto* tab = TabOf<TabSkill>(town->tabSkill)) tab->ChangeTab(page);
}

/// The forge, and the inventory on the row's item unless the forge already hammers it.
void ItemShortcut(const AchieveData& row) {
    if (KindTab(row.targetItemType)) return;
    Forge();
    auto* town = Town();
    auto* forge = town ? TabOf<TabReinforce>(town->tabReinforce) : nullptr;
    if (forge && forge->isSelect(row.targetItemId)) return;
    ItemPtr owned = DataManager::inven.FindItemData(row.targetItemId);
    // An item the player owns decides the kind itself; otherwise the row's targetItemType picks
    // the inventory tab.
    OpenInventory(InvenType::Reinforce, owned ? owned->type : row.targetItemType, ItemCategory::None, owned);
}

/// The hero's own piece of a kind, in the inventory.
void WornItem(ItemKind kind) {
    const Character& hero = DataManager::character;
    // Weapon and shield open the inventory for reinforcing, ring and costume open it for the
    // character. Kinds without a case go to KindTab, which does nothing unless they are delivery
    // or artifact.
    switch (kind) {
        case ItemKind::WEAPON:
            OpenInventory(InvenType::Reinforce, kind, ItemCategory::None, hero.weapon);
            return;
        case ItemKind::SHIELD:
            OpenInventory(InvenType::Reinforce, kind, ItemCategory::None, hero.shield);
            return;
        case ItemKind::ACC:
            // Accessories are the one kind here that needs a category, since the piece shown is
            // the ring.
            OpenInventory(InvenType::Character, kind, ItemCategory::Ring, hero.ring);
            return;
        case ItemKind::COSTUME:
            OpenInventory(InvenType::Character, kind, ItemCategory::None, hero.costume);
            return;
        default:
            KindTab(kind);
            return;
    }
}

/// The inventory on a table item, on the tab of its kind.
void TableItem(const AchieveData& row) {
    if (KindTab(row.targetItemType)) return;
    ItemPtr item = DataManager::item.FindItem(row.targetItemId);
    // An id the item table does not know opens nothing.
    if (!item) return;
    // Only accessories are split by category; for other kinds the table item's category is
    // dropped.
    const ItemCategory category = item->type == ItemKind::ACC ? item->category : ItemCategory::None;
    // The owned item is preferred because it is the player's own record. Without one the table
    // entry is passed, so the popup can still be asked for an item not yet gained.
    OpenInventory(InvenType::Character, item->type, category,
                  DataManager::inven.isHaveItem(*item) ? DataManager::inven.FindItemData(item->id) : item);
}

// The tab opens before the search, so a skill id that no main skill carries still brings the
// player to the skill tab, on whatever page it shows.
void SkillOf(int32_t skillId) {
    auto* town = Town();
    if (!town) return;
    town->OnClickTabSkill();
    for (const MainSkill& main : DataManager::skill.mainSkills)
        if (main.skill_id == skillId) {
            if (auto* tab = TabOf<TabSkill>(town->tabSkill)) tab->ChangeTab(main.type);
            return;
        }
}

// Returns the tab so a caller can go on to something on the page, as the AchieveRank case does.
// Null means there is no town or the tab is not a TabCharacter.
TabCharacter* HeroPage() {
    auto* town = Town();
    if (!town) return nullptr;
    town->OnClickTabCharacter();
    auto* tab = TabOf<TabCharacter>(town->tabCharacter);
    if (tab) tab->ChangeTab(MainSkillType::Character);
    return tab;
}

/// The dungeon tab, and unless a dungeon is being played, the enter popup of the first dungeon `wanted` picks.
/// The dungeon's own row is pressed when the tab has it, so that a locked dungeon says why instead of opening.
template <class Pick>
void DungeonTab(Pick wanted) {
    auto* town = Town();
    if (!town) return;
    town->OnClickTabDungeon();
    // During a dungeon run the player gets the tab but no enter popup.
    if (auto* side = SideViewManager::I(); side && side->isEnterDungeon()) return;
    // The search follows list order, so when several dungeons satisfy `wanted` the earliest one is
    // used.
    auto it =
        std::find_if(DataManager::dungeon.dungeons.list.begin(), DataManager::dungeon.dungeons.list.end(), wanted);
    if (it == DataManager::dungeon.dungeons.list.end()) return;
    // Rows are matched by address, not by id: DungeonItem::data has to point into
    // DataManager::dungeon's own list for its row to be found.
    if (auto* tab = TabOf<TabDungeon>(town->tabDungeon))
        for (const auto& ref : tab->Items())
            if (DungeonItem* row = ref.TryGet(); row && row->data == &*it) {
                row->OnClickEnter();
                return;
            }
    // Reached when the tab has no live row for this dungeon, so the popup is opened directly.
    if (auto* ui = UIManager::I()) ui->ShowDungeonEnterPopup(*it);
}

}  // namespace

// Chooses the destination by category; which target field counts, item, skill or stage, depends on
// the case. The town is tested once here so the cases can use it directly, while the helpers fetch
// it again for themselves.
void AchieveItem::AchieveShortcut(const AchieveData& row) {
    TownManager* town = Town();
    if (!town) return;
    using C = AchieveCategory;
    switch (row.category) {
        case C::ItemLevel:
        case C::ItemRank:
            ItemShortcut(row);
            return;
        case C::NormalMonster:
        case C::BossMonster:
        case C::Hammering:
        case C::AutoHammering:
        case C::DungeonEnter:
            Forge();
            return;
        case C::FieldClear:
            if (auto* ui = UIManager::I()) ui->ShowMoveStagePopup();
            return;
        case C::AchieveItemType:
            WornItem(row.targetItemType);
            return;
        case C::AchieveLevel:
            town->OnClickTabCharacter();
            return;
        case C::AchieveRank:
            // Both the tab and its character page can be absent, and evolution is pressed only
            // when both are there.
            if (auto* tab = HeroPage())
                if (auto* hero = tab->character.TryGet()) hero->OnClickEvolution();
            return;
        case C::AchieveSkillLevel:
            SkillOf(row.targetSkillId);
            return;
        case C::AchieveItem:
            TableItem(row);
            return;
        case C::CharacterStat:
            SkillPage(MainSkillType::Character);
            return;
        case C::SpiritStat:
            SkillPage(MainSkillType::Spirit);
            return;
        case C::DeliveryItem:
        case C::Delivery:
            DeliveryPage();
            return;
        case C::DungeonLevel:
        case C::DungeonPortal:
            DungeonTab([](const DungeonData& d) { return d.type == DungeonType::Infinite; });
            return;
        case C::DungeonClear:
            // The row's stage group may be any of a dungeon's three groups: a targetStageId of 12
            // picks a dungeon whose boss_stage_group_id is 12 just as well as one whose
            // stage_group_id is. The id is copied into the lambda.
            DungeonTab([group = row.targetStageId](const DungeonData& d) {
                return d.stage_group_id == group || d.normal_stage_group_id == group || d.boss_stage_group_id == group;
            });
            return;
        case C::CharacterEquipItem:
            Forge();
            if (auto* tab = TabOf<TabCharacter>(town->tabCharacter)) {
                tab->ChangeTab(MainSkillType::Character);
                if (auto* hero = tab->character.TryGet()) hero->UpdatePage(0);
            }
            return;
        case C::SpiritEquipItem:
            HeroPage();
            return;
        // Categories without a destination, such as PlayTime and OnTime, leave the player where
        // they are.
        default:
            return;
    }
}

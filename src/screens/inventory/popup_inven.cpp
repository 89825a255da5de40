/*
 * Runs the inventory popup: a row of tabs, a horizontal strip of item cells and an InfoItem panel
 * for the chosen item. The panel's lastItemData is at the centre: the strip is filled from that
 * item's kind, and the preview shows it. A tab or cell click changes the panel's item, and the
 * callback handed to the panel in Open runs InfoUpdate. scrollItemList and cellRows_ run in
 * parallel, so index i in both means the same cell, and they must be filled and cleared together.
 */
#include "screens/inventory/popup_inven.h"

#include <algorithm>
#include <string>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/items/item.h"
#include "forge_battle/side_view/side_character.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/scroll_item.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_tab_group.h"
#include "platform/core/object.h"
#include "platform/ui/grid.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "screens/character/character_item.h"
#include "screens/inventory/info_item.h"
#include "screens/skill/tab_skill.h"
#include "screens/tutorial/tutorial_behaviour.h"
#include "screens/tutorial/tutorial_manager.h"

namespace {

constexpr engine::Color kNotHeldTint{0.25f, 0.25f, 0.25f, 1};
/// The tutorial's window over a cell of the item to wear.
constexpr glm::vec2 kTutorialCellWindow{62, 62};

}  // namespace

// Puts the request fields back to their defaults. Open reads tab, category and selectItemData, so
// a caller's own values must be set after this and before Open.
void PopupInven::ResetRequest() {
    tab = ItemKind::WEAPON;
    category = ItemCategory::None;
    targetType = MainSkillType::Character;
    selectItemData = nullptr;
    type = InvenType::Reinforce;
}

void PopupInven::Open() {
    auto* info = infoItem.TryGet();
    if (!info) return;
    info->Init({[this] { InfoUpdate(); }}, selectItemData);
    if (auto* list = scrollView.TryGet(); list && panel) list->GetPanel().depth = panel->depth + 1;
    CreateItemList();
    const ItemData* shown = info->lastItemData.get();
    HighlightTab(shown ? shown->type : tab, shown ? shown->category : category);
}

void PopupInven::Refresh() {
    if (auto* info = infoItem.TryGet()) info->InfoUpdate();
}

// Buttons are told apart by object name, so renaming one in the layout cuts it off here; an
// unknown name does nothing. Ring and Aura share the kind ACC and differ in category.
void PopupInven::OnClickTab(const engine::Object& button) {
    const std::string& name = button.Name();
    if (name == "Weapon")
        ChangeTab(ItemKind::WEAPON, ItemCategory::None);
    else if (name == "Shield")
        ChangeTab(ItemKind::SHIELD, ItemCategory::None);
    else if (name == "Ring")
        ChangeTab(ItemKind::ACC, ItemCategory::Ring);
    else if (name == "Aura")
        ChangeTab(ItemKind::ACC, ItemCategory::Aura);
    else if (name == "Costume")
        ChangeTab(ItemKind::COSTUME, ItemCategory::None);
    else if (name == "Delivery")
        ChangeTab(ItemKind::DELIVERY, ItemCategory::None);
    else if (name == "Rune") {
        if (auto* ui = UIManager::I()) ui->ShowInvenRunePopup();
        Close();
    }
}

void PopupInven::ChangeTab(ItemKind kind, ItemCategory newCategory) {
    // Both fields are set before the rest because InfoUpdate reads tab and ListedRows reads
    // category. ChangeItem must come before CreateItemList, which takes its kind from the panel's
    // item.
    tab = kind;
    category = newCategory;
    HighlightTab(kind, newCategory);
    if (auto* info = infoItem.TryGet()) info->ChangeItem(kind, newCategory);
    CreateItemList();
}

void PopupInven::OnClickSelectScroll(ScrollItem& item) {
    for (size_t i = 0; i < scrollItemList.size(); ++i)
        if (scrollItemList[i].TryGet() == &item) Scroll(int(i));
}

// Selects in place without rebuilding the strip, and ignores an index outside the rows.
void PopupInven::Scroll(int index) {
    if (index < 0 || index >= int(cellRows_.size())) return;
    selectItemNum = index;
    if (auto* info = infoItem.TryGet()) info->ChangeItem(cellRows_[size_t(index)]);
    for (size_t i = 0; i < scrollItemList.size(); ++i)
        if (auto* cell = scrollItemList[i].TryGet()) cell->Select(int(i) == index);
}

void PopupInven::OnClickItemGrade() {
    if (auto* ui = UIManager::I()) ui->ShowItemGradePopup();
}

void PopupInven::OnClickLisence() {
    auto* town = TownManager::I();
    if (!town) return;
    town->OnClickTabSkill();
    // The cast gives null if the tab is missing or of another type; the town has been told to
    // switch tabs by then all the same.
    if (auto* skill = dynamic_cast<TabSkill*>(town->tabSkill.TryGet())) {
        skill->OnClickTab(skill->tabReinforce.TryGet());
        skill->ResetPosition();
    }
}

void PopupInven::InfoUpdate() {
    auto* info = infoItem.TryGet();
    const ItemData* shown = info ? info->lastItemData.get() : nullptr;
    auto* preview = selectCharacter.TryGet();
    const bool outfit = tab == ItemKind::COSTUME && preview;
    if (preview) preview->GetObject().SetActive(outfit);
    if (auto* icon = selectItem.TryGet()) {
        icon->GetObject().SetActive(!outfit);
        icon->Init(shown);
    }
    if (outfit) {
        // The hero tries the outfit on: bright when it is owned, in shadow when not.
        ItemPtr costume = info ? info->lastItemData : nullptr;
        preview->Init(DataManager::character, nullptr, nullptr, costume);
        const bool held = shown && DataManager::inven.isHaveItem(*shown);
        preview->SetColor(held ? engine::Color::White() : kNotHeldTint);
    }
    for (auto& cell : scrollItemList)
        if (auto* c = cell.TryGet()) c->UpdateSprite();
    auto* battle = SideViewManager::I();
    if (auto* hero = battle ? battle->character.TryGet() : nullptr) hero->InfoUpdate();
}

std::vector<ItemPtr> PopupInven::ListedRows() const {
    auto* info = infoItem.TryGet();
    const ItemData* shown = info ? info->lastItemData.get() : nullptr;
    if (!shown) return {};
    const Inven& inven = DataManager::inven;
    std::vector<ItemPtr> rows;
    switch (shown->type) {
        case ItemKind::WEAPON:
        case ItemKind::SHIELD:
        case ItemKind::COSTUME:
            // A copy, so adding and sorting rows below leaves the inventory's own list untouched.
            rows = inven.ListOf(shown->type)->list;
            break;
        case ItemKind::ACC:
            for (const ItemPtr& item : inven.accList.list)
                if (item->category == category) rows.push_back(item);
            break;
        default:
            break;
    }
    // Kinds with no case above start from an empty list and still get the rows that can be bought.
    for (const ItemPtr& row : DataManager::item.GetBuyItemList(shown->type, category))
        rows.push_back(row);
    // Stable, so on equal sort_order the inventory's row stays ahead of the one for sale: 10, 30
    // from the inventory and 20, 30 for sale give 10, 20, 30 (inventory), 30 (for sale).
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->sort_order < b->sort_order; });
    return rows;
}

float PopupInven::ScrollOffset(float viewWidth, int position, float cellWidth) {
    // The shift that brings the cell's right edge to the view's right edge. With a view of 592 and
    // cells of 116, position 4 gives 12, already in view, and position 5 gives 592 - 696 = -104.
    return viewWidth - float(position + 1) * cellWidth;
}

void PopupInven::CreateItemList() {
    if (auto* layout = grid.TryGet()) {
        // Works on a copy of the child list, since destroying a cell may change the original.
        const std::vector<engine::Object*> cells = layout->GetObject().Children();
        for (engine::Object* cell : cells)
            engine::Object::Destroy(cell);
    }
    scrollItemList.clear();
    cellRows_.clear();
    auto* info = infoItem.TryGet();
    if (!info || !info->lastItemData) return;
    int position = CreateItemList(ListedRows());
    // The cell the tutorial points at is brought into view: while it plays, nothing else can scroll the list.
    if (const int marked = MarkTutorialCells(); marked >= 0) position = marked;
    auto* layout = grid.TryGet();
    if (!layout || !makeCell) return;
    auto* list = scrollView.TryGet();
    const float viewWidth = list ? list->View().w : 0;
    // The popup is passed as a Ref and not as this, because it may be gone when the routine
    // resumes.
    StartRoutine(ScrollIntoView(GetRef<PopupInven>(), ScrollOffset(viewWidth, position, layout->cellSize.x)));
}

int PopupInven::CreateItemList(const std::vector<ItemPtr>& rows) {
    auto* layout = grid.TryGet();
    if (!layout || !makeCell) return 0;
    // Read without a check: the caller has made sure that the panel and its item exist.
    const int shownId = infoItem->lastItemData->id;
    int position = 0;
    for (const ItemPtr& row : rows) {
        if (!row || row->isRankUp) continue;
        engine::Object* o = makeCell(&layout->GetObject());
        o->SetName("Cell_" + std::to_string(row->id));  // a cell is found by the item it shows
        auto* cell = o->GetComponent<ScrollItem>();
        cell->Init(row.get());
        const bool selected = row->id == shownId;
        cell->Select(selected);
        if (selected) {
            // Counts the cells made so far, not the rows, because null and isRankUp rows are
            // skipped above.
            position = int(cellRows_.size());
            selectItemNum = position;
        }
        scrollItemList.push_back(cell->GetRef<ScrollItem>());
        cellRows_.push_back(row);
    }
    return position;
}

// Returns the first marked index, or -1 when no tutorial goal to equip an item is active or no
// cell matches; 0 is a valid cell, hence the caller's test for >= 0.
int PopupInven::MarkTutorialCells() {
    AchieveData* goal = TutorialManager::GetTutorialAchieve();
    if (!goal || goal->type != AchieveType::Tutorial) return -1;
    const bool hero = goal->category == AchieveCategory::CharacterEquipItem;
    if (!hero && goal->category != AchieveCategory::SpiritEquipItem) return -1;
    const ItemPtr target = DataManager::item.FindItem(goal->targetId);
    if (!target) return -1;
    const Character& who = hero ? DataManager::character : DataManager::spirit;
    int first = -1;
    for (size_t i = 0; i < cellRows_.size() && i < scrollItemList.size(); ++i) {
        ScrollItem* cell = scrollItemList[i].TryGet();
        // Matched by sort_order and not by id, so several cells can be marked for one target.
        if (!cell || cellRows_[i]->sort_order != target->sort_order) continue;
        const int32_t id = cellRows_[i]->id;
        const bool worn = id == who.weaponId || id == who.shieldId || id == who.auraId || id == who.ringId;
        // The item is already worn, so the goal is completed here and the marker gets the Instant
        // trigger instead of waiting for a click.
        if (worn) {
            goal->setValue(goal->recodeValue);
            goal->isDone = true;
        }
        MarkTutorialTarget(cell->GetObject(), TutorialOrderType::Inven_SlotSecond,
                           worn ? TutorialTrigger::Instant : TutorialTrigger::OnClick, kTutorialCellWindow);
        if (first < 0) first = int(i);
    }
    return first;
}

engine::Routine PopupInven::ScrollIntoView(engine::Ref<PopupInven> self, float x) {
    if (auto* list = self->scrollView.TryGet()) list->ResetPosition();
    if (auto* layout = self->grid.TryGet()) layout->Reposition();
    // Gives the strip a frame to take its new layout before it is moved.
    co_await engine::NextFrame();
    if (!self) co_return;
    // A positive x means the cell already fits in the view, so the strip stays at its start.
    if (auto* list = self->scrollView.TryGet(); list && x <= 0) list->MoveRelative({x, 0});
}

UITabGroup* PopupInven::TabOf(ItemKind kind, ItemCategory slot) const {
    switch (kind) {
        case ItemKind::WEAPON:
            return tabWeapon.TryGet();
        case ItemKind::SHIELD:
            return tabShield.TryGet();
        case ItemKind::ACC:
            return slot == ItemCategory::Ring   ? tabRing.TryGet()
                   : slot == ItemCategory::Aura ? tabAura.TryGet()
                                                : nullptr;
        case ItemKind::COSTUME:
            return tabCostume.TryGet();
        default:
            return nullptr;
    }
}

void PopupInven::HighlightTab(ItemKind kind, ItemCategory slot) {
    UITabGroup* button = TabOf(kind, slot);
    // TabOf gives null for a kind or accessory slot it has no tab for; the highlight then stays
    // where it was.
    if (!button) return;
    button->OnActivate();
    if (auto* toggle = button->GetObject().GetComponent<engine::Toggle>()) toggle->Set(true);
}

/*
 * Runs the spirit's equipment popup, where the info panel's lastItemData decides which kind of
 * piece is listed. CreateItemList builds the cells for that kind, filling scrollItemList and rows_
 * side by side so that one index, SelectItemNum, serves both. Clicks and drags end in Scroll,
 * which moves the selection and hands the piece to the info panel; the panel's redraw calls
 * InfoUpdate, which refreshes the figure, icons and stats. Changing the kind must therefore come
 * before rebuilding the list.
 */
#include "screens/character/popup_character.h"

#include <algorithm>
#include <cmath>

#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/items/item_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/scroll_item.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/composite_format.h"
#include "platform/core/numbers.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/center_on_child.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_sprite.h"
#include "screens/character/character_item.h"
#include "screens/character/character_texts.h"
#include "screens/character/tab_character_pages.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/info_item_look.h"
#include "screens/inventory/popup_inven.h"
#include "screens/screen_parts.h"

namespace {

using screens::UiText;

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

void SetStat(const engine::Ref<engine::Label>& label, int nameId, const std::string& value) {
    SetText(label, TabCharacter_Tab::StatLine(nameId, value));
}

// An empty slot shows the shared empty icon, so the picture of a piece taken off does not linger.
void ShowPicture(const engine::Ref<engine::UISprite>& sprite, const ItemPtr& item) {
    if (auto* s = sprite.TryGet()) s->SetSprite(item ? item->imageName : std::string(ScrollItem::kEmptyIcon));
}

/// The owned pieces of a slot kind; null for a kind the spirit has no slot for.
const ItemList* SourceList(ItemKind kind) {
    switch (kind) {
        case ItemKind::WEAPON:
        case ItemKind::SHIELD:
        case ItemKind::ACC:
        case ItemKind::COSTUME:
            return DataManager::inven.ListOf(kind);
        default:
            return nullptr;
    }
}

/// The slot icon's name for a piece, as OnClickIcon reads it.
const char* SlotName(const ItemData& item) {
    switch (item.type) {
        case ItemKind::SHIELD:
            return "Shield";
        case ItemKind::ACC:
            // Accessories split over two slots: an aura has its own, and any other category falls
            // to the ring's slot.
            return item.category == ItemCategory::Aura ? "Aura" : "Acc";
        default:
            return "Weapon";
    }
}

}  // namespace

// The sum loses its fraction before the whole-number halving, which drops any remainder: 2.5 and
// 3.25 give 5.75, then 5, then 2.
int PopupCharacter::AttackRange(float width, float height) {
    return engine::Truncate<int>(double(width + height)) / 2;
}

void PopupCharacter::Open() {
    // This popup dresses the spirit: the item panel and the list's marks answer for it, whoever opened the inventory
    // last.
    PopupInven::targetType = MainSkillType::Spirit;
    if (auto* list = scrollView.TryGet(); list && panel) {
        list->GetPanel().depth = panel->depth + 1;
        auto* centre = list->GetObject().GetOrAddComponent<engine::CenterOnChild>();
        if (auto* g = grid.TryGet()) centre->cells = g->GetObject().GetRef();
        // A drag that leaves another piece in the middle picks that piece.
        centre->onCenter = [self = GetRef<PopupCharacter>()](engine::Object* cell) {
            // The callback holds a reference rather than a pointer, so it does nothing once the
            // popup is gone. A report for the row already selected is ignored too, which keeps the
            // centring that Scroll starts from running Scroll again.
            auto* popup = self.TryGet();
            auto* row = cell ? cell->GetComponent<ScrollItem>() : nullptr;
            if (!popup || !row) return;
            auto& rows = popup->scrollItemList;
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i].TryGet() == row && int(i) != popup->SelectItemNum) popup->Scroll(int(i));
        };
    }
    if (auto* info = infoItem.TryGet()) {
        info->Init({[this] { InfoUpdate(); }}, nullptr);
        // The spirit wears no outfit and has no slot for anything else: such a request opens on its weapon.
        const ItemData* shown = info->lastItemData.get();
        if (!shown ||
            (shown->type != ItemKind::WEAPON && shown->type != ItemKind::SHIELD && shown->type != ItemKind::ACC))
            info->ChangeItem(ItemKind::WEAPON, ItemCategory::None);
    }
    // Both calls read the panel's lastItemData, so they come after the panel has settled on a kind
    // the spirit can wear.
    MarkSlot();
    CreateItemList();
}

void PopupCharacter::Refresh() {
    if (auto* info = infoItem.TryGet()) info->InfoUpdate();
}

// Finds the slot by name among the marker's siblings; if the panel shows no item or no such slot
// exists, the marker stays where it is.
void PopupCharacter::MarkSlot() {
    auto* info = infoItem.TryGet();
    auto* mark = IconSelect.TryGet();
    if (!info || !mark || !info->lastItemData) return;
    engine::Object* body = mark->Parent();
    if (engine::Object* slot = body ? body->FindChild(SlotName(*info->lastItemData)) : nullptr)
        mark->SetWorldPosition(slot->WorldPosition());
}

void PopupCharacter::OnClickIcon(engine::Object& slot) {
    if (auto* mark = IconSelect.TryGet()) mark->SetWorldPosition(slot.WorldPosition());
    const std::string& name = slot.Name();
    // The slot object's name selects the kind, and a name not matched below counts as the weapon
    // slot.
    ItemKind kind = ItemKind::WEAPON;
    ItemCategory category = ItemCategory::None;
    if (name == "Shield") {
        kind = ItemKind::SHIELD;
    } else if (name == "Aura") {
        kind = ItemKind::ACC;
        category = ItemCategory::Aura;
    } else if (name == "Acc") {
        kind = ItemKind::ACC;
        category = ItemCategory::Ring;
    } else if (name == "Costume") {
        kind = ItemKind::COSTUME;
    }
    if (auto* info = infoItem.TryGet()) info->ChangeItem(kind, category);
    // The list takes its kind from the panel, so it is rebuilt only after ChangeItem.
    CreateItemList();
}

// Null when the list is empty; otherwise the index is clamped, so the result is a listed piece.
const ItemData* PopupCharacter::Selected() const {
    if (rows_.empty()) return nullptr;
    return rows_[size_t(std::clamp(SelectItemNum, 0, int(rows_.size()) - 1))].get();
}

void PopupCharacter::OnClickEquip() {
    const ItemData* item = Selected();
    if (!item) return;
    // An outfit is refused with a warning before anything is equipped or saved.
    if (item->type == ItemKind::COSTUME) {
        if (auto* ui = UIManager::I()) ui->ShowWarningPopup(UiText(Text_UI_CannotEquip));
        return;
    }
    // Selected returned a piece, so rows_ is not empty, and Scroll and CreateItemList keep
    // SelectItemNum within it.
    DataManager::spirit.EquipItem(rows_[size_t(SelectItemNum)]);
    DataManager::SaveAllData();
    if (auto* info = infoItem.TryGet()) info->InfoUpdate();
}

void PopupCharacter::OnClickSelectScroll(ScrollItem& row) {
    for (size_t i = 0; i < scrollItemList.size(); ++i)
        if (scrollItemList[i].TryGet() == &row) Scroll(int(i));
}

void PopupCharacter::CreateItemList() {
    auto* layout = grid.TryGet();
    // The loop walks a copy of the children, so destroying a cell cannot disturb the iteration.
    if (layout)
        for (engine::Object* cell : std::vector<engine::Object*>(layout->GetObject().Children()))
            engine::Object::Destroy(cell);
    scrollItemList.clear();
    rows_.clear();
    SelectItemNum = 0;
    auto* info = infoItem.TryGet();
    const ItemData* shown = info ? info->lastItemData.get() : nullptr;
    const ItemList* source = shown ? SourceList(shown->type) : nullptr;
    // With no source the selection is empty, and ShowEquipButton hides the button.
    if (!source || !layout) {
        ShowEquipButton();
        return;
    }
    // Stays 0 when nothing in the list is worn, so the first piece is selected.
    int worn = 0;
    for (const ItemPtr& item : source->list) {
        engine::Object* o = engine::Templates::Instantiate(scrollItem, &layout->GetObject());
        auto* row = o ? o->GetComponent<ScrollItem>() : nullptr;
        // A cell without a row is left out of both lists, which keeps their indexes matched.
        if (!row) continue;
        row->Init(item.get());
        const bool equipped = InfoItem::CheckEquipId(item->id, shown->type, item->category);
        row->Select(equipped);
        // The piece is not yet in rows_, so the current size is the index it will get: 2 for the
        // third row. If several match, the last one wins.
        if (equipped) worn = int(rows_.size());
        if (auto* button = o->GetComponent<engine::Button>())
            button->onClick.Add(*row, [self = GetRef<PopupCharacter>(), cell = row->GetRef<ScrollItem>()] {
                if (self && cell) self->OnClickSelectScroll(*cell);
            });
        scrollItemList.push_back(row->GetRef<ScrollItem>());
        rows_.push_back(item);
    }
    layout->Reposition();
    SelectItemNum = worn;
    ShowEquipButton();
    // The list has its place once it has been laid out and drawn; it centres on the worn piece then.
    engine::Component* host = GameSceneManager::I();
    (host ? host : static_cast<engine::Component*>(this))->StartRoutine(LateScroll(GetRef<PopupCharacter>()));
}

// Takes a reference because the popup may be destroyed or closed during the frame it waits. The
// selection is read after the wait, so a piece picked in the meantime is kept.
engine::Routine PopupCharacter::LateScroll(engine::Ref<PopupCharacter> self) {
    co_await engine::NextFrame();
    if (self && self->state != STATE::CLOSE) self->Scroll(self->SelectItemNum);
}

void PopupCharacter::Scroll(int select) {
    const int count = int(rows_.size());
    if (count == 0) return;
    // Requests past either end stop at the edge: with 5 rows, a select of 7 becomes 4, which hides
    // the next button and shows the previous one.
    SelectItemNum = std::clamp(select, 0, count - 1);
    if (auto* next = btnItemNext.TryGet()) next->SetActive(SelectItemNum < count - 1);
    if (auto* prev = btnItemPrev.TryGet()) prev->SetActive(SelectItemNum > 0);
    for (int i = 0; i < count; ++i)
        if (auto* row = scrollItemList[size_t(i)].TryGet()) row->Select(i == SelectItemNum);
    // The panel's redraw runs InfoUpdate, which settles the equip button.
    if (auto* info = infoItem.TryGet()) info->ChangeItem(rows_[size_t(SelectItemNum)]);
    auto* cell = scrollItemList[size_t(SelectItemNum)].TryGet();
    auto* view = scrollView.TryGet();
    if (!cell || !view) return;
    auto* centre = view->GetObject().GetComponent<engine::CenterOnChild>();
    // Without a centring component the view scrolls straight to the cell. With one, a cell already
    // in the middle is left alone, as after a drag that ended on it.
    if (!centre) {
        view->ScrollToChild(cell->GetObject());
    } else if (centre->Centered() != &cell->GetObject()) {
        centre->CenterOn(&cell->GetObject());
    }
}

// The button is hidden only when nothing is selected. For an outfit or a piece already worn it
// stays visible but is shown as not reacting.
void PopupCharacter::ShowEquipButton() {
    const ItemData* item = Selected();
    const bool reacts =
        item && item->type != ItemKind::COSTUME && !InfoItem::CheckEquipId(item->id, item->type, item->category);
    if (auto* button = buttonEquip.TryGet()) button->GetObject().SetActive(item != nullptr);
    info_item_look::SetReacting(buttonEquip.TryGet(), labelEquip.TryGet(), reacts);
}

// Redraws from the spirit's current state without rebuilding the list: existing rows only update
// their sprites, so the selection and scroll position survive an equip.
void PopupCharacter::InfoUpdate() {
    Character& spirit = DataManager::spirit;
    if (auto* figure = character.TryGet()) figure->Init(spirit);
    ShowPicture(IconWeapon, spirit.weapon);
    ShowPicture(IconShield, spirit.shield);
    ShowPicture(IconAcc_1, spirit.aura);
    ShowPicture(IconAcc_2, spirit.ring);
    for (auto& ref : scrollItemList)
        if (auto* row = ref.TryGet()) row->UpdateSprite();
    ShowEquipButton();

    const ObjectData& stats = spirit.objectData;
    SetText(level, engine::FormatText("lv.{0}", stats.level));
    // Both values become doubles before dividing, since a whole-number division would drop the
    // fraction: 50 of 200 fills 0.25. A need of zero leaves the bar empty instead of dividing by
    // it.
    if (auto* bar = expSlider.TryGet())
        bar->SetValue(stats.needExp > 0 ? float(double(stats.exp) / double(stats.needExp)) : 0.0f);
    SetStat(hp, Text_UI_Stat_HP, std::to_string(stats.hp));
    SetStat(atk, Text_UI_Stat_Attack, std::to_string(stats.atk));
    SetStat(moveSpeed, Text_UI_Stat_MoveSpd, TabCharacter_Tab::Decimal(stats.moveSpeed));
    // Attack speed is rounded to a whole number for display, unlike move speed, which goes through
    // Decimal.
    SetStat(atkSpeed, Text_UI_Stat_AttackSpd, std::to_string(engine::RoundToInt<int64_t>(stats.attackSpeed)));
    SetStat(atkRange, Text_Character_Range,
            std::to_string(AttackRange(stats.attackRangeWidth, stats.attackRangeHeight)));
    SetStat(critical, Text_UI_Stat_CritRate, TabCharacter_Tab::Percent(stats.criticalPer));
    SetStat(dodge, Text_UI_Stat_DodgeRate, TabCharacter_Tab::Percent(stats.dodgePer));
}

/*
 * Runs the rune inventory: it fills a grid with the owned runes of one shape, pads it with empty
 * slots, and handles selecting, selling, enchanting and wearing. SetTab rebuilds the page and ends
 * by selecting a rune through ClickRune, which redraws the panels and calls UpdateButton. The
 * actions take their rune from the selected slot through SelectedRune, and the character comes
 * from the static request in PopupInven. That request must therefore be set before the popup
 * opens. Slots are pooled: spare ones are hidden under the popup and taken up again on a later
 * page.
 */
#include "screens/inventory/popup_inven_rune.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/runes/rune.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_tab_group.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "screens/inventory/info_item_look.h"
#include "screens/inventory/inventory_texts.h"
#include "screens/inventory/popup_inven.h"
#include "screens/rune/info_rune.h"
#include "screens/rune/rune_item.h"

namespace {

// Null for a target other than hero or spirit; callers then treat the page as having nobody to
// wear a rune.
Character* ShownCharacter() {
    switch (PopupInven::targetType) {
        case MainSkillType::Character:
            return &DataManager::character;
        case MainSkillType::Spirit:
            return &DataManager::spirit;
        default:
            return nullptr;
    }
}

// The key of the rune worn in the slot of this shape; 0 means none, also when there is no
// character or the shape is not a rune's.
int32_t WornPk(ItemCategory shape) {
    const Character* c = ShownCharacter();
    if (!c) return 0;
    if (shape == ItemCategory::RuneSquare) return c->runeSquarePK;
    if (shape == ItemCategory::RuneTriangle) return c->runeTrianglePK;
    return 0;
}

bool WornByShown(const RuneData& rune) {
    return rune.IsEquiped(int32_t(PopupInven::targetType));
}

// Pads to three digits, so that names sort as text in number order up to 999: "002" comes before
// "010".
std::string SlotName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d", n);
    return name;
}

std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

/// The element at `index`, or a new one made by `make` and appended.
template <class T>
T* PopSlot(std::vector<engine::Ref<T>>& list, const std::function<engine::Object*(engine::Object*)>& make,
           engine::Object* parent, size_t index) {
    // A ref whose object is gone falls through and is replaced at the same index. The index must
    // not exceed the list's size, since a new slot is appended at the end; callers count up from
    // 0, which keeps this true.
    if (index < list.size())
        if (T* slot = list[index].TryGet()) return slot;
    engine::Object* o = make(parent);
    engine::Ref<T> ref;
    // An engine::Object gives its own ref, while other types are looked up as a component, which
    // the builder must have put on the object.
    if constexpr (std::is_same_v<T, engine::Object>)
        ref = o->GetRef();
    else
        ref = o->GetComponent<T>()->template GetRef<T>();
    if (index < list.size())
        list[index] = ref;
    else
        list.push_back(ref);
    return ref.TryGet();
}

}  // namespace

void PopupInvenRune::Open() {
    SetTab(PopupInven::category);
}

void PopupInvenRune::SetTab(ItemCategory category) {
    // Set first, because ClickRune and ShowWornPlaceholder read it further down.
    tab = category;
    int capacity = 0;
    if (category == ItemCategory::RuneSquare) {
        if (auto* t = tabSquare.TryGet()) t->OnActivate();
        capacity = Global::T_Max_Have_Rune_Square;
    } else if (category == ItemCategory::RuneTriangle) {
        if (auto* t = tabTriangle.TryGet()) t->OnActivate();
        capacity = Global::T_Max_Have_Rune_Triangle;
    }
    // A toggle is on when "this is the square tab" and "squares are asked for" agree. For squares
    // the square tab gives true == true and the triangle tab false == true, so only the first
    // lights up.
    for (auto* t : {tabTriangle.TryGet(), tabSquare.TryGet()})
        if (t)
            if (auto* toggle = t->GetObject().GetComponent<engine::Toggle>())
                toggle->Set((t == tabSquare.TryGet()) == (category == ItemCategory::RuneSquare));
    const int32_t wornPk = WornPk(category);
    RuneList& runes = DataManager::inven.runeList;
    RuneData* worn = wornPk ? runes.Find(wornPk) : nullptr;
    if (auto* info = equipRuneInfo.TryGet()) info->InitInfo(worn);

    // Sorts the owned list itself, highest grade first; a rune without base data counts as grade
    // 0. Grades 1, 3, 3 become 3, 3, 1, and the two equal ones keep their order. Sorting moves the
    // elements, so below this point worn is only tested for null.
    std::stable_sort(runes.list.begin(), runes.list.end(), [](const RuneData& a, const RuneData& b) {
        const BaseRune* x = a.get_baseData();
        const BaseRune* y = b.get_baseData();
        return (x ? int(x->grade) : 0) > (y ? int(y->grade) : 0);
    });
    // Takes the mark off its old slot, which may be about to show another rune or be put away.
    PlaceMark(iconEquip, nullptr);

    engine::Object* cells = grid ? &grid->GetObject() : nullptr;
    int n = 0;
    int wornSlot = -1;
    for (const RuneData& rune : runes.list) {
        const BaseRune* base = rune.get_baseData();
        // Skipped runes do not advance n, so n stays both the slot index and the number of runes
        // shown.
        if (!base || base->category != category || !cells || !runeSlot) continue;
        RuneItem* slot = PopSlot(runeSlotList, runeSlot, cells, size_t(n));
        slot->GetObject().SetName(SlotName(n));
        // A slot from the pool may have been parked under the popup, so it is put back into the
        // grid and shown again.
        slot->GetObject().SetParent(cells);
        slot->GetObject().localScale = glm::vec3(1);
        slot->GetObject().SetActive(true);
        slot->Init(rune);
        if (WornByShown(rune)) {
            wornSlot = n;
            PlaceMark(iconEquip, &slot->GetObject());
        }
        ++n;
    }
    // Slots beyond this page leave the grid before Reposition runs below, but stay in the list for
    // reuse.
    for (size_t i = size_t(n); i < runeSlotList.size(); ++i)
        if (RuneItem* slot = runeSlotList[i].TryGet()) {
            slot->GetObject().SetParent(&GetObject());
            slot->GetObject().SetActive(false);
        }
    int empties = 0;
    // Fills up to the bag's size: 3 runes with room for 5 give 2 empty slots, named "004" and
    // "005" after runes "000" to "002". When the runes already reach the capacity none are added,
    // and no rune is dropped.
    while (cells && emptySlot && n + empties < capacity) {
        engine::Object* slot = PopSlot(emptySlotList, emptySlot, cells, size_t(empties));
        slot->SetName(SlotName(n + empties + 1));
        slot->SetParent(cells);
        slot->SetActive(true);
        ++empties;
    }
    for (size_t i = size_t(empties); i < emptySlotList.size(); ++i)
        if (engine::Object* slot = emptySlotList[i].TryGet()) {
            slot->SetParent(&GetObject());
            slot->SetActive(false);
        }
    if (auto* g = grid.TryGet()) g->Reposition();

    if (n > 0) {
        if (auto* l = labelEmpty.TryGet()) l->GetObject().SetActive(false);
        if (auto* info = selectRuneInfo.TryGet()) info->GetObject().SetActive(true);
        if (auto* info = equipRuneInfo.TryGet()) info->GetObject().SetActive(worn != nullptr);
        // Without a remembered place the worn rune is chosen, or the first slot if none is worn.
        // After a sale the old place is kept within the new count: selling slot 4 of 5 leaves n =
        // 4, so slot 3 is chosen.
        int index = lastIndex == -1 ? std::max(wornSlot, 0) : std::min(lastIndex, n - 1);
        // Used once, so that the next page starts from the worn rune again.
        lastIndex = -1;
        ClickRune(*runeSlotList[size_t(index)]);
        return;
    }
    if (auto* l = labelEmpty.TryGet()) l->GetObject().SetActive(true);
    if (auto* info = selectRuneInfo.TryGet()) {
        // Emptied before hiding, so the panel does not keep a rune that is no longer selected.
        info->InitInfo(nullptr);
        info->GetObject().SetActive(false);
    }
    if (auto* info = equipRuneInfo.TryGet()) info->GetObject().SetActive(false);
    info_item_look::SetReacting(buttonSell.TryGet(), labelSell.TryGet(), false);
    info_item_look::SetReacting(buttonReinforce.TryGet(), labelReinforce.TryGet(), false);
    info_item_look::SetReacting(buttonEquip.TryGet(), labelEquip.TryGet(), false);
    for (auto* b : {buttonSell.TryGet(), buttonReinforce.TryGet(), buttonEquip.TryGet()})
        if (b) b->SetEnabled(false);
    PlaceMark(iconSelect, nullptr);
    // Must come before the placeholder is updated, which hides itself when nothing is selected.
    selectItem = {};
    ShowWornPlaceholder();
}

// Compares object identity, not names; a button that is neither tab is ignored.
void PopupInvenRune::ClickTab(const engine::Object& button) {
    if (tabSquare && &button == &tabSquare->GetObject())
        SetTab(ItemCategory::RuneSquare);
    else if (tabTriangle && &button == &tabTriangle->GetObject())
        SetTab(ItemCategory::RuneTriangle);
}

void PopupInvenRune::ClickTabInven(const engine::Object& button) {
    const std::string& name = button.Name();
    struct Slot {
        const char* name;
        ItemKind kind;
        ItemCategory category;
    };
    static constexpr Slot kSlots[] = {{"Weapon", ItemKind::WEAPON, ItemCategory::None},
                                      {"Shield", ItemKind::SHIELD, ItemCategory::None},
                                      {"Aura", ItemKind::ACC, ItemCategory::Aura},
                                      {"Ring", ItemKind::ACC, ItemCategory::Ring},
                                      {"Costume", ItemKind::COSTUME, ItemCategory::Costume}};
    auto* ui = UIManager::I();
    if (name == "Rune") {
        if (ui) ui->ShowInvenRunePopup();
        Close();
        return;
    }
    for (const Slot& slot : kSlots)
        if (name == slot.name) {
            // The request is written before the popup is shown, and the item is cleared so that
            // one left from an earlier visit does not decide what is shown first. A name not in
            // the table leaves the request as it was.
            PopupInven::tab = slot.kind;
            PopupInven::category = slot.category;
            PopupInven::selectItemData = nullptr;
        }
    if (ui) ui->ShowInvenPopup();
    Close();
}

// Selects a slot. The worn panel's visibility and selectItem are both settled before UpdateButton,
// which reads them through the placeholder and SelectedRune.
void PopupInvenRune::ClickRune(RuneItem& slot) {
    RuneData* rune = slot.Rune();
    if (!rune) return;
    rune->isNewRune = false;
    DataManager::inven.runeList.Save();
    // Drawn again because the rune has just stopped being new.
    slot.Init(*rune);
    selectItem = slot.GetRef<RuneItem>();
    if (auto* info = selectRuneInfo.TryGet()) info->InitInfo(rune);
    if (auto* info = equipRuneInfo.TryGet()) {
        // The worn panel serves for comparison, so it is hidden when nothing is worn or when the
        // chosen rune is the worn one.
        const bool show = WornPk(tab) != 0 && !WornByShown(*rune);
        info->GetObject().SetActive(show);
        if (show) info->UpdateInfo();
    }
    PlaceMark(iconSelect, &slot.GetObject());
    UpdateButton();
}

void PopupInvenRune::UpdateButton() {
    RuneData* rune = SelectedRune();
    if (!rune) return;
    const BaseRune* base = rune->get_baseData();
    // All three are enabled again here because an empty page disables them. Whether a button
    // reacts is set separately below, and the click handlers repeat the checks and answer with a
    // warning.
    for (auto* b : {buttonSell.TryGet(), buttonReinforce.TryGet(), buttonEquip.TryGet()})
        if (b) b->SetEnabled(true);
    info_item_look::SetReacting(buttonSell.TryGet(), labelSell.TryGet(), !rune->IsEquiped());
    info_item_look::SetReacting(buttonReinforce.TryGet(), labelReinforce.TryGet(),
                                base && rune->reinforceCount < base->maxLevel);
    info_item_look::SetReacting(buttonEquip.TryGet(), labelEquip.TryGet(), true);
    if (auto* l = labelEquip.TryGet()) l->SetText(Text(WornByShown(*rune) ? Text_UI_Unequip : Text_UI_Equip));
    ShowWornPlaceholder();
}

void PopupInvenRune::ShowWornPlaceholder() {
    auto* place = wornPlaceholder.TryGet();
    if (!place) return;
    auto* worn = equipRuneInfo.TryGet();
    // Fills the space only while a rune is selected and the worn panel is not showing.
    const bool show = SelectedRune() && !(worn && worn->GetObject().ActiveSelf());
    place->SetActive(show);
    // With the panel hidden, a worn key other than 0 means the chosen rune is itself the worn one.
    if (auto* l = labelWornNote.TryGet(); l && show)
        l->SetText(Text(WornPk(tab) != 0 ? Text_Inven_ChosenRuneWorn : Text_Inven_NoRuneWorn));
}

void PopupInvenRune::ClickSell() {
    RuneData* rune = SelectedRune();
    if (!rune) return;
    if (rune->IsEquiped()) {
        if (auto* ui = UIManager::I()) ui->ShowWarningPopup(Text_UI_CannotSellRune);
        return;
    }
    auto* ui = UIManager::I();
    if (!ui) return;
    // After the sale the same place in the bag is selected again (or the last one when the sold rune was last).
    ui->ShowSellRunePopup(*rune, [self = GetRef<PopupInvenRune>()](const RuneData& sold) {
        if (!self) return;
        for (size_t i = 0; i < self->runeSlotList.size(); ++i)
            if (auto* slot = self->runeSlotList[i].TryGet(); slot && slot->data == sold.pk) self->lastIndex = int(i);
        self->Refill();
    });
}

void PopupInvenRune::ClickReinforce() {
    RuneData* rune = SelectedRune();
    if (!rune) return;
    const BaseRune* base = rune->get_baseData();
    // A rune at its maximum, or without base data, gets the warning: with a maxLevel of 5, a count
    // of 4 goes on and 5 stops here.
    if (!base || rune->reinforceCount >= base->maxLevel) {
        if (auto* ui = UIManager::I()) ui->ShowWarningPopup(Text_UI_MaxReinforced);
        return;
    }
    auto* ui = UIManager::I();
    if (!ui) return;
    // The bag's contents do not change, so only the panel and the buttons are redrawn and the
    // selection stays.
    ui->ShowEnchantRunePopup(*rune, [self = GetRef<PopupInvenRune>()](const RuneData&) {
        if (!self) return;
        if (auto* info = self->selectRuneInfo.TryGet()) info->UpdateInfo();
        self->UpdateButton();
    });
}

void PopupInvenRune::ClickEquip() {
    RuneData* rune = SelectedRune();
    Character* c = ShownCharacter();
    if (!rune || !c) return;
    if (WornByShown(*rune)) {
        c->UnequipRune(*rune);
        PlaceMark(iconEquip, nullptr);
        if (auto* info = equipRuneInfo.TryGet()) info->InitInfo(nullptr);
    } else {
        c->EquipRune(*rune);
        if (auto* info = equipRuneInfo.TryGet()) {
            // The chosen rune is now the worn one, so there is nothing to compare. The hidden
            // panel is still given the rune, because ClickRune only refreshes it when another slot
            // is chosen.
            info->GetObject().SetActive(false);
            info->InitInfo(rune);
        }
        if (auto* slot = selectItem.TryGet()) PlaceMark(iconEquip, &slot->GetObject());
    }
    if (auto* info = selectRuneInfo.TryGet()) info->UpdateInfo();
    // Last, so that the button's text and the placeholder follow the new worn state.
    UpdateButton();
}

// Counts active slots, as the list also holds spare hidden ones.
int PopupInvenRune::ShownRuneSlots() const {
    return int(std::count_if(runeSlotList.begin(), runeSlotList.end(),
                             [](const engine::Ref<RuneItem>& s) { return s && s->GetObject().ActiveSelf(); }));
}

int PopupInvenRune::ShownEmptySlots() const {
    return int(std::count_if(emptySlotList.begin(), emptySlotList.end(),
                             [](const engine::Ref<engine::Object>& s) { return s && s->ActiveSelf(); }));
}

// Null when no slot is selected, the slot is gone, or it no longer has a rune; the handlers return
// early on that.
RuneData* PopupInvenRune::SelectedRune() const {
    auto* slot = selectItem.TryGet();
    return slot ? slot->Rune() : nullptr;
}

void PopupInvenRune::PlaceMark(const engine::Ref<engine::Object>& mark, engine::Object* slot) {
    auto* m = mark.TryGet();
    if (!m) return;
    m->SetParent(slot ? slot : &GetObject());
    // Reset after the move, so that the mark sits at the new parent's origin.
    m->localPosition = glm::vec3(0);
    m->SetActive(slot != nullptr);
}

// Rebuilds the current page; a place left in lastIndex decides the selection.
void PopupInvenRune::Refill() {
    SetTab(tab);
}

#pragma once
// The rune inventory: the owned runes of one shape in a grid with room up to the bag's size, the selected rune's
// panel beside the worn one, and the buttons to sell, enchant, and wear or take off the rune on the character the
// inventory's request names. Its slots are made once and reused across pages.

#include <functional>
#include <vector>

#include "economy/items/item_enums.h"
#include "foundation/popups/base_popup.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class Grid;
class Label;
class Object;
class ScrollView;
}  // namespace engine
class InfoRune;
class RuneData;
class RuneItem;
class UITabGroup;

class PopupInvenRune : public BasePopup {
public:
    static constexpr const char* kName = "Panel_InvenRune";

    engine::Ref<InfoRune> selectRuneInfo, equipRuneInfo;
    engine::Ref<engine::Label> labelEmpty;
    /// Where the worn rune's panel stands when it is hidden: says that none is worn, or that the chosen one is it.
    engine::Ref<engine::Object> wornPlaceholder;
    engine::Ref<engine::Label> labelWornNote;
    engine::Ref<UITabGroup> tabTriangle, tabSquare;
    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<engine::Grid> grid;
    /// Make a rune slot and an empty slot under the popup (the template's builders).
    std::function<engine::Object*(engine::Object*)> runeSlot, emptySlot;
    engine::Ref<engine::Button> buttonSell, buttonReinforce, buttonEquip;
    engine::Ref<engine::Label> labelSell, labelReinforce, labelEquip;
    engine::Ref<engine::Object> iconSelect, iconEquip;
    std::vector<engine::Ref<RuneItem>> runeSlotList;
    std::vector<engine::Ref<engine::Object>> emptySlotList;
    engine::Ref<RuneItem> selectItem;
    ItemCategory tab = ItemCategory::RuneTriangle;
    /// The slot to select after the next refill; -1 for none.
    int lastIndex = -1;

    void Open() override;
    void SetTab(ItemCategory category);
    void ClickTab(const engine::Object& button);
    /// To the item inventory by the button's name (Weapon, Shield, Aura, Ring, Costume), or back here for Rune.
    void ClickTabInven(const engine::Object& button);
    void ClickRune(RuneItem& slot);
    void UpdateButton();
    void ClickSell();
    void ClickReinforce();
    void ClickEquip();

    /// The number of slots of each kind shown now.
    int ShownRuneSlots() const;
    int ShownEmptySlots() const;

private:
    RuneData* SelectedRune() const;
    /// Puts a mark over a slot, or back under the popup and hidden without one.
    void PlaceMark(const engine::Ref<engine::Object>& mark, engine::Object* slot);
    void Refill();
    void ShowWornPlaceholder();
};

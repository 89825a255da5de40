#pragma once
// Dressing the spirit: its figure, its four worn pieces and its stats, a sideways list of the owned pieces of one
// slot, and the item panel for the piece in the middle of the list, which the equip button puts on.

#include <memory>
#include <string>
#include <vector>

#include "economy/items/item_enums.h"
#include "foundation/popups/base_popup.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class Grid;
class Label;
class Object;
class ProgressBar;
class ScrollView;
class UISprite;
}  // namespace engine
class CharacterItem;
class InfoItem;
class ItemData;
class ScrollItem;
using ItemPtr = std::shared_ptr<ItemData>;

class PopupCharacter : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Character";

    engine::Ref<engine::UISprite> IconWeapon, IconShield, IconAcc_1, IconAcc_2;
    engine::Ref<engine::Label> LabelWeapon, LabelShield, LabelAcc_1, LabelAcc_2;
    /// The marker over the chosen slot.
    engine::Ref<engine::Object> IconSelect;
    engine::Ref<InfoItem> infoItem;
    std::vector<engine::Ref<ScrollItem>> scrollItemList;
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::Grid> grid;
    /// The row template.
    std::string scrollItem;
    engine::Ref<engine::Object> btnItemNext, btnItemPrev;
    int SelectItemNum = 0;
    /// The spirit with its weapon and shield.
    engine::Ref<CharacterItem> character;
    engine::Ref<engine::Label> level, hp, atk, moveSpeed, atkSpeed, atkRange, critical, dodge;
    engine::Ref<engine::ProgressBar> expSlider;
    /// Acts only while the centred piece is one the spirit can put on and does not wear yet.
    engine::Ref<engine::Button> buttonEquip;
    engine::Ref<engine::Label> labelEquip;

    void Open() override;
    void Refresh() override;
    /// Picks the slot by the tapped icon's name ("Weapon", "Shield", "Aura", "Acc" for the ring, "Costume"; any
    /// other is the weapon) and lists its pieces.
    void OnClickIcon(engine::Object& slot);
    /// The spirit puts on the centred piece.
    void OnClickEquip();
    void OnClickNextItem() { Scroll(SelectItemNum + 1); }
    void OnClickPrevItem() { Scroll(SelectItemNum - 1); }
    void MoveScroll(int delta) { Scroll(SelectItemNum + delta); }
    void OnClickSelectScroll(ScrollItem& row);
    /// Centres row `select`, kept inside the list; an empty list does nothing.
    void Scroll(int select);
    void InfoUpdate();
    /// The piece in the middle of the list; null when the list is empty.
    const ItemData* Selected() const;

    /// The reach the stats show: the attack range's width and height added and truncated, then halved.
    static int AttackRange(float width, float height);

private:
    void CreateItemList();
    void MarkSlot();
    void ShowEquipButton();
    static engine::Routine LateScroll(engine::Ref<PopupCharacter> self);
    std::vector<ItemPtr> rows_;
};

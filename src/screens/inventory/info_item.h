#pragma once
// The detail panel of one piece of equipment (weapon, shield, accessory or outfit): its graded name and level, the
// top grade it can reach, its three skills, its main stat, its experience, and the buttons that act on it: equip or
// take off, put it on the anvil, buy it, or go where it is made. Which character equips comes from the inventory's
// request (PopupInven::targetType), also when the panel sits in another screen.
//
// A screen's template carries only the parts it needs; every absent part is skipped. BuildInfoItem
// (info_item_layout.h) makes the standard panel.

#include <functional>
#include <memory>
#include <vector>

#include "economy/items/item_enums.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class Label;
class Object;
class ProgressBar;
class UISprite;
}  // namespace engine
class BasePopup;
class ItemData;
using ItemPtr = std::shared_ptr<ItemData>;

class InfoItem : public engine::Component {
public:
    using UpdateList = std::vector<std::function<void()>>;

    engine::Ref<engine::UISprite> SpriteIcon, SpriteIconLine;
    engine::Ref<engine::Label> InfoName, InfoText;
    engine::Ref<engine::Label> InfoAbility_Grade, InfoAbility_1, InfoAbility_2, InfoAbility_3;
    engine::Ref<engine::ProgressBar> SliderExp;
    engine::Ref<engine::UISprite> SliderExpBackground, SliderExpForeground, SliderExpEffect;
    engine::Ref<engine::Label> labelExp, labelExpTitle;
    /// The glow over the bar while the item is ready to level; it keeps playing once started.
    engine::Ref<engine::Object> effectExp;
    engine::Ref<engine::Object> InfoBuy;
    engine::Ref<engine::Label> InfoBuy_0, InfoBuy_1, InfoBuy_2;
    engine::Ref<engine::Button> btnEquip, btnReinforce, btnGrade, btnShortcut, btnBuy;
    engine::Ref<engine::Label> labelEquip, labelReinforce, labelBuy;
    engine::Ref<engine::UISprite> spriteBuyType;
    engine::Ref<engine::Label> labelBuyCost, InfoHave;

    /// The item shown: the owned record when owned, else the table row. May be none.
    ItemPtr lastItemData;
    /// Run at the end of every redraw, so the hosting screen can redraw its own parts.
    UpdateList updateEvent;

    /// Shows `data`, or without it the worn item of the inventory's requested tab, then settles on that tab.
    void Init(UpdateList updateEvent, ItemPtr data);
    /// Keeps the shown item when it is of that kind, else takes the first of the kind's list.
    void ChangeTab(ItemKind type, ItemCategory category);
    void ChangeItem(ItemPtr data);
    /// The worn item of that slot for the requested character, else the first of the kind's list.
    void ChangeItem(ItemKind kind, ItemCategory category);
    /// The kind is the last digit of the tab button's name.
    void ClickTab(const engine::Object& button);
    /// Redraws; hosting screens call it after anything changes the item.
    void InfoUpdate();

    /// Whether the requested character wears that item in that slot. The spirit counts every outfit as worn, since
    /// it cannot wear one.
    static bool CheckEquipId(int id, ItemKind kind, ItemCategory category);
    static bool CheckUnequip(const ItemData& item);

    void OnClickEquip();
    void OnClickUnequip();
    /// Puts the item on the anvil and closes `popup` (may be null).
    void OnClickReinforce(BasePopup* popup);
    void OnClickBuy();
    void OnClickGrade() {}
    /// Goes to where the item is made and closes `popup` (may be null).
    void OnClickShortcut(BasePopup* popup);
    void OnClickNextItem();
    void OnClickPrevItem();

    /// Whether each button acts when pressed; one that does not shows the disabled look and explains itself.
    bool EquipReacts() const { return equipReacts_; }
    bool ReinforceReacts() const { return reinforceReacts_; }
    bool BuyReacts() const { return buyReacts_; }

private:
    void ShowEmpty();
    void ShowName(const ItemData& item);
    void ShowTopGrade(const ItemData& item);
    void ShowSkills(const ItemData& item, bool held);
    void ShowStat(const ItemData& item);
    void ShowExp(const ItemData& item);
    void ShowButtons(const ItemData& item, bool held);
    void ShowPurchase(const ItemData& item);
    void ShowShortcut(const ItemData& item);
    /// Fills the two condition lines; true when every condition is met.
    bool UpdateGainInfo(const ItemData& item);
    void Browse(int step);
    void RunUpdateEvent();

    bool equipReacts_ = false;
    bool reinforceReacts_ = false;
    bool buyReacts_ = false;
    bool effectStarted_ = false;
};

/*
 * Fills an equipment panel from one shared item pointer, lastItemData, and acts on that item when
 * a button is pressed. The entry points choose the item and end in InfoUpdate, which redraws the
 * parts through the Show helpers and then runs the host's callbacks. Who wears the item is read
 * from PopupInven's request on each call, so a change of request shows only after another redraw.
 * Drawing the buttons also sets the three reacts flags, and the buy handler relies on its flag
 * instead of checking the conditions again. Handlers that change the game state do so first and
 * redraw last, so the panel shows the result.
 */
#include "screens/inventory/info_item.h"

#include <algorithm>
#include <array>
#include <string>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "economy/items/item.h"
#include "economy/skills/skill.h"
#include "economy/shop/shop_data.h"
#include "forge_battle/forge/tab_reinforce.h"
#include "forge_battle/side_view/side_character.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/popups/base_popup.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "online/social/social_manager.h"
#include "platform/core/composite_format.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "screens/inventory/info_item_look.h"
#include "screens/delivery/tab_delivery.h"
#include "screens/inventory/popup_inven.h"
#include "screens/shop/tab_shop.h"
#include "screens/tutorial/tutorial_behaviour.h"
#include "screens/tutorial/tutorial_manager.h"

namespace {

constexpr const char* kEquipSound = "Effect_Event_Equip_Sign_Up";
constexpr const char* kBuySound = "Effect_Event_Buy";
// The leading space separates the coloured grade name from the item name that follows it.
constexpr const char* kNameColour = " [E39B42]";
constexpr const char* kTopGradeColour = "[CD3739]";
constexpr const char* kHeldSkillColour = "[8DE0FF]";
constexpr const char* kMissingSkillColour = "[A4A4A4]";
constexpr const char* kMetColour = "[67D93F]";
constexpr const char* kUnmetColour = "[FF2A00]";
constexpr const char* kEnd = "[-]";
constexpr const char* kExpMax = "EXP MAX!";

// Gives an empty string while there is no localization manager, so callers can join the result
// without a check.
std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

void Show(engine::Object* o, bool active) {
    if (o) o->SetActive(active);
}

// Serves refs to components, whose owning object is switched. A Ref to an Object has no GetObject
// step to take, so it gets the plain overload below, which overload resolution prefers over this
// template.
template <class T>
void Show(const engine::Ref<T>& part, bool active) {
    if (auto* p = part.TryGet()) p->GetObject().SetActive(active);
}

void Show(const engine::Ref<engine::Object>& part, bool active) {
    Show(part.TryGet(), active);
}

void PlaySound(const char* id) {
    if (auto* sound = G_SoundManager::I()) sound->Play(id);
}

void Warn(int textId) {
    if (auto* ui = UIManager::I()) ui->ShowWarningPopup(textId);
}

/// The character the inventory's request names; null for anything but the hero or the spirit.
Character* TargetCharacter() {
    switch (PopupInven::targetType) {
        case MainSkillType::Character:
            return &DataManager::character;
        case MainSkillType::Spirit:
            return &DataManager::spirit;
        default:
            return nullptr;
    }
}

/// The id the character wears in a slot; 0 for a slot it has none of.
int WornId(const Character& c, ItemKind kind, ItemCategory category) {
    // Only accessories need the category, because rings and auras share one kind but fill two
    // slots. An accessory asked for with ItemCategory::None therefore yields 0, which callers read
    // as nothing worn.
    switch (kind) {
        case ItemKind::WEAPON:
            return c.weaponId;
        case ItemKind::SHIELD:
            return c.shieldId;
        case ItemKind::ACC:
            return category == ItemCategory::Ring ? c.ringId : category == ItemCategory::Aura ? c.auraId : 0;
        case ItemKind::COSTUME:
            return c.costumeid;
        default:
            return 0;
    }
}

ItemPtr FindById(const std::vector<ItemPtr>& list, int id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const ItemPtr& item) { return item && item->id == id; });
    return it == list.end() ? nullptr : *it;
}

ItemPtr FirstOf(const std::vector<ItemPtr>& list) {
    return list.empty() ? nullptr : list.front();
}

/// The worn record of the requested tab's slot (the spirit wears no outfit).
ItemPtr WornOfRequest() {
    // Returns null when there is no target character, the tab is not a slot, or nothing is worn
    // there. The slot test comes before ListOf, so only the four equipment kinds are looked up,
    // and an outfit only for the hero.
    Character* c = TargetCharacter();
    if (!c) return nullptr;
    const ItemKind tab = PopupInven::tab;
    const bool slot = tab == ItemKind::WEAPON || tab == ItemKind::SHIELD || tab == ItemKind::ACC ||
                      (tab == ItemKind::COSTUME && c == &DataManager::character);
    if (!slot) return nullptr;
    const ItemList* list = DataManager::inven.ListOf(tab);
    const int id = WornId(*c, tab, PopupInven::category);
    return list && id ? list->Find(id) : nullptr;
}

/// The last row of the item's rank-up chain: the first row that cannot rank up, or the one whose successor is 0.
const ItemData* LastOfChain(const ItemData& item) {
    // Walks the item table, not the inventory. With rows 11 to 12 to 13 where 13 cannot rank up,
    // an item 11 yields row 13. If row 12 were missing, the walk would stop and yield row 11. The
    // result starts as the item itself, so it is never null, and it is a bare pointer that owns
    // nothing: use it at once.
    const ItemData* last = &item;
    int id = item.id;
    // A chain never holds more rows than the table; the bound only guards against a loop in the data.
    for (size_t step = 0; step <= DataManager::item.list.size(); ++step) {
        ItemPtr row = DataManager::item.FindItem(id);
        if (!row) break;
        last = row.get();
        if (!row->isRankupAble || row->rankup_item_id == 0) break;
        id = row->rankup_item_id;
    }
    return last;
}

std::string ItemName(const ItemData& item) {
    return Text(item.nameid);
}

/// The town's forge, which holds the item on the anvil; null while there is none.
TabReinforce* Forge() {
    // The cast also yields null when the town's tab is empty or of another type, so callers need
    // just one null check.
    auto* town = TownManager::I();
    return town ? dynamic_cast<TabReinforce*>(town->tabReinforce.TryGet()) : nullptr;
}

/// The side-view hero takes on the look of the outfit it now wears.
void ReloadHeroLook() {
    // Does nothing when no battle view or no hero exists. Call it after the outfit has changed,
    // since it reloads from what is worn at that moment.
    auto* battle = SideViewManager::I();
    if (auto* hero = battle ? battle->character.TryGet() : nullptr) hero->CheckAsset();
}

}  // namespace

// The callbacks are stored first because ChangeTab redraws and runs them. Given data survives only
// if its type matches the requested tab: a shield passed while the tab is WEAPON is replaced by
// the first weapon. With neither data nor a worn item, the previously shown item stays a
// candidate.
void InfoItem::Init(UpdateList events, ItemPtr data) {
    updateEvent = std::move(events);
    if (data)
        lastItemData = std::move(data);
    else if (ItemPtr worn = WornOfRequest())
        lastItemData = worn;
    ChangeTab(PopupInven::tab, PopupInven::category);
}

// Only the kind decides whether the shown item stays; the category matters just for picking a
// replacement. An empty list leaves null, which InfoUpdate draws as the empty panel.
void InfoItem::ChangeTab(ItemKind type, ItemCategory category) {
    if (!lastItemData || lastItemData->type != type)
        lastItemData = FirstOf(ResourceManager::GetItemList(type, category));
    InfoUpdate();
}

// Null is allowed and leads to the empty panel.
void InfoItem::ChangeItem(ItemPtr data) {
    lastItemData = std::move(data);
    InfoUpdate();
}

// The worn id is searched in the kind's list, so an id the list lacks falls back to the first
// entry just as an empty slot does. Unlike ChangeTab, this drops the shown item even when it is of
// the same kind.
void InfoItem::ChangeItem(ItemKind kind, ItemCategory category) {
    const std::vector<ItemPtr> list = ResourceManager::GetItemList(kind, category);
    Character* c = TargetCharacter();
    const int id = c ? WornId(*c, kind, category) : 0;
    ItemPtr worn = id ? FindById(list, id) : nullptr;
    lastItemData = worn ? worn : FirstOf(list);
    InfoUpdate();
}

void InfoItem::ClickTab(const engine::Object& button) {
    // Only one character is read: a name ending in "3" gives kind 3, one ending in "12" gives kind
    // 2, and a name that is empty or ends in no digit gives kind 0.
    const std::string& name = button.Name();
    const char last = name.empty() ? '\0' : name.back();
    const int kind = last >= '0' && last <= '9' ? last - '0' : 0;
    ChangeTab(ItemKind(kind), ItemCategory::None);
}

bool InfoItem::CheckEquipId(int id, ItemKind kind, ItemCategory category) {
    Character* c = TargetCharacter();
    if (!c) return false;
    // This must come before the id comparison, since for the spirit the answer does not depend on
    // what is worn.
    if (kind == ItemKind::COSTUME && c == &DataManager::spirit) return true;
    const int worn = WornId(*c, kind, category);
    // 0 marks an empty slot, so without the first test an item id of 0 would count as worn there.
    return worn != 0 && worn == id;
}

bool InfoItem::CheckUnequip(const ItemData& item) {
    return item.type == ItemKind::COSTUME;
}

// Hosts may call this at any time, with or without an item. The callbacks run on both paths and
// after the drawing, so a host that reads the reacts flags sees the values of this redraw.
void InfoItem::InfoUpdate() {
    const ItemData* item = lastItemData.get();
    if (!item) {
        ShowEmpty();
        RunUpdateEvent();
        return;
    }
    // Ownership is looked up once and passed down, so the skill colours and the buttons agree.
    const bool held = DataManager::inven.isHaveItem(*item);
    ShowName(*item);
    ShowTopGrade(*item);
    Show(btnGrade, item->isLevelUpAble);
    ShowSkills(*item, held);
    ShowStat(*item);
    ShowExp(*item);
    // The image name stands in for rows that have no icon of their own.
    if (auto* s = SpriteIcon.TryGet()) s->SetSprite(item->iconName.empty() ? item->imageName : item->iconName);
    if (auto* s = SpriteIconLine.TryGet()) {
        const GradeData* grade = DataManager::grade.Find(item->grade);
        s->SetSprite(grade ? grade->icon_file_name : std::string(info_item_look::kEmptyFrame));
    }
    // Both refs are required before the button logic runs. A template with only one of them, or
    // neither, gets no update of its buttons, ownership label or reacts flags from here.
    if (btnBuy && btnShortcut) ShowButtons(*item, held);
    RunUpdateEvent();
}

void InfoItem::RunUpdateEvent() {
    // A callback may redraw its own screen, which may call back here; work on a copy.
    const UpdateList events = updateEvent;
    // Empty entries are skipped because calling an empty std::function throws.
    for (const auto& event : events)
        if (event) event();
}

void InfoItem::ShowEmpty() {
    const std::string nothing = Text(Text_UI_Nothing);
    for (auto* label : {&InfoName, &InfoText, &InfoAbility_1, &InfoAbility_2, &InfoAbility_3})
        SetText(*label, nothing);
    if (auto* s = SpriteIcon.TryGet()) s->SetSprite("");
    if (auto* s = SpriteIconLine.TryGet()) s->SetSprite(info_item_look::kEmptyFrame);
    // The flags are cleared along with the disabled looks so that the accessors match what is
    // drawn. The equip and reinforce buttons are greyed but not hidden; pressing them is harmless,
    // as the click handlers return early without an item.
    equipReacts_ = reinforceReacts_ = buyReacts_ = false;
    info_item_look::SetReacting(btnEquip.TryGet(), labelEquip.TryGet(), false);
    info_item_look::SetReacting(btnReinforce.TryGet(), labelReinforce.TryGet(), false);
    SetText(InfoHave, Text(Text_UI_NoHave));
    Show(btnBuy, false);
    Show(InfoBuy, false);
    Show(btnShortcut, false);
}

void InfoItem::ShowName(const ItemData& item) {
    // Builds the grade name, the item name in its own colour, then the level in the grade's
    // colour. Level 5 adds "+5" at the end, while level 0 adds nothing.
    std::string name = ResourceManager::GetColoredGradeName(item.grade) + kNameColour + ItemName(item) + kEnd + " ";
    if (item.reinforce > 0)
        name += engine::FormatText("{0}+{1}[-]", ResourceManager::GetGradeColorStr(item.grade), item.reinforce);
    SetText(InfoName, name);
}

void InfoItem::ShowTopGrade(const ItemData& item) {
    // Starts from the refusal text and replaces it when a better line applies. Outfits are tested
    // first, so they show their description whether or not they can level up.
    std::string line = kTopGradeColour + Text(Text_UI_CannotReinforce);
    if (item.type == ItemKind::COSTUME)
        line = Text(Text_UI_CostumeDesc);
    else if (item.isLevelUpAble)
        line = Text(Text_UI_MaxGrade) + " " + ResourceManager::GetColoredGradeName(LastOfChain(item)->grade);
    SetText(InfoAbility_Grade, line);
}

// The value is taken at the skill level stored in the item, and the description itself serves as
// the format pattern that receives it. The colour tells an owned item's skills from those of an
// item not yet owned.
void InfoItem::ShowSkills(const ItemData& item, bool held) {
    const std::array<std::pair<int, int>, 3> skills = {{{item.skill_1, item.skill_1_reinforce},
                                                        {item.skill_2, item.skill_2_reinforce},
                                                        {item.skill_3, item.skill_3_reinforce}}};
    const std::array<engine::Ref<engine::Label>*, 3> labels = {&InfoAbility_1, &InfoAbility_2, &InfoAbility_3};
    Skill& registry = DataManager::skill;
    for (size_t i = 0; i < skills.size(); ++i) {
        if (!*labels[i]) continue;
        const auto [id, level] = skills[i];
        if (!registry.isExist(id)) {
            // Clearing matters because the label would otherwise keep the skill of the item shown
            // before.
            SetText(*labels[i], "");
            continue;
        }
        const std::string text = engine::FormatText(registry.GetDesc(id), registry.GetValue(id, level));
        SetText(*labels[i], (held ? kHeldSkillColour : kMissingSkillColour) + text);
    }
}

void InfoItem::ShowStat(const ItemData& item) {
    // The number in brackets is the part of the total above the item's real value: atk 120 with
    // atk_real 100 reads as 120 (+20).
    constexpr const char* kStatForm = "{0} {1} [8DE0FF](+{2})[-]";
    switch (item.type) {
        case ItemKind::WEAPON:
            SetText(InfoText,
                    engine::FormatText(kStatForm, Text(Text_UI_Stat_Attack), item.atk, item.atk - item.atk_real));
            break;
        case ItemKind::SHIELD:
            SetText(InfoText, engine::FormatText(kStatForm, Text(Text_UI_Stat_HP), item.hp, item.hp - item.hp_real));
            break;
        case ItemKind::ACC:
        case ItemKind::COSTUME:
            SetText(InfoText, Text(item.descid));
            break;
        default:
            SetText(InfoText, "");
            break;
    }
}

void InfoItem::ShowExp(const ItemData& item) {
    const bool ready = item.exp >= item.needExp;
    // The flag makes the glow start once per ready period. Redraws are frequent, and without it
    // each one would start the effect again. Falling below the need resets the flag, so the next
    // time the bar fills the glow starts anew.
    if (ready && !effectStarted_) {
        effectStarted_ = true;
        info_item_look::PlayExpGlow(effectExp.TryGet());
    } else if (!ready) {
        effectStarted_ = false;
        info_item_look::StopExpGlow(effectExp.TryGet());
    }
    Show(SliderExpEffect, ready);
    info_item_look::SetReadyLook(labelExp.TryGet(), ready);
    info_item_look::SetReadyLook(labelExpTitle.TryGet(), ready);

    auto* bar = SliderExp.TryGet();
    // At the top level the figures no longer matter, so the bar is filled and the function returns
    // before any division.
    if (item.reinforce >= item.MaxLevel()) {
        if (bar) bar->SetValue(1);
        SetText(labelExp, kExpMax);
        return;
    }
    // Exp 50 of 200 gives 0.25, and 250 of 200 is held at 1. The test for a positive need prevents
    // a division by zero: with need and exp both 0 the bar stays empty.
    float value = 0;
    if (item.needExp < item.exp)
        value = 1;
    else if (item.needExp > 0)
        value = float(double(item.exp) / double(item.needExp));
    if (bar) bar->SetValue(value);
    // Experience gathered beyond the need waits for the paid level-up; the label stops at full.
    const int64_t shown = std::min(item.exp, item.needExp);
    // Integer division rounds down, so 199 of 200 shows 99% and 100% appears only when the need is
    // really reached. For exp 250 of 200 the label reads 200/200 (100%).
    const int64_t percent = item.needExp == 0 ? 0 : shown * 100 / item.needExp;
    SetText(labelExp, engine::FormatText("{0}/{1} ({2}%)", shown, item.needExp, percent));
}

void InfoItem::ShowButtons(const ItemData& item, bool held) {
    // Cleared up front so that a button this item hides, or the template lacks, never keeps the
    // answer of the previous item.
    equipReacts_ = reinforceReacts_ = buyReacts_ = false;
    if (!held) {
        Show(btnBuy, true);
        Show(btnReinforce, false);
        Show(btnEquip, false);
        // An item with a currency is sold here; one without can only be reached by the shortcut.
        // Each of the two helpers hides the other's button, so one panel can switch between them.
        if (item.BuyMoneyType != MoneyType::None)
            ShowPurchase(item);
        else
            ShowShortcut(item);
        return;
    }
    Show(btnBuy, false);
    Show(btnShortcut, false);
    Show(InfoBuy, false);
    if (btnEquip) {
        SetText(InfoHave, Text(Text_UI_Acquired));
        Show(btnEquip, true);
        const bool worn = CheckEquipId(item.id, item.type, item.category);
        const bool wornCostume = worn && item.type == ItemKind::COSTUME;
        SetText(labelEquip, Text(wornCostume ? Text_UI_Unequip : Text_UI_Equip));
        // A worn outfit stays pressable because the same button takes it off. A worn weapon,
        // shield or accessory keeps the equip text but is disabled, and anything not worn can be
        // equipped.
        equipReacts_ = wornCostume || !worn;
        info_item_look::SetReacting(btnEquip.TryGet(), labelEquip.TryGet(), equipReacts_);
        // While a tutorial plays, the equip step passes at once for an item already worn.
        if (auto* mark = btnEquip->GetComponent<TutorialBehaviour>(); mark && TutorialManager::IsPlaying())
            mark->trigger = worn && !wornCostume ? TutorialTrigger::Instant : TutorialTrigger::OnClick;
    }
    if (btnReinforce) {
        SetText(InfoHave, Text(Text_UI_Acquired));
        Show(btnReinforce, true);
        auto* forge = Forge();
        const bool picked = forge && forge->isSelect(item.id);
        // An item already on the anvil cannot be picked again. Without a forge nothing counts as
        // picked, so the flag then depends on the item alone.
        reinforceReacts_ = item.isLevelUpAble && !picked;
        info_item_look::SetReacting(btnReinforce.TryGet(), labelReinforce.TryGet(), reinforceReacts_);
    }
}

void InfoItem::ShowPurchase(const ItemData& item) {
    SetText(InfoHave, Text(Text_UI_NoHave));
    Show(InfoBuy, true);
    SetText(InfoBuy_0, Text(Text_UI_BuyCondition));
    Show(btnShortcut, false);
    Show(btnBuy, true);
    const bool met = UpdateGainInfo(item);
    // The global switch lifts the gain conditions only; OnClickBuy still charges the price.
    buyReacts_ = Global::isBuyEverything || met;
    info_item_look::SetReacting(btnBuy.TryGet(), labelBuy.TryGet(), buyReacts_);
    if (auto* cost = labelBuyCost.TryGet()) {
        cost->SetText(Global::ConvertSIPrefixes(engine::BigInt(item.BuyCost)));
        ResourceManager::SetLabel(buyReacts_, cost);
        // The price reddens when the wallet cannot cover it, so the player sees it before pressing.
        const auto& held = DataManager::inven.money;
        auto wallet = held.find(item.BuyMoneyType);
        // A currency missing from the wallet map counts as not affordable. The result affects just
        // the price colour: the button still reacts, and the payment itself decides in OnClickBuy.
        // The colour is assigned after SetLabel so that it has the last word.
        const bool affordable = wallet != held.end() && wallet->second.Get() >= item.BuyCost;
        cost->color = affordable ? engine::theme::kText : engine::theme::kCannotPay;
    }
    if (auto* icon = spriteBuyType.TryGet()) {
        icon->SetSprite(ResourceManager::GetMoneySpriteName(item.BuyMoneyType));
        icon->grey = !buyReacts_;
    }
}

void InfoItem::ShowShortcut(const ItemData& item) {
    SetText(InfoHave, Text(Text_UI_NoHave));
    Show(InfoBuy, true);
    SetText(InfoBuy_0, Text(Text_UI_GainCondition));
    Show(btnBuy, false);
    Show(btnShortcut, true);
    // The result is ignored, since there is no purchase to allow; the call is made for the two
    // condition lines.
    UpdateGainInfo(item);
}

bool InfoItem::UpdateGainInfo(const ItemData& item) {
    std::vector<std::string> lines;
    // With no conditions the item counts as obtainable, and each failed condition below turns this
    // to false.
    bool met = true;
    if (item.GainSkill_id != 0) {
        Skill& registry = DataManager::skill;
        const bool exists = registry.isExist(item.GainSkill_id);
        met = exists && registry.GetValue(item.GainSkill_id) >= float(item.GainSkill_level);
        const std::string name = exists ? registry.GetDesc(item.GainSkill_id) : std::string();
        lines.push_back((met ? kMetColour : kUnmetColour) + engine::FormatText("{0} +{1}", name, item.GainSkill_level) +
                        kEnd);
    }
    if (item.GainItem_id != 0) {
        // The owned record comes first because the player's level is read from it. The table row
        // only supplies grade and name for an item the player lacks, and never satisfies the
        // condition. With +10 required, an owned +9 gives a red line and an unmet result.
        ItemPtr owned = DataManager::inven.FindItemData(item.GainItem_id);
        ItemPtr row = owned ? owned : DataManager::item.FindItem(item.GainItem_id);
        const bool itemMet = owned && owned->reinforce >= item.GainItem_level;
        // Only ever lowers the result, so an item condition that is met cannot hide a failed skill
        // condition.
        if (!itemMet) met = false;
        const std::string grade = row ? ResourceManager::GetGradeName(row->grade) : std::string();
        const std::string name = row ? ItemName(*row) : std::string();
        lines.push_back(engine::FormatText(itemMet ? "[67D93F][{0}] {1} +{2}" : "[FF2A00][{0}] {1} +{2}", grade, name,
                                           item.GainItem_level));
    }
    // This line tells where the item comes from and does not change the result. It is added last,
    // so when both a skill and an item condition exist it is a third line and the two labels leave
    // it out.
    if (item.GainType != ItemGain::NONE)
        lines.push_back(kUnmetColour +
                        Text(item.GainType == ItemGain::SHOP ? Text_UI_BuyPackage : Text_UI_DeliveryItem));
    SetText(InfoBuy_1, lines.size() > 0 ? lines[0] : std::string());
    SetText(InfoBuy_2, lines.size() > 1 ? lines[1] : std::string());
    return met;
}

void InfoItem::OnClickEquip() {
    // The local copy keeps the item alive and fixed for the whole handler, even if a callback run
    // by the redraw replaces lastItemData.
    ItemPtr item = lastItemData;
    Character* c = TargetCharacter();
    if (!item || !c || !DataManager::inven.isHaveItem(*item)) return;
    const bool spirit = c == &DataManager::spirit;
    // Must stay ahead of the worn check: CheckEquipId answers true for any outfit on the spirit,
    // which would send the press to OnClickUnequip.
    if (spirit && item->type == ItemKind::COSTUME) {
        Warn(Text_UI_CannotEquip);
        return;
    }
    if (CheckEquipId(item->id, item->type, item->category)) {
        if (item->type == ItemKind::COSTUME)
            OnClickUnequip();
        else
            Warn(Text_UI_AlreadyEquip);
        return;
    }
    PlaySound(kEquipSound);
    // The order matters from here: equip, count the achievement, reload the look that depends on
    // the new outfit, save, then redraw. Saving earlier would leave out the changes made after it.
    c->EquipItem(item);
    DataManager::achieve.AddValue(1, spirit ? AchieveCategory::SpiritEquipItem : AchieveCategory::CharacterEquipItem, 0,
                                  true);
    if (!spirit && item->type == ItemKind::COSTUME) ReloadHeroLook();
    DataManager::SaveAllData();
    InfoUpdate();
}

// Does not test whether the item is worn; OnClickEquip has done so before calling, and any other
// caller should do the same.
void InfoItem::OnClickUnequip() {
    ItemPtr item = lastItemData;
    Character* c = TargetCharacter();
    if (!item || !c) return;
    PlaySound(kEquipSound);
    c->UnequipItem(item);
    if (c == &DataManager::character && item->type == ItemKind::COSTUME) ReloadHeroLook();
    DataManager::SaveAllData();
    InfoUpdate();
}

void InfoItem::OnClickReinforce(BasePopup* popup) {
    ItemPtr item = lastItemData;
    if (!item) return;
    if (!item->isLevelUpAble) {
        Warn(Text_UI_CannotReinforce);
        return;
    }
    auto* forge = Forge();
    if (forge && forge->isSelect(item->id)) {
        Warn(Text_UI_AlreadyReinforce);
        return;
    }
    PlaySound(kEquipSound);
    if (forge) forge->ChangeSelectItem(item);
    // Redrawn after the forge has taken the item, so that isSelect is looked up afresh and the
    // button turns to its disabled look.
    InfoUpdate();
    // The state test keeps a popup that is already closed from being closed again.
    if (popup && popup->state != BasePopup::STATE::CLOSE) popup->Close();
}

void InfoItem::OnClickBuy() {
    ItemPtr item = lastItemData;
    if (!item || DataManager::inven.isHaveItem(*item)) return;
    // The flag dates from the last redraw, so a condition met since then counts only after
    // InfoUpdate has run. Items offered through the shortcut leave it false and end here with the
    // warning.
    if (!buyReacts_) {
        Warn(Text_UI_RequireBuyCondition);
        return;
    }
    if (item->BuyMoneyType == MoneyType::None) return;
    // The price is added as a negative amount, and a false result ends the purchase. The item is
    // granted only after this succeeds, so a refused payment gives nothing.
    if (!DataManager::inven.GetMoney(item->BuyMoneyType).AddValue(-engine::BigInt(item->BuyCost), true)) return;
    PlaySound(kBuySound);
    DataManager::inven.GetItem(item);
    SocialManager::EventLog("buy_item",
                            {{"name", ItemName(*item)}, {"grade", std::string(ItemGradeName(item->grade))}});
    // The item now counts as held, so this redraw swaps the buy button for the equip and reinforce
    // buttons.
    InfoUpdate();
}

void InfoItem::OnClickShortcut(BasePopup* popup) {
    ItemPtr item = lastItemData;
    if (!item || item->GainType == ItemGain::NONE) return;
    if (auto* town = TownManager::I()) {
        // Crafted items lead to the delivery tab's craft page; any other source leads to the
        // shop's costume page. The shop tab is opened before its page is chosen.
        if (item->GainType == ItemGain::CRAFT) {
            TabDelivery::Show(*town, TabDelivery::Page::Craft);
        } else {
            town->OnClickTabShop();
            if (auto* shop = dynamic_cast<TabShop*>(town->tabShop.TryGet())) shop->ChangeTab(PackageType::Costume);
        }
    }
    if (popup && popup->state != BasePopup::STATE::CLOSE) popup->Close();
}

void InfoItem::OnClickNextItem() {
    Browse(1);
}

void InfoItem::OnClickPrevItem() {
    Browse(-1);
}

void InfoItem::Browse(int step) {
    if (!lastItemData) return;
    // Accessories browse within their own category: a list of every accessory would mix rings with auras.
    const ItemCategory category = lastItemData->type == ItemKind::ACC ? lastItemData->category : ItemCategory::None;
    // The list is fetched anew on each press and the position found by id, because the shown
    // record may be a different object from the one listed.
    const std::vector<ItemPtr> list = ResourceManager::GetItemList(lastItemData->type, category);
    const int id = lastItemData->id;
    auto it = std::find_if(list.begin(), list.end(), [id](const ItemPtr& item) { return item && item->id == id; });
    if (it == list.end()) return;
    const auto index = std::distance(list.begin(), it) + step;
    // Browsing stops at the ends instead of wrapping: in a list of five, index 4 plus 1 is 5 and
    // nothing happens. The index is signed, so stepping back from 0 gives -1 and is caught before
    // the cast to size_t.
    if (index < 0 || index >= std::ssize(list)) return;
    ChangeItem(list[size_t(index)]);
}

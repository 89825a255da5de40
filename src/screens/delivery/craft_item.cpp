/*
 * Drives one row of the craft screen, which shows either the outfit a recipe makes or the material
 * now being worked towards it. InfoCraft and InfoMaterial choose the mode and note the recipe's
 * itemOrder; redraws and the level-up and craft taps find the recipe again by that number.
 * Levelling a material redraws its own row, and ranking it up also redraws the parent row, whose
 * progress counts the finished materials. Crafting the outfit first asks the recipe what stands in
 * the way, then makes it, tells the delivery tab and shows the reward popup.
 */
#include "screens/delivery/craft_item.h"

#include "economy/crafting/craft.h"
#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "economy/items/item_data.h"
#include "economy/skills/skill.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "online/social/social_manager.h"
#include "platform/core/composite_format.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/achieve/row_look.h"
#include "screens/delivery/item_text.h"
#include "screens/delivery/tab_delivery.h"
#include "screens/inventory/popup_inven.h"

namespace {

// The codes in square brackets colour the name alone; the grade brings its own colour from
// GetColoredGradeName.
constexpr const char* kMaterialName = "{0} [FFD37E]{1}[-]";
constexpr const char* kChainFormat = "{0}/{1}";
constexpr const char* kExpFormat = "{0}/{1} ({2}%)";
constexpr const char* kExpMax = "EXP MAX!";
constexpr const char* kNeededItem = "{0} {1} +{2}";
constexpr int kPercent = 100;

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

// Accepts a missing part, and calls SetActive only when the state really changes.
void Show(engine::Component* part, bool shown) {
    if (part && part->GetObject().ActiveSelf() != shown) part->GetObject().SetActive(shown);
}

void ShowItem(const engine::Ref<engine::UISprite>& icon, const engine::Ref<engine::UISprite>& frame,
              const ItemData& item) {
    // Items without an icon of their own fall back to their larger picture name.
    if (auto* s = icon.TryGet()) s->SetSprite(item.iconName.empty() ? item.imageName : item.iconName);
    if (auto* s = frame.TryGet()) {
        // A grade without a row gives an empty sprite name, so the frame of the item shown before
        // does not stay.
        const GradeData* grade = DataManager::grade.Find(item.grade);
        s->SetSprite(grade ? grade->icon_file_name : std::string());
    }
}

/// Whether the outfit's own conditions hold: the skill trained far enough, the item owned at the level asked.
bool ConditionsHold(const ItemData& costume) {
    // An id of 0 means that condition is not set, so an outfit with neither passes at once. The
    // skill must be present before its value is compared, and reaching the asked level is enough:
    // with 5 asked, 5 passes and 4 does not.
    Skill& skills = DataManager::skill;
    if (costume.GainSkill_id != 0 &&
        (!skills.isExist(costume.GainSkill_id) || skills.GetValue(costume.GainSkill_id) < costume.GainSkill_level))
        return false;
    if (costume.GainItem_id != 0) {
        ItemPtr needed = DataManager::inven.FindItemData(costume.GainItem_id);
        if (!needed || needed->reinforce < costume.GainItem_level) return false;
    }
    return true;
}

std::string NeededItemText(const ItemData& costume) {
    ItemPtr needed = DataManager::inven.FindItemData(costume.GainItem_id);
    if (!needed) return {};
    // The number after the plus is the level asked for, not the one owned: an item at 3 where 5 is
    // needed reads +5.
    return engine::FormatText(kNeededItem, ResourceManager::GetColoredGradeName(needed->grade),
                              item_text::Name(*needed), costume.GainItem_level);
}

/// The inventory on the outfit page for the hero, with the new outfit chosen, so it can be put on at once.
void TryOn(const ItemPtr& outfit) {
    // The popup takes its request from static fields, so the old request is cleared first and all
    // fields are set before it is opened.
    PopupInven::ResetRequest();
    PopupInven::type = InvenType::Character;
    PopupInven::targetType = MainSkillType::Character;
    PopupInven::tab = ItemKind::COSTUME;
    PopupInven::category = ItemCategory::None;
    // Prefers the inventory's own record of the outfit to the recipe's, and falls back to the
    // recipe's if the inventory has none with that id.
    ItemPtr owned = outfit ? DataManager::inven.FindItemData(outfit->id) : nullptr;
    PopupInven::selectItemData = owned ? owned : outfit;
    if (auto* ui = UIManager::I()) ui->ShowInvenPopup();
}

}  // namespace

// Stores the recipe's number rather than its address, so the row does not depend on where the list
// keeps its entries.
void CraftItem::InfoCraft(const CraftData& recipe) {
    isMaterial = false;
    recipeOrder = recipe.itemOrder;
    InfoUpdate();
}

void CraftItem::InfoMaterial(const CraftData& recipe) {
    isMaterial = true;
    recipeOrder = recipe.itemOrder;
    InfoUpdate();
}

CraftData* CraftItem::craftData() const {
    // The first recipe with the number wins. The result points into the list and is null when no
    // recipe matches, which the callers check.
    for (CraftData& c : DataManager::craft.craftList.list)
        if (c.itemOrder == recipeOrder) return &c;
    return nullptr;
}

void CraftItem::InfoUpdate() {
    if (CraftData* recipe = craftData()) {
        if (isMaterial)
            UpdateMaterial(*recipe);
        else
            UpdateProduct(*recipe);
    }
}

void CraftItem::UpdateProduct(const CraftData& recipe) {
    itemData = recipe.craftItem;
    if (!itemData) return;
    const ItemData& costume = *itemData;
    ShowItem(iconItem, iconGrade, costume);
    // If the wording has no text, the plain name is shown; formatting an empty pattern would leave
    // the label blank.
    SetText(labelName,
            item_text::Text(Text_UI_CraftItem).empty()
                ? item_text::Name(costume)
                : engine::FormatText(item_text::Text(Text_UI_CraftItem),
                                     ResourceManager::GetColoredGradeName(costume.grade), item_text::Name(costume)));
    SetText(labelLevel, item_text::Text(costume.descid));

    // An owned outfit counts as a finished chain whatever the index says. Otherwise the index is
    // capped at the chain's length: 2 of 4 materials gives "2/4" and a bar of 0.5, and an owned
    // one gives "4/4". A chain of 0 leaves the bar empty instead of dividing by zero.
    const bool owned = DataManager::inven.isHaveItem(costume);
    const int chain = int(recipe.materials.size());
    const int done = owned ? chain : std::min(recipe.itemIndex, chain);
    if (auto* bar = progress.TryGet()) bar->SetValue(chain ? float(done) / float(chain) : 0.0f, false);
    SetText(labelProgress, engine::FormatText(kChainFormat, done, chain));

    // Either the craft or the complete button is shown. The row is shared with materials, so the
    // level-up button has to be hidden explicitly.
    Show(buttonCraft.TryGet(), !owned);
    Show(buttonComplete.TryGet(), owned);
    Show(buttonLevelUp.TryGet(), false);
    if (owned) return;
    // An empty chain is not ready, though 0 of 0 would otherwise pass. The result sets the look of
    // the button; a tap is judged again in CraftProduct.
    const bool ready = chain > 0 && done >= chain && ConditionsHold(costume);
    row_look::LightButton(buttonCraft.TryGet(), ready);
    if (auto* caption = labelCraft.TryGet()) ResourceManager::SetLabel(ready, caption);
}

void CraftItem::UpdateMaterial(const CraftData& recipe) {
    // When no material is left to work on, the last one stays on show as finished. If there is
    // neither, the row keeps its former look.
    itemData = recipe.material() ? recipe.material() : recipe.lastMaterial();
    if (!itemData) return;
    const ItemData& item = *itemData;
    // These two flags decide the button below: `remains` says the chain still has a material,
    // `atTop` that the material has reached its highest level.
    const bool remains = recipe.material() != nullptr;
    const bool atTop = item.reinforce >= item.MaxLevel();
    ShowItem(iconItem, iconGrade, item);
    SetText(labelName,
            engine::FormatText(kMaterialName, ResourceManager::GetColoredGradeName(item.grade), item_text::Name(item)));
    SetText(labelLevel, item_text::Level(item));
    if (auto* s = iconCost.TryGet()) s->SetSprite(ResourceManager::GetMoneySpriteName(item.LevelUpCostType));
    SetText(labelCost, Global::ConvertSIPrefixes(engine::BigInt(item.GetLevelUpCost())));

    // At the highest level the bar is drawn full, whatever experience the item holds.
    const float bar = atTop ? 1.0f : item_text::ExpBar(item);
    if (auto* p = progress.TryGet()) p->SetValue(bar, false);
    // Rounded down, so 199 of 200 reads 99% and 100% does not appear early. A needExp of 0 gives 0
    // rather than a division by zero.
    const int64_t percent =
        item.needExp > 0 ? int64_t(std::floor(double(item.exp) * kPercent / double(item.needExp))) : 0;
    SetText(labelProgress,
            atTop ? std::string(kExpMax) : engine::FormatText(kExpFormat, item.exp, item.needExp, percent));

    // Exactly one of the three is shown: level up while the material can still grow, craft once it
    // is at its highest level, complete when the chain is done.
    Show(buttonLevelUp.TryGet(), remains && !atTop);
    Show(buttonCraft.TryGet(), remains && atTop);
    Show(buttonComplete.TryGet(), !remains);
    // The level-up button, its caption and its price light up together once the experience bar is
    // full.
    const bool full = bar >= 1;
    row_look::LightButton(buttonLevelUp.TryGet(), full);
    row_look::Dim(iconCost.TryGet(), labelCost.TryGet(), !full);
    if (auto* caption = labelLevelUp.TryGet()) ResourceManager::SetLabel(full, caption);
    // In this mode the button appears only at the highest level, where ranking up is open, so it
    // needs no dimmed state.
    row_look::LightButton(buttonCraft.TryGet(), true);
}

void CraftItem::OnClickLevelUp() {
    CraftData* recipe = craftData();
    if (!recipe || !isMaterial) return;
    // If the level-up is refused, nothing has to be redrawn and no effect is played.
    if (!recipe->LevelUpMaterial()) return;
    InfoUpdate();
    PlayEffect();
}

void CraftItem::OnClickCraft() {
    CraftData* recipe = craftData();
    if (!recipe) return;
    // One button serves both modes: in a product row it makes the outfit, in a material row it
    // moves the recipe on to the next rank.
    if (!isMaterial) {
        CraftProduct(*recipe);
        return;
    }
    ItemPtr m = recipe->material();
    // The level is checked again at the tap, so a material that is missing or below its highest
    // level is not ranked up.
    if (!m || m->reinforce < m->MaxLevel()) return;
    recipe->RankUp();
    // The parent row shows how far the chain has come and whether the outfit can be made, so it is
    // redrawn as soon as the rank changes.
    if (auto* parent = parentItem.TryGet()) parent->InfoUpdate();
    PlayEffect();
    InfoUpdate();
}

void CraftItem::CraftProduct(CraftData& recipe) {
    auto* ui = UIManager::I();
    // The blocker is the id of the text that explains it, so it both names the reason and picks
    // the warning. The skill and item warnings have a place to fill and are formatted first.
    const int32_t blocker = recipe.CraftBlocker();
    if (blocker == Text_UI_CraftCheckMaterial) {
        if (ui) ui->ShowWarningPopup(Text_UI_CraftCheckMaterial);
        return;
    }
    const ItemData& costume = *recipe.craftItem;
    if (blocker == Text_UI_RequireSkillLv) {
        if (ui)
            ui->ShowWarningPopup(engine::FormatText(item_text::Text(Text_UI_RequireSkillLv),
                                                    DataManager::skill.GetDesc(costume.GainSkill_id)));
        return;
    }
    if (blocker == Text_UI_RequireItem) {
        if (ui) ui->ShowWarningPopup(engine::FormatText(item_text::Text(Text_UI_RequireItem), NeededItemText(costume)));
        return;
    }
    // Any other blocker value gets this far, and a result other than 0 ends the tap before
    // anything is announced.
    if (recipe.Craft() != 0) return;
    // From here on the outfit has been made, so the tab is told before the popup opens; without a
    // town or a tab this step is skipped.
    if (auto* town = TownManager::I())
        if (auto* tab = TabDelivery::Of(*town)) tab->OnCraftItem(recipe);
    SocialManager::EventLog("craft_item", {{"name", item_text::Name(costume)}, {"grade", GradeKey(costume.grade)}});
    if (ui) {
        PopupItemReward::Buttons buttons;
        buttons.title = item_text::Text(Text_UI_CraftComplete);
        buttons.text = item_text::Text(Text_UI_CraftCompleteMsg);
        buttons.normalText = item_text::Text(Text_UI_Confirm);
        // Confirm has nothing further to do, so its action is an empty function.
        buttons.normalAction = [] {};
        buttons.specialText = item_text::Text(Text_UI_Shortcut);
        // Captures the outfit's pointer by value, because the button is tapped after this method
        // has returned and `recipe` is just a reference.
        buttons.specialAction = [outfit = recipe.craftItem] { TryOn(outfit); };
        ui->ShowItemRewardPopup(recipe.craftItem.get(), std::move(buttons));
    }
    PlayEffect();
    // The outfit now counts as owned, so the redraw swaps the craft button for the complete one.
    InfoUpdate();
}

void CraftItem::OnClickComplete() {
    if (auto* ui = UIManager::I()) ui->ShowInfoPopup(Text_UI_AlreadyHave);
}

void CraftItem::PlayEffect() {
    if (auto* effect = TweenEffect.TryGet()) {
        // Rewinding first lets the effect play from the start on each quick tap, even if the last
        // one is still running.
        effect->ResetToBeginning();
        effect->PlayForward();
    }
}

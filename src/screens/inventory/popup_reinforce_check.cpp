/*
 * Fills the chance forge's small panel from the item held by its parent popup, first as a question
 * and later as an outcome. InitYesNo comes first, because it stores the parent that ClickYes and
 * InitCheck read. InitCheck then hides the No button and the cost row and clears isYesNo, which
 * turns the Yes button into a plain close button.
 */
#include "screens/inventory/popup_reinforce_check.h"

#include "economy/items/grade.h"
#include "economy/items/item_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/big_int.h"
#include "platform/core/composite_format.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/inventory_texts.h"
#include "screens/inventory/popup_reinforce.h"
#include "screens/screen_parts.h"

namespace {

using screens::UiText;

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

/// The stat a level raises: attack on a weapon, hit points on a shield.
struct LevelStat {
    int nameId;
    int64_t value;
    int64_t gain;
};

// Any kind other than a shield gets the attack line. A missing grade row gives a gain of 0, so the
// value is then the same on both sides of the arrow.
LevelStat StatOf(const ItemData& item) {
    const GradeData* grade = DataManager::grade.Find(item.grade);
    if (item.type == ItemKind::SHIELD) return {Text_UI_Stat_HP, item.hp, grade ? grade->increase_hp : 0};
    return {Text_UI_Stat_Attack, item.atk, grade ? grade->increase_atk : 0};
}

// Reuses the text that the parent's item panel already shows, so that panel must be filled before
// either Init method runs. Without a panel or label the name is empty.
std::string PanelName(const PopupReinforce& parent) {
    auto* info = parent.infoItem.TryGet();
    auto* name = info ? info->InfoName.TryGet() : nullptr;
    return name ? name->GetText() : std::string();
}

}  // namespace

void PopupReinforceCheck::InitYesNo(PopupReinforce& owner) {
    parent = owner.GetRef<PopupReinforce>();
    isYesNo = true;
    const ItemData* item = owner.GetItemData();
    if (!item) return;
    auto* info = owner.infoItem.TryGet();
    if (auto* icon = info ? info->SpriteIcon.TryGet() : nullptr)
        if (auto* s = spriteIcon.TryGet()) s->SetSprite(icon->SpriteName());
    SetText(labelName, PanelName(owner) + engine::FormatText("[FF009C] -> +{0}[-]", item->reinforce + 1));
    const LevelStat stat = StatOf(*item);
    SetText(labelInfo, engine::FormatText(UiText(stat.nameId) + " {0} [FF009C]->[-] {1} [30B90B](+{2})[-]", stat.value,
                                          stat.value + stat.gain, stat.gain));
    SetText(labelCost, Global::ConvertSIPrefixes(engine::BigInt(owner.GetMainCost())));
    SetText(labelTextCheck, UiText(Text_Inven_Attempt));
}

void PopupReinforceCheck::ClickYes() {
    if (state == STATE::CLOSE) return;
    if (isYesNo) {
        if (auto* owner = parent.TryGet()) owner->StartReinforce();
    }
    // StartReinforce runs in between, so the state is read again to avoid closing a panel that has
    // closed meanwhile.
    if (state != STATE::CLOSE) Close();
}

void PopupReinforceCheck::InitCheck(bool isSuccess) {
    isYesNo = false;
    GetObject().SetActive(true);
    if (auto* yes = btnYes.TryGet()) yes->localPosition.x = 0;
    // InitYesNo neither shows these again nor moves Yes back, so a panel that has shown an outcome
    // keeps this arrangement.
    for (auto* o : {btnNo.TryGet(), costRow.TryGet()})
        if (o) o->SetActive(false);
    if (auto* text = labelTextCheck.TryGet()) {
        text->SetText(UiText(isSuccess ? Text_Inven_Success : Text_Inven_Failure));
        if (!isSuccess) {
            text->style.gradient = false;
            text->color = engine::theme::kUnavailable;
        }
    }
    auto* owner = parent.TryGet();
    const ItemData* item = owner ? owner->GetItemData() : nullptr;
    if (!item) return;
    if (auto* info = owner->infoItem.TryGet())
        if (auto* icon = info->SpriteIcon.TryGet())
            if (auto* s = spriteIcon.TryGet()) s->SetSprite(icon->SpriteName());
    SetText(labelName, PanelName(*owner));
    // A failed attempt costs no level, so its stat stands as it was.
    const LevelStat stat = StatOf(*item);
    // On success the item is taken to carry its new level already, so the old value comes from
    // subtracting: 150 with a gain of 10 reads 140 -> 150 (+10).
    if (isSuccess)
        SetText(labelInfo, engine::FormatText(UiText(stat.nameId) + " {0} [FF009C]->[-] {1} [30B90B](+{2})[-]",
                                              stat.value - stat.gain, stat.value, stat.gain));
    else
        SetText(labelInfo, engine::FormatText(UiText(stat.nameId) + " {0}", stat.value));
}

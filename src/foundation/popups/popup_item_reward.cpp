/*
 * Shows one item or one currency amount and runs the action its opener supplied for the button
 * pressed. Both Init forms set the buttons first and then the picture and label. Both clicks go
 * through Run, which closes the popup after the action.
 */
#include "foundation/popups/popup_item_reward.h"

#include "economy/items/grade.h"
#include "economy/items/item_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "platform/core/big_int.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/localization_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"

namespace {

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

}  // namespace

void PopupItemReward::SetButtons(Buttons buttons) {
    actionNormal = std::move(buttons.normalAction);
    actionSpecial = std::move(buttons.specialAction);
    SetText(labelTitle, buttons.title);
    SetText(labelDesc, buttons.text);
    SetText(labelNormal, buttons.normalText);
    SetText(labelSpecial, buttons.specialText);
    auto* special = buttonSpecial.TryGet();
    // Tests the member because the function in buttons has been moved from and its content can no
    // longer be relied on.
    if (actionSpecial || !special) return;
    if (auto* normal = buttonNormal.TryGet()) normal->GetObject().localPosition.x = 0;
    special->GetObject().SetActive(false);
}

void PopupItemReward::Init(const ItemData* item, Buttons buttons) {
    // Done before the null check, so a popup without an item still has its texts and working
    // buttons.
    SetButtons(std::move(buttons));
    if (!item) return;
    if (auto* s = spriteGrade.TryGet()) {
        const GradeData* grade = DataManager::grade.Find(item->grade);
        s->SetSprite(grade ? grade->icon_file_name : std::string());
    }
    // The icon name is preferred; the image name stands in when an item has none.
    if (auto* s = spriteIcon.TryGet()) s->SetSprite(item->iconName.empty() ? item->imageName : item->iconName);
    auto* texts = LocalizationManager::I();
    SetText(labelItem, texts ? texts->LoadText(item->nameid) : std::string());
}

void PopupItemReward::Init(MoneyType type, int64_t amount, Buttons buttons) {
    SetButtons(std::move(buttons));
    // A currency has no grade, so the grade picture is hidden.
    if (auto* s = spriteGrade.TryGet()) s->GetObject().SetActive(false);
    ResourceManager::SetMoneySprite(type, spriteIcon.TryGet());
    SetText(labelItem, Global::ConvertSIPrefixes(engine::BigInt(amount)));
}

void PopupItemReward::Run(const std::function<void()>& action) {
    if (state == STATE::CLOSE) return;
    // The action may open popups of its own; keep it safe from a reset of this one.
    auto keep = action;
    // An empty action is allowed, and the button then just closes the popup.
    if (keep) keep();
    // The action may itself have closed this popup, for example by closing all popups, so the
    // state is checked again before closing.
    if (state != STATE::CLOSE) Close();
}

void PopupItemReward::OnClickNormalBtn() {
    Run(actionNormal);
}

void PopupItemReward::OnClickSpecialBtn() {
    Run(actionSpecial);
}

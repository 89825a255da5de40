/*
 * Shows one lucky box reward and pays it on a click, at the current rate or after a rewarded video
 * has raised that rate. Init has to come first, since the label and the payment both work the
 * amount out from the stored data and rate. Both buttons end in OnClickReward, which pays and then
 * closes.
 */
#include "foundation/popups/popup_lucky_box_reward.h"

#include <cmath>

#include "economy/inventory/inven.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/data/global.h"
#include "platform/core/big_int.h"
#include "foundation/popups/reward_ad.h"
#include "foundation/resources/resource_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"

void PopupLuckyBoxReward::Init(const LuckyBoxData& data, float r) {
    luckyboxData = data;
    rate = data.reward_type == MoneyType::Gold ? 1 : r;
    InfoUpdate();
}

int64_t PopupLuckyBoxReward::Amount() const {
    // Rounding down comes after multiplying: 25 at rate 1.5 gives 37, and at the doubled rate 3 it
    // gives 75, not 74.
    return int64_t(std::floor(double(rate) * luckyboxData.reward_value));
}

void PopupLuckyBoxReward::InfoUpdate() {
    ResourceManager::SetMoneySprite(luckyboxData.reward_type, icon.TryGet());
    if (auto* l = amount.TryGet()) l->SetText(Global::ConvertSIPrefixes(engine::BigInt(Amount())));
}

void PopupLuckyBoxReward::OnGiveReward() {
    if (paid_ || !DataManager::inven.money.contains(luckyboxData.reward_type)) return;
    // Set before paying, so a repeated call returns above.
    paid_ = true;
    const glm::vec3 from = icon ? icon->GetObject().WorldPosition() : glm::vec3(0);
    UIManager::PayFlying(luckyboxData.reward_type, Amount(), from);
}

void PopupLuckyBoxReward::OnClickReward() {
    if (state == STATE::CLOSE) return;
    OnGiveReward();
    BaseClose();
}

void PopupLuckyBoxReward::OnClickDoubleReward() {
    if (state == STATE::CLOSE) return;
    // The wait runs on this popup, so a popup gone before the video ends pays nothing.
    reward_ad::Start(this, kAdPlacement, [this] {
        // The plain button may have closed the popup while the video ran.
        if (state == STATE::CLOSE) return;
        rate *= kAdMultiplier;
        OnClickReward();
    });
}

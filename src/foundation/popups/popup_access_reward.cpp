/*
 * Shows the pending reward held in DataManager::access_reward and pays it through Receive, with
 * factor 1 from the normal button or kAdMultiplier once the video's callback runs. Both ways share
 * the state check, so the first one to pay shuts out the other.
 */
#include "foundation/popups/popup_access_reward.h"

#include "economy/rewards/access_reward.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "platform/core/big_int.h"
#include "foundation/popups/reward_ad.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"

void PopupAccessReward::Open() {
    const AccessReward& reward = DataManager::access_reward;
    ResourceManager::SetMoneySprite(reward.reward_type, icon.TryGet());
    if (auto* l = amount.TryGet()) l->SetText(Global::ConvertSIPrefixes(engine::BigInt(reward.reward_value)));
    auto* texts = LocalizationManager::I();
    if (auto* l = desc.TryGet()) l->SetText(texts ? texts->LoadText(reward.messageid) : std::string());
}

void PopupAccessReward::OnClickNormalReward() {
    Receive(1);
}

void PopupAccessReward::OnClickDoubleReward() {
    if (state == STATE::CLOSE) return;
    // The popup may be gone or already paid by the normal button when the callback comes, so it is
    // looked up again through a Ref and its state is checked.
    reward_ad::Start(nullptr, kAdPlacement, [self = GetRef<PopupAccessReward>()] {
        if (auto* popup = self.TryGet(); popup && popup->state != STATE::CLOSE) popup->Receive(kAdMultiplier);
    });
}

void PopupAccessReward::Receive(float multiplier) {
    if (state == STATE::CLOSE) return;
    const glm::vec3 from = icon ? icon->GetObject().WorldPosition() : glm::vec3(0);
    DataManager::access_reward.OnGiveReward(multiplier, from);
    if (auto* ui = UIManager::I()) ui->ShowErrorRewardPopup();
    // Close is overridden to do nothing here, so the popup has to be taken down through BaseClose.
    BaseClose();
}

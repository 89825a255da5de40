/*
 * Sends the typed coupon code to the server and handles the answer. OnClickSubmit starts the
 * request, and the answer arrives in one of two static handlers that hold a reference to the popup
 * instead of relying on it being there. An accepted code whose text credits nothing is passed on
 * to the failure handler.
 */
#include "screens/options/popup_coupon.h"

#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "online/server/talmero_game_coupon.h"
#include "platform/core/log.h"
#include "platform/ui/text_input.h"
#include "screens/options/coupon_codes.h"

namespace {

std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

}  // namespace

void PopupCoupon::OnClickSubmit() {
    auto* input = inputCoupon.TryGet();
    // The flag keeps a second press from sending another request while one is out; UseCouponFail
    // clears it for a new try.
    if (couponProcessing || !input || input->Value().empty()) return;
    couponProcessing = true;
    engine::Ref<PopupCoupon> self = GetRef<PopupCoupon>();
    online::TALMERO_GAME_COUPON::I().UseCoupon(
        input->Value(), [self](const std::string& codes) { UseCouponSuccess(self, codes); },
        [self](const std::string& why) { UseCouponFail(self, why); });
}

void PopupCoupon::UseCouponSuccess(engine::Ref<PopupCoupon> popup, const std::string& itemCodes) {
    // Crediting comes before the popup is looked at, so the reward does not depend on it still
    // being open.
    RewardList credited = coupon::Credit(itemCodes);
    if (credited.empty()) {
        UseCouponFail(popup, "no usable entry");
        return;
    }
    engine::Log::Info(fmt::format("Coupon credited {} entries", credited.size()));
    if (auto* ui = UIManager::I())
        ui->ShowRewardPopup(credited, Text(Text_UI_Notice), Text(Text_UI_CouponReward), Text(Text_UI_Confirm), {});
    // couponProcessing stays set here, as the popup is closing and takes no further code.
    if (auto* open = popup.TryGet(); open && open->state != STATE::CLOSE) open->Close();
}

void PopupCoupon::UseCouponFail(engine::Ref<PopupCoupon> popup, const std::string& why) {
    (void)why;  // the server's own words are not for the player
    auto* open = popup.TryGet();
    if (!open) return;  // the player has left the coupon entry; there is nothing to try again
    open->couponProcessing = false;
    if (auto* ui = UIManager::I()) ui->ShowMessagePopup(Text(Text_UI_Notice), Text(Text_UI_InvalidCoupon));
}

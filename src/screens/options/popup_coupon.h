#pragma once
// The coupon entry: redeems a code at the game server and credits what the coupon holds. A coupon the server
// accepted is credited even when the popup was closed while the answer was on its way.

#include <string>

#include "foundation/popups/base_popup.h"

namespace engine {
class TextInput;
}

class PopupCoupon : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Coupon";

    engine::Ref<engine::TextInput> inputCoupon;
    bool couponProcessing = false;

    void Open() override {}
    void OnClickSubmit();

    /// The server's answer for a redemption started from `popup` (which may be gone by then).
    static void UseCouponSuccess(engine::Ref<PopupCoupon> popup, const std::string& itemCodes);
    static void UseCouponFail(engine::Ref<PopupCoupon> popup, const std::string& why);
};

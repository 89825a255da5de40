#pragma once
// The coupon client: redeems a coupon code at the mail server for the signed-in player and hands back the coupon's
// item codes. One object for the whole run, reached through I().

#include <functional>
#include <string>

#include "platform/core/event.h"

namespace online {

class TALMERO_GAME_COUPON {
public:
    static TALMERO_GAME_COUPON& I();
    static void Reset();

    std::string ms, sr, k;
    std::string serverInfo;
    engine::Event<const std::string&> useCouponOkCallback;
    engine::Event<const std::string&> useCouponFailCallback;

    /// Exactly one of the two actions runs: at once without a mail-server key, else from a later frame.
    void UseCoupon(const std::string& code, std::function<void(const std::string&)> okCallback,
                   std::function<void(const std::string&)> failCallback);
    void GetCouponServerInfo(std::function<void(const std::string&)> ok, std::function<void(const std::string&)> fail);

private:
    TALMERO_GAME_COUPON() = default;
};

}  // namespace online

/*
 * Redeems a coupon in two posts: the first asks for the mail server's address, the second sends
 * the code to that address. The player is identified by the key that TALMERO_GAME_MAIL holds after
 * a log-in, so the log-in has to succeed first. The caller's two actions are kept in events on the
 * single object, not in the request, so a new UseCoupon call replaces the pair that an earlier,
 * unanswered one would report to.
 */
#include "online/server/talmero_game_coupon.h"

#include <memory>
#include <optional>

#include "online/server/server_call.h"
#include "online/server/server_records.h"
#include "online/server/talmero_game_mail.h"
#include "online/server/talmero_game_storage.h"
#include "platform/core/log.h"

namespace online {

using server::Guarded;
using server::ServerError;

namespace {

std::unique_ptr<TALMERO_GAME_COUPON>& Instance() {
    static std::unique_ptr<TALMERO_GAME_COUPON> instance;
    return instance;
}

}  // namespace

TALMERO_GAME_COUPON& TALMERO_GAME_COUPON::I() {
    // The constructor is private, so std::make_unique could not reach it; new inside a member
    // function can.
    if (!Instance()) Instance().reset(new TALMERO_GAME_COUPON());
    return *Instance();
}

void TALMERO_GAME_COUPON::Reset() {
    // References taken from I() earlier are dead after this; the next I() builds an object with
    // empty fields and no callbacks.
    Instance().reset();
}

void TALMERO_GAME_COUPON::GetCouponServerInfo(std::function<void(const std::string&)> ok,
                                              std::function<void(const std::string&)> fail) {
    server::PostMailServerInfo(ms, sr, k, std::move(ok), std::move(fail));
}

void TALMERO_GAME_COUPON::UseCoupon(const std::string& code, std::function<void(const std::string&)> okCallback,
                                    std::function<void(const std::string&)> failCallback) {
    // The code is the player's own text: it is only ever sent Base64-encoded and never logged.
    engine::Log::Info("UseCoupon");
    useCouponOkCallback.Clear();
    useCouponFailCallback.Clear();
    if (okCallback) useCouponOkCallback.Add(std::move(okCallback));
    if (failCallback) useCouponFailCallback.Add(std::move(failCallback));
    // Tested after the callbacks are registered, so that the failure has a receiver; it runs
    // before UseCoupon returns.
    if (TALMERO_GAME_MAIL::I().m_UserMailKey == 0) {
        useCouponFailCallback.Invoke("user mail key is null !!!");
        return;
    }
    auto fail = [this](const std::string& error) {
        engine::Log::Info("UseCoupon Error: " + error);
        useCouponFailCallback.Invoke(error);
    };
    GetCouponServerInfo(
        [this, code, fail](const std::string& reply) {
            serverInfo = reply;
            std::string key = std::to_string(TALMERO_GAME_MAIL::I().m_UserMailKey);
            // The builder borrows reply and key by reference, so it has to run before this handler
            // returns. The answer handler outlives it and captures copies.
            server::PostBuilt(
                [&] {
                    std::string url = server::MailServerAddress(reply, "Wrong MailServer Infomation") + "use_coupon";
                    server::FetchMissing({{sr, "SR"}, {k, "GK"}});
                    // Filled by position: user_sequence, appname, store, coupon_code. All four are
                    // strings, so a swapped pair would still compile; sr and k must have been
                    // fetched by the line above.
                    RequestUseCoupon request{key, k, sr, code};
                    request.Encode();
                    return server::Request{std::move(url), request.ToJson()};
                },
                [this, fail](const std::string& answer) {
                    std::optional<std::string> items, refusal;
                    // The body only records the outcome, and the callbacks run after it, so an
                    // exception from a caller's own callback is not taken for a bad reply. After a
                    // throw both optionals are empty and neither Invoke below runs.
                    Guarded(fail, [&] {
                        server::Reply r = server::ReadReply(answer);
                        if (!r.success) {
                            refusal = r.msg;
                            return;
                        }
                        items = server::FieldText(TALMERO_GAME_STORAGE::I().DecodeBase64(r.msg), "items");
                    });
                    if (refusal) useCouponFailCallback.Invoke(*refusal);
                    if (items) useCouponOkCallback.Invoke(*items);
                },
                fail);
        },
        fail);
}

}  // namespace online

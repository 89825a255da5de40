#include "online/online_services.h"

#include "online/server/talmero_game_coupon.h"
#include "online/server/talmero_game_mail.h"
#include "online/server/talmero_game_storage.h"
#include "platform/net/net.h"

namespace online {

void ResetOnline() {
    engine::Net::Reset();
    TALMERO_GAME_STORAGE::Reset();
    TALMERO_GAME_MAIL::Reset();
    TALMERO_GAME_COUPON::Reset();
    OnlineSettings::Set({});
}

void StartOnline(engine::World& world, OnlineSettings settings) {
    OnlineSettings::Set(std::move(settings));
    engine::Net::Attach(world);
}

}  // namespace online

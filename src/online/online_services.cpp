/*
 * Sets up and tears down the online side of a run. StartOnline stores the settings, attaches the
 * network to the world, joins the game hooks and then creates the service clients; ResetOnline
 * drops all of this and returns the settings to their defaults.
 */
#include "online/online_services.h"

#include "online/game_links.h"
#include "online/platform_services.h"
#include "online/server/talmero_game_coupon.h"
#include "online/server/talmero_game_mail.h"
#include "online/server/talmero_game_storage.h"
#include "online/social/sign_in_prompt.h"
#include "platform/net/net.h"
#include "platform/services/system.h"

namespace online {

void ResetOnline() {
    engine::Net::Reset();
    TALMERO_GAME_STORAGE::Reset();
    TALMERO_GAME_MAIL::Reset();
    TALMERO_GAME_COUPON::Reset();
    PlatformServices::Reset();
    LeaveGame();
    OnlineSettings::Set({});
}

void StartOnline(engine::World& world, OnlineSettings settings) {
    OnlineSettings::Set(std::move(settings));
    engine::Net::Attach(world);
    JoinGame();
    auto* system = engine::SystemServices::Current();
    // Without system services there is no data folder or device id, so the network and hooks are
    // in place but no clients are created; code using them has to test for null.
    if (!system) return;
    // The phone's services keep their own folder: wiping the game's data leaves the saved game and the profile.
    const std::filesystem::path folder = system->DataFolder() / "services";
    // The parameter was moved from above, so the settings are read back from their store.
    const OnlineSettings& s = OnlineSettings::Get();
    engine::GamesService::Options games;
    games.folder = folder / "games";
    // With no id set, a device id of "abcdef0123456789" gives "player-abcdef012345"; a device id
    // shorter than 12 characters is used whole.
    games.player.id = s.playerId.empty() ? "player-" + system->DeviceId().substr(0, 12) : s.playerId;
    games.player.displayName = s.playerName;
    // Built from the id chosen above, so it has to follow that line.
    games.player.idToken = "token-" + games.player.id;
    auto& services = PlatformServices::Get();
    services.games = std::make_unique<engine::GamesService>(games);
    services.games->Attach(world);
    services.games->SetPrompt(&SignInPrompt::Present);
    services.analytics = std::make_unique<engine::EventRecorder>(folder / "analytics.log");
    services.attribution = std::make_unique<engine::EventRecorder>(folder / "attribution.log");
    services.loginAttribution = std::make_unique<engine::EventRecorder>(folder / "attribution-login.log");
    services.ads = std::make_unique<engine::AdService>();
    services.ads->Attach(world);
}

}  // namespace online

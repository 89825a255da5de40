#pragma once
// What the online services are told by the settings file: the plug-in's answers, the keys and tokens of the
// platform services, the ad units and the links. Nothing here is built into the game; with no settings every
// service stays local and nothing is sent anywhere.

#include <map>
#include <string>

namespace online {

struct OnlineSettings {
    /// The plug-in's qualified class name and its answers, call name -> text ("MS", "SR", "GK", "WB", "VR", "VR2",
    /// "NT"). A call missing here fails, as a missing plug-in would.
    std::string pluginClass = "com.kelvand.server.ServerPlugin";
    std::string pluginDevClass = "com.kelvand.server.ServerPluginDev";
    std::map<std::string, std::string> plugin;

    /// The sign-in service's web client id, the analytics key and the attribution service's app token and secret.
    std::string webClientId;
    std::string analyticsApiKey;
    std::string attributionAppToken;
    std::string attributionSecret;
    /// Event key -> the attribution service's event token.
    std::map<std::string, std::string> eventTokens;

    /// The rewarded ad unit used when an offer names none, the units of the reward popups' videos by their placement
    /// (the time-away and lucky-box rewards), and the developer's test device.
    std::string rewardAdUnit = "rewarded-default";
    std::map<std::string, std::string> placementAdUnits;
    std::string testDeviceId;

    /// The games service's player on this device (an empty id: one made from the device).
    std::string playerId;
    std::string playerName = "Player";

    /// The options' community page and terms of service (web addresses; empty: the button does nothing).
    std::string communityUrl;
    std::string termsUrl;

    /// Whether the options show the developer panel's button.
    bool developerPanel = false;

    /// The settings of this run (defaults until Set is called).
    static const OnlineSettings& Get();
    static void Set(OnlineSettings settings);
};

}  // namespace online

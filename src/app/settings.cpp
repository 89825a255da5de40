/*
 * Reads a JSON file into Settings, all or nothing. LoadSettings starts from the defaults,
 * ReadOnline copies over the members it finds, and a parse or type error is thrown up to the one
 * catch, which restores the defaults and words the message.
 */
#include "app/settings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace app {

namespace {

using nlohmann::json;

// A missing or null member keeps the target's default; one of the wrong type makes get_to throw,
// which LoadSettings reports.
template <class T>
void Take(const json& object, const char* name, T& target) {
    if (auto it = object.find(name); it != object.end() && !it->is_null()) it->get_to(target);
}

void ReadOnline(const json& doc, online::OnlineSettings& s) {
    Take(doc, "plugin", s.plugin);
    Take(doc, "pluginClass", s.pluginClass);
    Take(doc, "pluginDevClass", s.pluginDevClass);
    // A section that is null counts as empty, since find on it gives end().
    if (auto services = doc.find("services"); services != doc.end()) {
        Take(*services, "webClientId", s.webClientId);
        Take(*services, "analyticsApiKey", s.analyticsApiKey);
        Take(*services, "attributionAppToken", s.attributionAppToken);
        Take(*services, "attributionSecret", s.attributionSecret);
        Take(*services, "eventTokens", s.eventTokens);
    }
    if (auto ads = doc.find("ads"); ads != doc.end()) {
        Take(*ads, "rewardUnit", s.rewardAdUnit);
        Take(*ads, "placementUnits", s.placementAdUnits);
        Take(*ads, "testDevice", s.testDeviceId);
    }
    if (auto games = doc.find("gamesService"); games != doc.end()) {
        Take(*games, "playerId", s.playerId);
        Take(*games, "playerName", s.playerName);
    }
    if (auto links = doc.find("links"); links != doc.end()) {
        Take(*links, "community", s.communityUrl);
        Take(*links, "terms", s.termsUrl);
    }
    Take(doc, "developerPanel", s.developerPanel);
}

}  // namespace

bool LoadSettings(const std::string& path, Settings& settings, std::string& error) {
    settings = Settings{};
    if (path.empty()) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the settings file " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        json doc = json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
        // Without this check a top-level array would read as a file with no members and pass.
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        ReadOnline(doc, settings.online);
    } catch (const std::exception& e) {
        // Only the reason: a member's value (a key, a token) never reaches the message.
        std::string reason = e.what();
        if (auto at = reason.find("; last read"); at != std::string::npos) reason.erase(at);
        if (auto at = reason.find("] "); at != std::string::npos) reason.erase(0, at + 2);
        error = "the settings file " + path + " is not valid: " + reason;
        settings = Settings{};
        return false;
    }
    return true;
}

}  // namespace app

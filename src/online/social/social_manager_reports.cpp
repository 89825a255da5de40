// Platform achievements and leaderboards, and the game's events passed on to analytics and attribution.
#include <algorithm>
#include <iterator>
#include <memory>

#include "online/social/social_manager.h"
#include "online/online_settings.h"
#include "online/platform_services.h"
#include "online/social/social_common.h"
#include "platform/core/log.h"
#include "platform/services/games_service.h"

using online::social::Games;

namespace {

/// The event keys that the first attribution service receives.
constexpr const char* kAttributionKeys[] = {"buy_item",  "rankup_item",   "craft_item",  "highdamage",
                                            "highstage", "mission_clear", "divine_lvup", "purchase"};

}  // namespace

// Sends progress towards a platform achievement; whether it counted is learned later, in the
// callback. Without a games service or a sign-in the report is dropped, not queued.
void SocialManager::ReportAchievement(const std::string& id, float value) {
    auto* games = Games();
    if (!games || !games->IsAuthenticated()) return;
    // The answer can come after this call has returned, so the callback carries a Ref and tests it
    // before touching confirmedAchievements_.
    engine::Ref<SocialManager> self = GetRef<SocialManager>();
    games->ReportProgress(id, value, [self, id](bool confirmed) {
        // An unconfirmed report leaves the id out of the set, so a later confirmation can still
        // pay.
        if (!confirmed || !self) return;
        // A row that reached its target reports again at every later check; only the first confirmation pays.
        if (!self->confirmedAchievements_.insert(id).second) return;
        engine::Log::Info("Platform achievement confirmed: " + id);
        if (onAchievementConfirmed) onAchievementConfirmed(id);
    });
}

// Keeps one row per leaderboard, with the highest value, in the order the boards first appear: (A,
// 5), (B, 2), (A, 9) gives (A, 9), (B, 2). No rows give an empty list.
std::vector<SocialManager::LeaderboardRow> SocialManager::BestPerLeaderboard(const std::vector<LeaderboardRow>& rows) {
    std::vector<LeaderboardRow> best;
    for (const LeaderboardRow& row : rows) {
        auto it = std::find_if(best.begin(), best.end(),
                               [&](const LeaderboardRow& b) { return b.leaderboardId == row.leaderboardId; });
        if (it == best.end())
            best.push_back(row);
        else
            it->value = std::max(it->value, row.value);
    }
    return best;
}

// Runs over several frames, so the manager may be gone after any wait; that is why it takes a Ref
// and tests it again before going on.
engine::Routine SocialManager::OpenLeaderboards(engine::Ref<SocialManager> self) {
    if (!self || !self->isAuthenticated()) {
        ShowSignInRequired();
        co_return;
    }
    std::vector<LeaderboardRow> entries =
        BestPerLeaderboard(leaderboardRows ? leaderboardRows() : std::vector<LeaderboardRow>{});
    // One after another: each completion, whatever its result, sends the next.
    for (const LeaderboardRow& entry : entries) {
        // The flag is shared because this routine may end before the answer comes; the callback
        // then still has a valid place to write.
        auto answered = std::make_shared<bool>(false);
        Games()->ReportScore(static_cast<int64_t>(entry.value), entry.leaderboardId,
                             [answered](bool) { *answered = true; });
        // The wait also ends when the manager or the games service goes away, and the test after
        // the loop tells that apart from an answer.
        while (self && !*answered && Games())
            co_await engine::NextFrame();
        if (!self || !Games()) co_return;
    }
    Games()->ShowLeaderboardUI();
}

void SocialManager::OpenAchievements() {
    if (!isAuthenticated()) {
        ShowSignInRequired();
        return;
    }
    Games()->ShowAchievementsUI();
}

// Analytics receives each key, while attribution receives just the listed ones. Either service may
// be absent without affecting the other.
void SocialManager::EventLog(const std::string& key, const EventArgs& args) {
    auto& services = online::PlatformServices::Get();
    if (services.analytics) {
        services.analytics->Record(key, args);
        engine::Log::Info("Analytics event " + key + " recorded");
    }
    if (std::find(std::begin(kAttributionKeys), std::end(kAttributionKeys), key) == std::end(kAttributionKeys)) return;
    if (!services.attribution) return;
    const auto& tokens = online::OnlineSettings::Get().eventTokens;
    auto token = tokens.find(key);
    // The token goes first and the event's own arguments follow. A key without an entry in
    // eventTokens is still recorded.
    engine::EventRecorder::Parameters parameters = {{"token", token == tokens.end() ? "" : token->second}};
    parameters.insert(parameters.end(), args.begin(), args.end());
    services.attribution->Record(key, parameters);
}

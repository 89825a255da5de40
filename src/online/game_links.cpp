/*
 * Fills the static hooks of AdManager and SocialManager with functions that read the shop, the
 * achievement list and the UI. JoinGame sets them for a run and LeaveGame clears them, so the
 * services call back into the game only in between.
 */
#include "online/game_links.h"

#include "economy/achieve/achieve.h"
#include "economy/shop/shop.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "online/ads/ad_manager.h"
#include "online/social/social_manager.h"

namespace online {
namespace {

// Builds a fresh list on each call, so the scores are those of that moment, converted to double.
std::vector<SocialManager::LeaderboardRow> LeaderboardRows() {
    std::vector<SocialManager::LeaderboardRow> rows;
    for (const AchieveData& row : DataManager::achieve.achieveList.list)
        if (row.type == AchieveType::PlatformLeaderboard)
            rows.push_back({row.platformLeaderboardID, row.currentValue.ToDouble()});
    return rows;
}

// Walks the rows by reference so that GetReward acts on the stored row, not a copy. A done row
// pays again only if it is repeatable; an id that matches no row pays nothing.
void PayPlatformAchievement(const std::string& id) {
    // The service confirms an achievement again whenever it is reported again, in this run or a later one; a
    // one-time row that has paid stays paid.
    for (AchieveData& row : DataManager::achieve.achieveList.list)
        if (row.platformAchieveID == id && !(row.isDone && !row.isRepeat)) row.GetReward();
}

}  // namespace

void JoinGame() {
    // Asks the shop at each call, so a purchase counts from the next show on.
    AdManager::ownsRemoveAd = [] { return DataManager::shop.CheckPermanentGoods(GoodsType::RemoveAd); };
    SocialManager::leaderboardRows = LeaderboardRows;
    SocialManager::onAchievementConfirmed = PayPlatformAchievement;
    // With no UI manager the popup cannot ask, so the question is answered as cancelled and the
    // caller is not left waiting.
    SocialManager::showLoadDataPopup = [](const std::string& text, const std::string& cancelText,
                                          std::function<void()> accept, std::function<void()> cancel) {
        if (auto* ui = UIManager::I())
            ui->ShowLoadDataPopup(text, cancelText, std::move(accept), std::move(cancel));
        else if (cancel)
            cancel();
    };
}

void LeaveGame() {
    AdManager::ownsRemoveAd = nullptr;
    SocialManager::leaderboardRows = nullptr;
    SocialManager::onAchievementConfirmed = nullptr;
    SocialManager::showLoadDataPopup = nullptr;
}

}  // namespace online

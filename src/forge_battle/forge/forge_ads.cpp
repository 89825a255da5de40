/*
 * Plays a boost's rewarded video and grants the boost when it ends as Rewarded. Every other
 * ending, a missing ad manager included, goes to the failure notice and leaves the shop data
 * untouched.
 */
#include "forge_battle/forge/forge_ads.h"

#include "economy/shop/shop_data.h"
#include "economy/shop/shop.h"
#include "foundation/data/data_manager.h"
#include "foundation/popups/reward_ad.h"
#include "foundation/startup/game_scene_manager.h"
#include "online/ads/ad_manager.h"

namespace forge_ads {

void ShowBoostVideo(ShopData& row, std::function<void()> onGranted) {
    auto* ads = AdManager::I();
    if (!ads) {
        reward_ad::ShowFailure(AdManager::AdState::NoFill);
        return;
    }
    // The callback keeps the id instead of the row, because it runs later and looks the row up
    // afresh in the shop's list.
    const int32_t id = row.id;
    // The wait belongs to the scene flow's manager, so closing the popup does not lose a finished video.
    engine::Component* host = GameSceneManager::I();
    if (!host) host = ads;
    host->StartRoutine(AdManager::ShowRewardAd(
        ads->GetRef<AdManager>(), row.first_ads_id.empty() ? AdManager::defaultRewardAdId() : row.first_ads_id,
        row.second_ads_id, row.third_ads_id, [id, onGranted = std::move(onGranted)](AdManager::AdState state) {
            if (state != AdManager::AdState::Rewarded) {
                reward_ad::ShowFailure(state);
                return;
            }
            for (ShopData& r : DataManager::shop.autoList.list)
                if (r.id == id) r.SuccessPurchase(true);
            // Saved before onGranted runs, so the caller's refresh sees a grant that has already
            // been stored.
            DataManager::shop.SaveData();
            if (onGranted) onGranted();
        }));
}

}  // namespace forge_ads

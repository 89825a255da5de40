#pragma once
// Rewarded videos: keeps one ad loaded ahead, shows it on request with the game clock paused and the interface
// blocked, and reports the final state to the caller, who pays only for Rewarded.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/startup/singleton.h"
#include "platform/core/routine.h"

namespace engine {
class RewardedAd;
}

class AdManager : public Singleton<AdManager> {
public:
    enum class AdState { None, Initialized, Loading, FailedToLoad, Loaded, Showing, Shown, Rewarded, NoFill };

    AdState State = AdState::None;
    std::shared_ptr<engine::RewardedAd> rewardedAd;
    /// The remaining real seconds of the current loading wait.
    float timeLimit = 0;
    static constexpr float kLoadWaitSeconds = 10.0f;
    static constexpr const char* kBlockingTouchMask = "NONE";

    /// The unit used when an offer names none (a setting).
    static std::string defaultRewardAdId();
    /// The unit of the second ad network; that network is not used, so this stays empty and is never read.
    static constexpr const char* defaultSecondAdId = "";
    /// The unit the settings give a placement's videos, or the default unit.
    static std::string RewardAdIdFor(const std::string& placement);
    /// Whether the player owns the ad-removal good (set by the shop).
    static inline std::function<bool()> ownsRemoveAd;

    /// Runs `result` exactly once with the final state. Only the first unit is used; the other two name other ad
    /// networks.
    static engine::Routine ShowRewardAd(engine::Ref<AdManager> self, std::string rewardAdUnit, std::string secondAdUnit,
                                        std::string adPlacement, std::function<void(AdState)> result);
    void LoadRewardAd(const std::string& unitId);
    /// Waits while the state stays `state`; a loading wait gives up after ten seconds of real time.
    static engine::Routine IWaitAdState(engine::Ref<AdManager> self, AdState state);
    static std::string_view StateName(AdState state);

protected:
    void OnEnable() override;

private:
    bool initialized_ = false;
};

#pragma once
// The rewarded video behind a reward popup's double button: it pays only for a finished video and otherwise
// explains, above the popup, why nothing was paid; the popup stays open either way.

#include <functional>
#include <string>

#include "online/ads/ad_manager.h"

namespace engine {
class Component;
}

namespace reward_ad {

/// The depth of the notice above the reward popups.
constexpr int kNoticeDepth = 2000;
/// The panel depth a failure notice is moved to once open.
constexpr int kFailureNoticeDepth = 1501;

/// Shows the notice for a video that did not pay.
void ShowFailure(AdManager::AdState state);
/// Starts a video as a routine on `host`, or on the ad manager when `host` is null (destroying the host stops the
/// wait); `onRewarded` runs for a finished video only. Without an ad manager the player is told no video can be shown.
void Start(engine::Component* host, const std::string& placement, std::function<void()> onRewarded);

}  // namespace reward_ad

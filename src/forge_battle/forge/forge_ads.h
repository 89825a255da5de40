#pragma once
// The forge's rewarded videos: one place for each boost's video, so that whatever changes in the video service
// changes here only.

#include <functional>

class ShopData;

namespace forge_ads {

/// Shows a video for a boost row, with its three units; the row is granted (and saved) only for a finished video,
/// and `onGranted` runs after. Any other end tells the player why nothing was granted.
void ShowBoostVideo(ShopData& row, std::function<void()> onGranted);

}  // namespace forge_ads

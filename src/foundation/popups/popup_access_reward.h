#pragma once
// The time-away reward: what the player earned while away, taken once, or twice over after a rewarded video. The
// back key leaves it open; only its buttons take the reward and close it.

#include "foundation/popups/base_popup.h"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

class PopupAccessReward : public BasePopup {
public:
    static constexpr const char* kName = "Panel_AccessReward";
    static constexpr const char* kAdPlacement = "qx_reward_access";
    static constexpr float kAdMultiplier = 2;

    engine::Ref<engine::UISprite> icon;
    engine::Ref<engine::Label> amount, desc;

    void Open() override;
    void Close() override {}
    void OnClickNormalReward();
    void OnClickDoubleReward();

private:
    /// Pays the pending reward (stored at once), asks for the compensation popup, and closes.
    void Receive(float multiplier);
};

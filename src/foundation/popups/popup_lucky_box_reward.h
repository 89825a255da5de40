#pragma once
// What an opened lucky chest gives: taken as shown, or doubled after a rewarded video. Gold chests are never
// multiplied. The back key leaves it open; only its buttons pay and close it.

#include <cstdint>

#include "economy/rewards/lucky_box.h"
#include "foundation/popups/base_popup.h"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

class PopupLuckyBoxReward : public BasePopup {
public:
    static constexpr const char* kName = "Panel_LuckyBoxReward";
    static constexpr const char* kAdPlacement = "qx_reward_luckybox";
    static constexpr float kAdMultiplier = 2;

    engine::Ref<engine::UISprite> icon;
    engine::Ref<engine::Label> amount;
    LuckyBoxData luckyboxData;
    float rate = 1;

    void Init(const LuckyBoxData& data, float rate);
    void InfoUpdate();
    /// The amount the chest pays at the current rate.
    int64_t Amount() const;
    void OnClickReward();
    /// Credits the amount, stored at once; a chest pays only once.
    void OnGiveReward();
    void OnClickDoubleReward();
    void Open() override {}
    void Close() override {}

private:
    bool paid_ = false;
};

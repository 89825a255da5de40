#pragma once
// The compensation for a known fault the player ran into: one popup per pending fault, each paying its own list.
// The back key leaves it open; only its button pays and closes it, then asks for the next pending fault's popup.

#include "foundation/popups/base_popup.h"
#include "foundation/popups/reward_rows.h"

namespace engine {
class Grid;
class Label;
}  // namespace engine

class PopupErrorReward : public BasePopup {
public:
    static constexpr const char* kName = "Panel_ErrorReward";

    engine::Ref<engine::Label> desc;
    engine::Ref<engine::Grid> grid;
    /// The row template.
    std::string item = kRewardRowTemplate;
    RewardList rewardList;

    void Open() override;
    void Close() override {}
    void DisplayReward();
    void OnClickReceive();
};

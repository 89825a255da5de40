#pragma once
// A list of currencies the player has just been given. It only shows them: whoever opens it has credited them
// already. The back key leaves it open; its button runs the opener's callback and closes it.

#include <functional>
#include <string_view>

#include "foundation/popups/base_popup.h"
#include "foundation/popups/reward_rows.h"

namespace engine {
class Grid;
class Label;
}  // namespace engine

class PopupReward : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Reward";

    engine::Ref<engine::Label> title, desc, buttonDesc;
    engine::Ref<engine::Grid> container;
    /// The row template.
    std::string itemReward = kRewardRowTemplate;
    RewardList rewardList;
    std::function<void()> okCallback;

    void Init(const RewardList& rewards, std::string_view titleText, std::string_view text, std::string_view buttonText,
              std::function<void()> onOk);
    void OnClickReceive();
    void Open() override {}
    void Close() override {}
};

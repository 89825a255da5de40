/*
 * Shows a list of rewards with its texts, and on the button runs the opener's callback and closes.
 * Init keeps its own copy of the list and builds the rows from it, when there is a container.
 */
#include "foundation/popups/popup_reward.h"

#include "platform/ui/grid.h"
#include "platform/ui/label.h"

namespace {

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

}  // namespace

void PopupReward::Init(const RewardList& rewards, std::string_view titleText, std::string_view text,
                       std::string_view buttonText, std::function<void()> onOk) {
    SetText(title, titleText);
    SetText(desc, text);
    SetText(buttonDesc, buttonText);
    rewardList = rewards;
    okCallback = std::move(onOk);
    if (auto* g = container.TryGet()) ShowRewardRows(*g, rewardList, itemReward);
}

void PopupReward::OnClickReceive() {
    if (state == STATE::CLOSE) return;
    auto keep = okCallback;
    if (keep) keep();
    // The callback may already have closed the popup. Close is empty in this class, so BaseClose
    // does the work.
    if (state != STATE::CLOSE) BaseClose();
}

/*
 * Shows the compensation for the first pending error and, on the button, adds each listed amount
 * to the inventory. The error is then marked solved and the next popup is asked for, so several
 * pending errors are worked through one by one from the front of the list.
 */
#include "foundation/popups/popup_error_reward.h"

#include "economy/inventory/inven.h"
#include "foundation/data/compensation_errors.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"

namespace {

constexpr const char* kWeaponAnimationApology =
    "진행불가 버그로 인한 불편에 대해 사과드리며\n아래와 같이 보상을 드립니다.";

/// What the weapon-animation fault is made good with, in the order it is listed.
const RewardList& WeaponAnimationCompensation() {
    static const RewardList list{{MoneyType::Ruby, 4'000'000},   {MoneyType::Crystal, 1'500'000},
                                 {MoneyType::Jelly, 10'000'000}, {MoneyType::Medal, 600'000},
                                 {MoneyType::Divine, 150'000},   {MoneyType::Gold, 200'000'000}};
    return list;
}

}  // namespace

void PopupErrorReward::Open() {
    const ErrorReward& errors = DataManager::error;
    // Has to come before front() below, which must not be called on an empty list. BaseClose is
    // used because Close does nothing in this class.
    if (!errors.IsErrorExists()) {
        BaseClose();
        return;
    }
    if (errors.occurredError.list.front() != ErrorCode::ERROR_WEAPON_ANIMATION_1) return;
    if (auto* l = desc.TryGet()) l->SetText(kWeaponAnimationApology);
    rewardList = WeaponAnimationCompensation();
    DisplayReward();
}

void PopupErrorReward::DisplayReward() {
    if (auto* g = grid.TryGet()) ShowRewardRows(*g, rewardList, item);
}

void PopupErrorReward::OnClickReceive() {
    // BaseClose sets CLOSE, so a second click on the same popup pays nothing more.
    if (state == STATE::CLOSE) return;
    ErrorReward& errors = DataManager::error;
    for (const auto& [type, value] : rewardList)
        DataManager::inven.GetMoney(type).AddValue(value, true);
    if (errors.IsErrorExists()) errors.ErrorSolved(errors.occurredError.list.front());
    BaseClose();
    // Asked for only after the current error is solved, so the request does not find the same one
    // at the front again.
    if (auto* ui = UIManager::I()) ui->ShowErrorRewardPopup();
}

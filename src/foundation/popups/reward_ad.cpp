/*
 * Plays a rewarded video for a popup and reports the result. Start runs the ad manager's routine
 * on a host component, and its final state leads either to the caller's callback or to
 * ShowFailure. Both paths to a notice take their texts from the localization manager and show them
 * through the UI manager; without a UI manager nothing is shown.
 */
#include "foundation/popups/reward_ad.h"

#include "foundation/popups/popup_message.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/panel.h"

namespace reward_ad {
namespace {

std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

}  // namespace

void ShowFailure(AdManager::AdState state) {
    auto* ui = UIManager::I();
    if (!ui) return;
    if (state == AdManager::AdState::NoFill) {
        ui->ShowMessagePopup(TextOf(Text_UI_Notice), TextOf(Text_UI_AdNoFill), {}, {}, kNoticeDepth);
        return;
    }
    // Any other failure shares one text. This notice is created at depth 2000, and its open action
    // then moves the panel to 1501; the no-fill notice above has no such action.
    ui->ShowMessagePopup(
        TextOf(Text_UI_Notice), TextOf(Text_UI_AdFail), {},
        [](PopupMessage& message) {
            if (auto* p = message.panel.TryGet()) p->depth = kFailureNoticeDepth;
        },
        kNoticeDepth);
}

void Start(engine::Component* host, const std::string& placement, std::function<void()> onRewarded) {
    auto* ads = AdManager::I();
    if (!ads) {
        ShowFailure(AdManager::AdState::NoFill);
        return;
    }
    // On the ad manager the routine no longer ends with the caller's popup, so a callback passed
    // with a null host must not rely on one.
    if (!host) host = ads;
    host->StartRoutine(AdManager::ShowRewardAd(ads->GetRef<AdManager>(), AdManager::RewardAdIdFor(placement), "",
                                               placement,
                                               [onRewarded = std::move(onRewarded)](AdManager::AdState state) {
                                                   // The callback is called without a check, so it must
                                                   // not be empty.
                                                   if (state == AdManager::AdState::Rewarded)
                                                       onRewarded();
                                                   else
                                                       ShowFailure(state);
                                               }));
}

}  // namespace reward_ad

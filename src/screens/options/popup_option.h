#pragma once
// The options: music and effect switches, the language, the games-service account with sign-in and sign-out, cloud
// save and load, the leaderboard and achievement screens, links, credits, the screen saver, the coupon entry and,
// when the settings ask for it, the developer panel.

#include <string>

#include "foundation/popups/base_popup.h"
#include "platform/core/routine.h"

namespace engine {
class Label;
class Object;
class Toggle;
}  // namespace engine

class PopupOption : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Option";
    static constexpr float kAccountCheckSeconds = 0.1f;
    static constexpr const char* kUserIdPrefix = "user id : ";

    engine::Ref<engine::Label> labelInfo, labelSignIn, labelSignOut, labelLanguage;
    /// The music and effect switches: on while the sound plays.
    engine::Ref<engine::Toggle> toggleOnBGM, toggleOnSFX;
    engine::Ref<engine::Object> buttonCheat;
    std::string strCurrentUserID;

    /// Whether the developer panel's button is offered (the settings ask for it).
    static bool ShowsDeveloperButton();

    void Open() override;
    /// The account line and which of sign-in and sign-out is offered.
    void UpdateAccountInfo();

    void OnClickBGM(bool mute);
    void OnClickSFX(bool mute);
    /// The next of the five languages; it is kept for later starts.
    void OnClickLanguage();
    void OnClickDataLoad();
    void OnClickDataSave();
    void OnClickSignIn();
    void OnClickSignOut();
    void OnClickRanking();
    void OnClickAchievement();
    void OnClickCafeURL();
    void OnClickTerms();
    void OnClickService();
    void OnClickCredit();
    void OnClickBurnIn();
    void OnClickCoupon();
    void OnClickCheat();

private:
    static engine::Routine AccountStateStateChecker(engine::Ref<PopupOption> self);
    void ShowSoundSwitches();
};

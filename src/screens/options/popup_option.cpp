/*
 * Runs the options popup: it shows the account, sound and language state and turns button presses
 * into calls to the managers. Open fills the popup once and starts a routine that keeps the
 * account lines current while the popup exists. Most handlers look up their manager at the time of
 * the press and do nothing if it is absent. Loading and saving ask the player first, and signing
 * out may save to the cloud before it begins. Callbacks that outlive a press capture no popup, so
 * closing the options does not break them.
 */
#include "screens/options/popup_option.h"

#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "online/online_settings.h"
#include "online/social/social_manager.h"
#include "platform/core/world.h"
#include "platform/services/system.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "screens/options/options_texts.h"
#include "screens/options/option_switches.h"

namespace {

// The two save results with a text of their own; other values are shown as a failure.
constexpr int kStatusSaved = 1;
constexpr int kStatusTimeout = -1;

std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

void ShowMessage(int title, int text, std::function<void()> close = {}) {
    if (auto* ui = UIManager::I()) ui->ShowMessagePopup(Text(title), Text(text), std::move(close));
}

// Switches the label's parent, so that what surrounds the label goes with it; a label without a
// parent is switched itself.
void SetShown(engine::Ref<engine::Label>& label, bool shown) {
    if (auto* l = label.TryGet()) {
        engine::Object& owner = l->GetObject();
        (owner.Parent() ? *owner.Parent() : owner).SetActive(shown);
    }
}

// An address that is not configured is empty, and the press then does nothing.
void OpenLink(const std::string& address) {
    auto* system = engine::SystemServices::Current();
    if (address.empty() || !system) return;
    system->OpenLink(address);
}

}  // namespace

bool PopupOption::ShowsDeveloperButton() {
    return online::OnlineSettings::Get().developerPanel;
}

void PopupOption::Open() {
    UpdateAccountInfo();
    strCurrentUserID = DataManager::initionalUserID;
    ShowSoundSwitches();
    if (auto* label = labelLanguage.TryGet())
        if (auto* texts = LocalizationManager::I()) label->SetText(options_language::NameOf(texts->countryCode));
    if (auto* cheat = buttonCheat.TryGet()) cheat->SetActive(ShowsDeveloperButton());
    // The routine gets a reference instead of `this`, so it can tell when the popup is gone.
    StartRoutine(AccountStateStateChecker(GetRef<PopupOption>()));
}

// Checks at once and then after each wait. The loop condition is tested again after the wait,
// before `self` is used, and ends the routine once the popup no longer exists.
engine::Routine PopupOption::AccountStateStateChecker(engine::Ref<PopupOption> self) {
    while (self) {
        self->UpdateAccountInfo();
        co_await engine::WaitSeconds{kAccountCheckSeconds};
    }
}

// A missing SocialManager counts as signed out. Exactly one of the sign-in and sign-out labels is
// meant to show, so both are set from the same value.
void PopupOption::UpdateAccountInfo() {
    auto* social = SocialManager::I();
    const bool signedIn = social && social->isAuthenticated();
    if (auto* label = labelInfo.TryGet())
        label->SetText(std::string(kUserIdPrefix) + (signedIn ? social->UserId() : Text(Text_UI_NotLoggedIn)));
    SetShown(labelSignIn, !signedIn);
    SetShown(labelSignOut, signedIn);
}

void PopupOption::ShowSoundSwitches() {
    // The switches' handlers see the stored state and change nothing.
    if (auto* t = toggleOnBGM.TryGet()) t->Set(!G_SoundManager::muteBGM());
    if (auto* t = toggleOnSFX.TryGet()) t->Set(!G_SoundManager::muteSFX());
}

void PopupOption::OnClickBGM(bool mute) {
    // Setting the toggle in ShowSoundSwitches can land here with the state already stored;
    // returning early keeps the music from being stopped or started again.
    if (G_SoundManager::muteBGM() == mute) return;
    G_SoundManager::SetMuteBGM(mute);
    if (mute) {
        if (auto* sound = G_SoundManager::I()) sound->StopBGM();
    } else if (auto* side = SideViewManager::I()) {
        // Sound coming back on needs a track chosen for the current stage, which the side view
        // does; without one no music is started here.
        side->UpdateStageBGM();
    }
}

void PopupOption::OnClickSFX(bool mute) {
    G_SoundManager::SetMuteSFX(mute);  // effects that are playing end by themselves
}

void PopupOption::OnClickLanguage() {
    auto* texts = LocalizationManager::I();
    if (!texts) return;
    options_language::Apply(options_language::Next(texts->countryCode));
    // The popup is built again in the new language.
    auto* ui = UIManager::I();
    // The old popup closes before the new one is requested, and the remaining steps use the local
    // `ui` and none of the popup's members.
    Close();
    if (ui) {
        ui->ShowOptionPopup();
        ui->ShowInfoPopup(Text_Options_LanguageChanged);
    }
}

void PopupOption::OnClickDataLoad() {
    auto* ui = UIManager::I();
    if (!ui) return;
    ui->ShowYesNoPopup(Text(Text_UI_LoadData), Text(Text_UI_LoadDataWarning2), [] {
        if (auto* social = SocialManager::I()) social->LoadData(false);
    });
}

void PopupOption::OnClickDataSave() {
    auto* ui = UIManager::I();
    if (!ui) return;
    ui->ShowYesNoPopup(Text(Text_UI_SaveData), Text(Text_UI_SaveDataWarning2), [] {
        auto* social = SocialManager::I();
        if (!social) return;
        // The answer can come after the options are closed, so the callback uses no member. The
        // status alone picks the text: -1 is a timeout, 1 a success, and 0, for example, a
        // failure.
        social->SaveData(false, [](bool, int status) {
            const int text = status == kStatusTimeout ? Text_UI_RequestTimeout
                             : status == kStatusSaved ? Text_UI_SaveDataSuccess
                                                      : Text_UI_SaveDataFail;
            ShowMessage(Text_UI_SaveData, text);
        });
    });
}

void PopupOption::OnClickSignIn() {
    if (auto* social = SocialManager::I()) social->RestartLogin();
}

void PopupOption::OnClickSignOut() {
    auto* social = SocialManager::I();
    if (!social || !social->isAuthenticated()) return;
    // The save that asks nothing is written only over the signed-in player's own cloud save; a local save that
    // belongs to someone else (or to nobody yet) is left alone and the player is just signed out.
    if (!social->OwnsLocalSave()) {
        social->StartLogout();
        return;
    }
    if (social->isProcessing) return;  // the save would be refused, and no sign-out follows
    // The player's ID is set in memory and stored before the cloud save starts.
    DataManager::initionalUserID = social->UserId();
    DataManager::SAVEDATA(DataManager::INIT_USER_ID, DataManager::initionalUserID);
    engine::Ref<SocialManager> owner = social->GetRef<SocialManager>();
    // Signing out waits for the save's answer, since the save needs the player signed in; both
    // results are ignored, so it follows a failed save too.
    social->SaveData(true, [owner](bool, int) {
        if (owner) owner->StartLogout();
    });
}

void PopupOption::OnClickRanking() {
    // The routine is started on the SocialManager, not on this popup, so it does not hang on the
    // options staying open.
    if (auto* social = SocialManager::I())
        social->StartRoutine(SocialManager::OpenLeaderboards(social->GetRef<SocialManager>()));
}

void PopupOption::OnClickAchievement() {
    if (auto* social = SocialManager::I()) social->OpenAchievements();
}

void PopupOption::OnClickCafeURL() {
    OpenLink(online::OnlineSettings::Get().communityUrl);
}

void PopupOption::OnClickTerms() {
    OpenLink(online::OnlineSettings::Get().termsUrl);
}

void PopupOption::OnClickService() {
    ShowMessage(Text_UI_ServiceCenter, Text_UI_ServiceCenterDesc);
}

void PopupOption::OnClickCredit() {
    if (auto* ui = UIManager::I()) ui->ShowCreditPopup();
}

void PopupOption::OnClickBurnIn() {
    if (auto* ui = UIManager::I()) ui->StartBurnin();
}

void PopupOption::OnClickCoupon() {
    auto* social = SocialManager::I();
    auto* ui = UIManager::I();
    if (!ui) return;
    // Redeeming needs a signed-in player; a missing SocialManager is treated like a guest and
    // leads to the sign-in notice.
    if (social && social->isAuthenticated())
        ui->ShowCouponPopup();
    else
        SocialManager::ShowSignInRequired();
}

void PopupOption::OnClickCheat() {
    auto* ui = UIManager::I();
    // The panel is requested before the options close, and they close even when there is no
    // UIManager to show it.
    if (ui) ui->ShowCheatPopup();
    Close();
}

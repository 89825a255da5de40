/*
 * Runs the sign-in from the first request to the account check that decides whose save is on this
 * device. Every sign-in attempt that gets its answer ends in DoneLogin, which tells the listeners
 * and, when m_bFirstCheck is set, starts CheckAccountState. That check compares the stored owner
 * id with the signed-in player and may load the cloud save, whose result comes back through flags
 * it polls each frame. Callbacks and routines hold a Ref to the manager and test it again after
 * each wait, because the manager may be gone by then.
 */
#include "online/social/social_manager.h"

#include <memory>

#include "foundation/data/data_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/ui/ui_manager.h"
#include "online/online_settings.h"
#include "online/platform_services.h"
#include "online/social/social_common.h"
#include "online/server/talmero_game_mail.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/storage/preferences_store.h"
#include "screens/tutorial/tutorial_manager.h"

namespace online::social {

engine::GamesService* Games() {
    return online::PlatformServices::Get().games.get();
}

std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

void Loading(bool on) {
    if (auto* ui = UIManager::I()) ui->ShowAdvertisementLoading(on);
}

void Message(int title, int text, std::function<void()> close, int depth) {
    engine::Log::Info(fmt::format("Message {} {}", title, text));
    // Without a UIManager the message is only logged and `close` never runs; a caller that depends
    // on `close` must handle that case itself, as Restore does.
    if (auto* ui = UIManager::I()) ui->ShowMessagePopup(Text(title), Text(text), std::move(close), {}, depth);
}

}  // namespace online::social

using namespace online::social;

namespace {

constexpr int kMessageDepthAccount = 3000;

}  // namespace

void SocialManager::Awake() {
    if (!IsInstance()) {
        engine::Object::Destroy(&GetObject());
        return;
    }
    engine::Object::DontDestroyOnLoad(&GetObject());
}

void SocialManager::OnEnable() {
    // The flag keeps the setup to one run, however often the object is disabled and enabled again.
    if (!IsInstance() || setUp_) return;
    setUp_ = true;
    SetUp();
}

void SocialManager::SetUp() {
    authController.InitializeServices();
    const online::OnlineSettings& settings = online::OnlineSettings::Get();
    // The services' keys come from the settings; they are used, never logged.
    engine::Log::Info(settings.webClientId.empty() ? "Sign-in service: no web client id set"
                                                   : "Sign-in service: requesting an ID token");
    engine::Log::Info("Games service: saved games on");
    engine::Log::Info(settings.analyticsApiKey.empty() ? "Analytics: no key set, events stay on this device"
                                                       : "Analytics: started");
    engine::Log::Info(settings.attributionAppToken.empty() ? "Attribution: no app token set" : "Attribution: started");
}

std::string SocialManager::UserId() const {
    auto* games = Games();
    return games && games->IsAuthenticated() ? games->Player().id : std::string();
}

bool SocialManager::isAuthenticated() const {
    auto* games = Games();
    return games && games->IsAuthenticated();
}

bool SocialManager::OwnsLocalSave() const {
    // An owner must be stored: a save with the owner \"\" belongs to nobody yet, even while p1 is
    // signed in. Only an owner p1 with the player p1 gives true.
    return isAuthenticated() && !DataManager::initionalUserID.empty() && DataManager::initionalUserID == UserId();
}

void SocialManager::ShowSignInRequired() {
    Message(Text_UI_Error, Text_UI_RetryAfterLogin, [] {
        if (auto* social = SocialManager::I()) social->RestartLogin();
    });
}

// `required` is handed to the games service and also decides whether the player sees a result
// popup. The two early exits finish before this method returns, while the third path finishes in
// the callback.
void SocialManager::PlatformLogin(bool required) {
    auto* attribution = online::PlatformServices::Get().loginAttribution.get();
    auto loginEvent = [attribution](bool success) {
        if (attribution) attribution->Record("Login", {{"result", success ? "true" : "false"}});
    };
    auto* games = Games();
    if (games && games->IsAuthenticated()) {
        DoneLogin();
        loginEvent(true);
        return;
    }
    if (!games) {
        engine::Log::Info("Games service: none on this device");
        DoneLogin();
        loginEvent(false);
        return;
    }
    engine::Ref<SocialManager> self = GetRef<SocialManager>();
    games->Authenticate(required, [self, required, loginEvent](bool success, const std::string& status) {
        if (!self) return;
        engine::Log::Info("Games service sign-in: " + status);
        if (required && UIManager::I()) {
            if (success)
                UIManager::I()->ShowInfoPopup(Text_UI_LoginSuccess);
            else if (auto* texts = LocalizationManager::I())
                UIManager::I()->ShowInfoPopup(texts->LoadText(Text_UI_LoginFail, status));
        }
        if (success) {
            // The player's name and credential are taken before DoneLogin below, so the listeners
            // of onLoginFinish already find them.
            self->TakeSignedInPlayer();
            engine::Log::Info("Login Mail Server id " + self->UserId());
            // The mail server's answer is only logged; the sign-in doesn't wait for it.
            online::TALMERO_GAME_MAIL::I().LoginMailServer(self->UserId(), [](bool ok, const std::string& text) {
                engine::Log::Info(fmt::format("Login Mail Server Result {0} {1}", ok, text));
            });
        } else {
            engine::Log::Info("Games service sign-in failed");
        }
        self->DoneLogin();
        loginEvent(success);
    });
}

void SocialManager::TakeSignedInPlayer(std::function<void()> authorised) {
    auto* games = Games();
    if (!games) return;
    engine::GamesPlayer player = games->Player();
    UserName = player.displayName;
    // TokenAuth refuses an empty token, so the player's id stands in for a missing one. If both
    // are empty, `authorised` never runs.
    authController.TokenAuth(player.idToken.empty() ? player.id : player.idToken, player.displayName,
                             std::move(authorised));
}

void SocialManager::StartLogout() {
    auto* games = Games();
    if (!games || !games->IsAuthenticated()) return;
    games->SignOut();
    games->SetAutomaticPrompt(false);
}

// Marks the end of an attempt, not its success: it also runs after a failure and on a device
// without a games service. isDone is set before the event, so a listener that reads it sees true.
void SocialManager::DoneLogin() {
    engine::Log::Info("SocialManager::DoneLogin");
    isDone = true;
    onLoginFinish.Invoke();
    if (m_bFirstCheck) StartRoutine(CheckAccountState(GetRef<SocialManager>()));
    auto& services = online::PlatformServices::Get();
    // Signed in as p1, analytics gets p1 and attribution gets SetCustomUserId with p1. Signed out,
    // analytics gets GUEST and attribution gets UnsetCustomUserId with an empty id.
    std::string id = isAuthenticated() ? UserId() : std::string("GUEST");
    if (services.analytics) services.analytics->Record("SetUserId", {{"id", id}});
    if (services.loginAttribution)
        services.loginAttribution->Record(isAuthenticated() ? "SetCustomUserId" : "UnsetCustomUserId",
                                          {{"id", isAuthenticated() ? id : std::string()}});
}

// There are four cases: signed out, a save without an owner, the owner's own save, and another
// player's save. Callers wait for m_bAcountCheckProcessDone, so each path has to set it, either
// here or in the preview's callbacks.
engine::Routine SocialManager::CheckAccountState(engine::Ref<SocialManager> self) {
    engine::Log::Info("Process Check Account State");
    self->m_bAcountCheckProcessDone = false;
    // The store's manager loads with the game scene; without one the store is read as it stands.
    while (self && DataManager::I() && !DataManager::I()->isLoaded)
        co_await engine::NextFrame();
    if (!self) co_return;
    // Captures this routine's locals by reference, so it may only be called from inside the
    // routine and never be handed to a popup.
    auto settle = [&] { self->m_bAcountCheckProcessDone = true; };
    if (!self->isAuthenticated()) {
        engine::Log::Info("Process Check Account State : not signed in");
        self->m_bLoadState = true;
        settle();
    } else if (DataManager::initionalUserID.empty()) {
        engine::Log::Info("Process Check Account State : first sign-in on this save");
        // The flags are reset before LoadData because it can set loadFailed_ before it returns; a
        // later reset would wipe that out and leave the loop below waiting.
        self->m_bLoadState = false;
        self->m_bExistPlayedSaveData = false;
        self->loadFailed_ = false;
        self->LoadData(true);
        // A failed load leaves m_bLoadState false, so both flags are watched. A request without an
        // answer ends through the time limit in Update, which reports a failed read.
        while (self && !self->m_bLoadState && !self->loadFailed_)
            co_await engine::NextFrame();
        if (!self) co_return;
        if (self->loadFailed_) {
            // The check settles without an owner, so the next sign-in asks the cloud again.
            engine::Log::Info("Process Check Account State : cloud load failed");
            settle();
        } else if (self->m_bExistPlayedSaveData && showLoadDataPopup) {
            // The player may answer after this routine has ended, so the callbacks carry their own
            // reference and set the done flag themselves.
            engine::Ref<SocialManager> owner = self;
            showLoadDataPopup(
                self->loadedData, Text(Text_UI_Logout),
                [owner] {
                    if (owner) owner->AcceptCloudSave();
                },
                [owner] {
                    if (!owner) return;
                    // Declining signs the player out before the check is marked done, so waiting
                    // callers already see the signed-out state. No owner is stored, so the next
                    // check of this save looks in the cloud again.
                    owner->StartLogout();
                    owner->m_bAcountCheckProcessDone = true;
                    TutorialManager::CheckPlayableTutorial();
                    if (TutorialManager::IsPlaying()) return;
                    if (auto* ui = UIManager::I()) {
                        ui->ShowAccessRewardPopup();
                        ui->ShowErrorRewardPopup();
                    }
                });
        } else if (self->m_bExistPlayedSaveData) {
            // No owner is stored here either, so OwnsLocalSave stays false and the save found in
            // the cloud keeps its chance to be offered later.
            engine::Log::Info("Process Check Account State : the cloud save cannot be previewed here");
            settle();
        } else {
            // The cloud holds nothing, so the local save becomes this player's. From now on the
            // same id takes the short branch below and a different id gets the account-change
            // question.
            DataManager::initionalUserID = self->UserId();
            DataManager::SAVEDATA(DataManager::INIT_USER_ID, DataManager::initionalUserID);
            settle();
        }
    } else if (DataManager::initionalUserID == self->UserId()) {
        settle();
    } else {
        engine::Log::Info("Process Check Account State : another player");
        if (auto* ui = UIManager::I())
            ui->ShowYesNoPopup(Text(Text_UI_AccountChange), Text(Text_UI_AccountChangeDesc), [] {
                // Saving is switched off before the store is emptied, so the old player's data
                // isn't written back before the game quits.
                DataManager::savable = false;
                if (auto* store = DataManager::Store()) store->DeleteAll();
                engine::World::Current().Quit();
            });
        // Settles without waiting for the popup's answer. Until the player agrees, the stored
        // owner stays the other player and OwnsLocalSave is false.
        settle();
    }
    co_await engine::NextFrame();
}

void SocialManager::Restore(const std::string& text, bool showQuitMessage) {
    if (!DataManager::SetDataFromCloud(text)) {
        // Nothing was replaced: the local save stays and goes on being saved.
        Message(Text_UI_LoadData, Text_UI_LoadDataFail, {}, kMessageDepthAccount);
        return;
    }
    // The restored save is bound to the signed-in player, whatever owner its text carried. The
    // owner is stored first and saving is switched off afterwards.
    DataManager::initionalUserID = UserId();
    DataManager::SAVEDATA(DataManager::INIT_USER_ID, DataManager::initionalUserID);
    DataManager::savable = false;
    // With false nothing here quits the game, yet savable stays false, so the caller has to deal
    // with the running session.
    if (showQuitMessage) {
        if (UIManager::I())
            Message(
                Text_UI_LoadData, Text_UI_LoadDataSuccess, [] { engine::World::Current().Quit(); },
                kMessageDepthAccount);
        else
            engine::World::Current().Quit();
    }
}

void SocialManager::RunSilentSignIn() {
    auto* games = Games();
    if (!games) {
        DoneLogin();
        return;
    }
    engine::Ref<SocialManager> self = GetRef<SocialManager>();
    auto signedIn = [self](bool success, const std::string& status) {
        if (!self) return;
        if (!success) {
            engine::Log::Info("Silent sign-in failed: " + status);
        } else {
            engine::Log::Info("Silent sign-in: the player's profile arrived");
            self->authController.InitializeServices();
            // TokenAuth runs this callback before it returns, so the download routine is started
            // ahead of DoneLogin below.
            self->TakeSignedInPlayer([self] {
                if (self) self->StartRoutine(FirstLoginDownload(self));
            });
        }
        self->DoneLogin();
    };
    // Already signed in, the sign-in is done at once.
    if (games->IsAuthenticated())
        signedIn(true, "signed in");
    else
        games->Authenticate(false, signedIn);
}

void SocialManager::CodeAuth(const std::string& code) {
    authController.CodeAuth(code);
}

engine::Routine SocialManager::ICheckLogin(engine::Ref<SocialManager> self) {
    if (self && !self->isAuthenticated()) {
        // Reset before the call, because PlatformLogin can finish at once on a device without a
        // games service; clearing isDone afterwards would make the loop wait forever.
        self->isDone = false;
        self->PlatformLogin(false);
    }
    while (self && !self->isDone)
        co_await engine::NextFrame();
}

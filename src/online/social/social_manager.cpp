#include "online/social/social_manager.h"

#include <algorithm>
#include <map>
#include <memory>

#include "foundation/data/data_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/ui/ui_manager.h"
#include "online/online_settings.h"
#include "online/platform_services.h"
#include "online/server/talmero_game_mail.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/storage/preferences_store.h"

namespace {

constexpr int kTextSignInSucceeded = 100152;
constexpr int kTextSignInFailed = 100153;
constexpr int kTextCloudTitle = 100118;
constexpr int kTextRestoredQuit = 100154;
constexpr int kTextCloudReadFailed = 100155;
constexpr int kTextOtherPlayerTitle = 100156;
constexpr int kTextOtherPlayer = 100157;
constexpr int kTextSignInRequiredTitle = 100158;
constexpr int kTextSignInRequired = 100159;
constexpr int kTextCloudLoadFailed = 100162;
constexpr int kTextPreviewCancel = 100002;
constexpr int kTextPreviewSignOut = 100121;
constexpr int kMessageDepthAccount = 3000;
constexpr int kStatusTimeout = -1;

/// The event keys that the first attribution service receives.
constexpr const char* kAttributionKeys[] = {"buy_item",  "rankup_item",   "craft_item",  "highdamage",
                                            "highstage", "mission_clear", "divine_lvup", "purchase"};

engine::GamesService* Games() {
    return online::PlatformServices::Get().games.get();
}

std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

void Message(int title, int text, std::function<void()> close = {}, int depth = 0) {
    engine::Log::Info(fmt::format("Message {} {}", title, text));
    if (auto* ui = UIManager::I()) ui->ShowMessagePopup(Text(title), Text(text), std::move(close), {}, depth);
}

}  // namespace

void SocialManager::Awake() {
    if (!IsInstance()) {
        engine::Object::Destroy(&GetObject());
        return;
    }
    engine::Object::DontDestroyOnLoad(&GetObject());
}

void SocialManager::OnEnable() {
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
    return isAuthenticated() && !DataManager::initionalUserID.empty() && DataManager::initionalUserID == UserId();
}

void SocialManager::ShowSignInRequired() {
    Message(kTextSignInRequiredTitle, kTextSignInRequired, [] {
        if (auto* social = SocialManager::I()) social->RestartLogin();
    });
}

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
                UIManager::I()->ShowInfoPopup(kTextSignInSucceeded);
            else if (auto* texts = LocalizationManager::I())
                UIManager::I()->ShowInfoPopup(texts->LoadText(kTextSignInFailed, status));
        }
        if (success) {
            engine::GamesPlayer player = Games()->Player();
            self->UserName = player.displayName;
            self->authController.TokenAuth(player.idToken.empty() ? player.id : player.idToken, player.displayName);
            engine::Log::Info("Login Mail Server id " + self->UserId());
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

void SocialManager::StartLogout() {
    auto* games = Games();
    if (!games || !games->IsAuthenticated()) return;
    games->SignOut();
    games->SetAutomaticPrompt(false);
}

void SocialManager::DoneLogin() {
    engine::Log::Info("SocialManager::DoneLogin");
    isDone = true;
    onLoginFinish.Invoke();
    if (m_bFirstCheck) StartRoutine(CheckAccountState(GetRef<SocialManager>()));
    auto& services = online::PlatformServices::Get();
    std::string id = isAuthenticated() ? UserId() : std::string("GUEST");
    if (services.analytics) services.analytics->Record("SetUserId", {{"id", id}});
    if (services.loginAttribution)
        services.loginAttribution->Record(isAuthenticated() ? "SetCustomUserId" : "UnsetCustomUserId",
                                          {{"id", isAuthenticated() ? id : std::string()}});
}

engine::Routine SocialManager::CheckAccountState(engine::Ref<SocialManager> self) {
    engine::Log::Info("Process Check Account State");
    self->m_bAcountCheckProcessDone = false;
    // The store's manager loads with the game scene; without one the store is read as it stands.
    while (self && DataManager::I() && !DataManager::I()->isLoaded)
        co_await engine::NextFrame();
    if (!self) co_return;
    auto settle = [&] { self->m_bAcountCheckProcessDone = true; };
    if (!self->isAuthenticated()) {
        engine::Log::Info("Process Check Account State : not signed in");
        self->m_bLoadState = true;
        settle();
    } else if (DataManager::initionalUserID.empty()) {
        engine::Log::Info("Process Check Account State : first sign-in on this save");
        self->m_bLoadState = false;
        self->m_bExistPlayedSaveData = false;
        self->loadFailed_ = false;
        self->LoadData(true);
        while (self && !self->m_bLoadState && !self->loadFailed_)
            co_await engine::NextFrame();
        if (!self) co_return;
        if (self->loadFailed_) {
            // The check settles without an owner, so the next sign-in asks the cloud again.
            engine::Log::Info("Process Check Account State : cloud load failed");
            settle();
        } else if (self->m_bExistPlayedSaveData && showLoadDataPopup) {
            engine::Ref<SocialManager> owner = self;
            showLoadDataPopup(
                self->loadedData, Text(kTextPreviewSignOut),
                [owner] {
                    if (owner) owner->AcceptCloudSave();
                },
                [owner] {
                    if (!owner) return;
                    owner->StartLogout();
                    owner->m_bAcountCheckProcessDone = true;
                });
        } else if (self->m_bExistPlayedSaveData) {
            engine::Log::Info("Process Check Account State : the cloud save cannot be previewed here");
            settle();
        } else {
            DataManager::initionalUserID = self->UserId();
            DataManager::SAVEDATA(DataManager::INIT_USER_ID, DataManager::initionalUserID);
            settle();
        }
    } else if (DataManager::initionalUserID == self->UserId()) {
        settle();
    } else {
        engine::Log::Info("Process Check Account State : another player");
        if (auto* ui = UIManager::I())
            ui->ShowYesNoPopup(Text(kTextOtherPlayerTitle), Text(kTextOtherPlayer), [] {
                DataManager::savable = false;
                if (auto* store = DataManager::Store()) store->DeleteAll();
                engine::World::Current().Quit();
            });
        settle();
    }
    co_await engine::NextFrame();
}

void SocialManager::Restore(const std::string& text, bool showQuitMessage) {
    if (!DataManager::SetDataFromCloud(text)) {
        // Nothing was replaced: the local save stays and goes on being saved.
        Message(kTextCloudTitle, kTextCloudReadFailed, {}, kMessageDepthAccount);
        return;
    }
    DataManager::initionalUserID = UserId();
    DataManager::SAVEDATA(DataManager::INIT_USER_ID, DataManager::initionalUserID);
    DataManager::savable = false;
    if (showQuitMessage) {
        if (UIManager::I())
            Message(
                kTextCloudTitle, kTextRestoredQuit, [] { engine::World::Current().Quit(); }, kMessageDepthAccount);
        else
            engine::World::Current().Quit();
    }
}

void SocialManager::AcceptCloudSave() {
    Restore(loadedData, true);
    m_bAcountCheckProcessDone = true;
}

bool SocialManager::ReadCloud(std::function<void(bool, const std::string&)> done) {
    auto* games = Games();
    if (isProcessing || !games) return false;
    isProcessing = true;
    timeLimit_ = kCloudTimeLimit;
    int request = ++request_;
    readDone_ = std::move(done);
    engine::Ref<SocialManager> self = GetRef<SocialManager>();
    games->OpenSavedGame(saveFileName, [self, request](engine::SavedGameStatus opened) {
        if (!self || self->request_ != request || !self->isProcessing) return;  // answered after its time-out
        if (opened != engine::SavedGameStatus::Success) {
            engine::Log::Warning(fmt::format("Saved game open failed: {}", static_cast<int>(opened)));
            return;  // stays outstanding until the time limit
        }
        Games()->ReadSavedGame(self->saveFileName,
                               [self, request](engine::SavedGameStatus read, const std::string& bytes) {
                                   if (!self || self->request_ != request || !self->isProcessing) return;
                                   auto done = std::move(self->readDone_);
                                   self->EndCloudRequest();
                                   if (read != engine::SavedGameStatus::Success) {
                                       Message(kTextCloudTitle, kTextCloudReadFailed);
                                       if (done) done(false, "");
                                       return;
                                   }
                                   if (bytes.empty()) {
                                       engine::Log::Info("No Data saved to the cloud");
                                       self->loadedData.clear();
                                   } else {
                                       self->loadedData = bytes;
                                   }
                                   if (done) done(true, self->loadedData);
                               });
    });
    return true;
}

void SocialManager::EndCloudRequest() {
    isProcessing = false;
    readDone_ = nullptr;
}

void SocialManager::LoadData(bool bSkip) {
    if (!isAuthenticated()) {
        ShowSignInRequired();
        m_bLoadState = true;
        m_bAcountCheckProcessDone = true;
        return;
    }
    engine::Ref<SocialManager> self = GetRef<SocialManager>();
    bool started = ReadCloud([self, bSkip](bool read, const std::string& text) {
        if (!self) return;
        if (!read) {
            self->loadFailed_ = true;
            return;
        }
        if (text.empty()) {
            self->m_bExistPlayedSaveData = false;
        } else {
            self->m_bExistPlayedSaveData = true;
            if (!bSkip && showLoadDataPopup) {
                engine::Ref<SocialManager> owner = self;
                showLoadDataPopup(text, Text(kTextPreviewCancel),
                                  [owner] {
                                      if (owner) owner->AcceptCloudSave();
                                  },
                                  {});
            }
        }
        self->m_bLoadState = true;
    });
    if (!started) loadFailed_ = true;  // another request is outstanding: this load has failed
}

void SocialManager::SaveData(bool isMessageSkip, SaveCompletion completion) {
    if (!isAuthenticated()) {
        if (!isMessageSkip) ShowSignInRequired();
        return;
    }
    auto* games = Games();
    // Refused while another request is outstanding, leaving that one's completion in place.
    if (isProcessing || !games) return;
    m_saveCompleteAction = std::move(completion);
    loadedData = DataManager::GetDataToString();
    isProcessing = true;
    timeLimit_ = kCloudTimeLimit;
    int request = ++request_;
    engine::Ref<SocialManager> self = GetRef<SocialManager>();
    games->OpenSavedGame(saveFileName, [self, request](engine::SavedGameStatus opened) {
        if (!self || self->request_ != request || !self->isProcessing) return;
        if (opened != engine::SavedGameStatus::Success) {
            engine::Log::Warning(fmt::format("Saved game open failed: {}", static_cast<int>(opened)));
            return;
        }
        Games()->CommitSavedGame(self->saveFileName, self->loadedData, [self, request](engine::SavedGameStatus s) {
            if (!self || self->request_ != request || !self->isProcessing) return;
            auto done = std::move(self->m_saveCompleteAction);
            self->m_saveCompleteAction = nullptr;
            self->EndCloudRequest();
            if (done) done(true, static_cast<int>(s));
        });
    });
}

void SocialManager::Update() {
    if (!isProcessing) return;
    timeLimit_ -= engine::Time::deltaTime;
    if (timeLimit_ > 0) return;
    engine::Log::Info("Cloud request timed out");
    auto read = std::move(readDone_);
    auto save = std::move(m_saveCompleteAction);
    m_saveCompleteAction = nullptr;
    bool wasRead = static_cast<bool>(read);
    EndCloudRequest();
    if (wasRead) {
        Message(kTextCloudTitle, kTextCloudLoadFailed);
        read(false, "");
    } else if (save) {
        save(false, kStatusTimeout);
    }
}

void SocialManager::ReportAchievement(const std::string& id, float value) {
    auto* games = Games();
    if (!games || !games->IsAuthenticated()) return;
    engine::Ref<SocialManager> self = GetRef<SocialManager>();
    games->ReportProgress(id, value, [self, id](bool confirmed) {
        if (!confirmed || !self) return;
        // A row that reached its target reports again at every later check; only the first confirmation pays.
        if (!self->confirmedAchievements_.insert(id).second) return;
        engine::Log::Info("Platform achievement confirmed: " + id);
        if (onAchievementConfirmed) onAchievementConfirmed(id);
    });
}

std::vector<SocialManager::LeaderboardRow> SocialManager::BestPerLeaderboard(const std::vector<LeaderboardRow>& rows) {
    std::vector<LeaderboardRow> best;
    for (const LeaderboardRow& row : rows) {
        auto it = std::find_if(best.begin(), best.end(),
                               [&](const LeaderboardRow& b) { return b.leaderboardId == row.leaderboardId; });
        if (it == best.end())
            best.push_back(row);
        else
            it->value = std::max(it->value, row.value);
    }
    return best;
}

engine::Routine SocialManager::OpenLeaderboards(engine::Ref<SocialManager> self) {
    if (!self || !self->isAuthenticated()) {
        ShowSignInRequired();
        co_return;
    }
    std::vector<LeaderboardRow> entries =
        BestPerLeaderboard(leaderboardRows ? leaderboardRows() : std::vector<LeaderboardRow>{});
    // One after another: each completion, whatever its result, sends the next.
    for (const LeaderboardRow& entry : entries) {
        auto answered = std::make_shared<bool>(false);
        Games()->ReportScore(static_cast<int64_t>(entry.value), entry.leaderboardId,
                             [answered](bool) { *answered = true; });
        while (self && !*answered && Games())
            co_await engine::NextFrame();
        if (!self || !Games()) co_return;
    }
    Games()->ShowLeaderboardUI();
}

void SocialManager::OpenAchievements() {
    if (!isAuthenticated()) {
        ShowSignInRequired();
        return;
    }
    Games()->ShowAchievementsUI();
}

void SocialManager::EventLog(const std::string& key, const EventArgs& args) {
    auto& services = online::PlatformServices::Get();
    if (services.analytics) {
        services.analytics->Record(key, args);
        engine::Log::Info("Analytics event " + key + " recorded");
    }
    if (std::find(std::begin(kAttributionKeys), std::end(kAttributionKeys), key) == std::end(kAttributionKeys)) return;
    if (!services.attribution) return;
    const auto& tokens = online::OnlineSettings::Get().eventTokens;
    auto token = tokens.find(key);
    engine::EventRecorder::Parameters parameters = {{"token", token == tokens.end() ? "" : token->second}};
    parameters.insert(parameters.end(), args.begin(), args.end());
    services.attribution->Record(key, parameters);
}

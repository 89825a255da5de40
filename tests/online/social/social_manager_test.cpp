/*
 * Steps the sign-in manager through frames on a manual clock, with a games service that works in a
 * temporary folder, so that time-outs of many seconds pass at once. The account check compares the
 * signed-in player with the owner recorded in DataManager::initionalUserID and looks at the cloud
 * save when there is no owner yet. Answers arrive only as frames run, so a test acts, runs frames
 * and then looks at flags, completions or logged messages. Static hooks are shared between tests
 * and have to be cleared again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/data/data_manager.h"
#include "online/online_settings.h"
#include "online/platform_services.h"
#include "online/server/talmero_game_mail.h"
#include "online/social/social_manager.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/net/local_server.h"
#include "platform/storage/preferences_store.h"

namespace {

using engine::GamesService;
using engine::SavedGameStatus;

/// A game scene with the store loaded, a games service whose player is `player`, and the sign-in manager.
class SocialTest : public ::testing::Test {
protected:
    // The store and the games service are in place before the manager is created. The log hook
    // comes after it, so log_ begins with the messages of the first three frames.
    SocialTest() {
        DataManager::ResetStatics();
        world_ = std::make_unique<engine::World>(clock_);
        store_ = std::make_unique<engine::PreferencesStore>(engine::PreferencesStore::Options{data_.Path()}, clock_);
        store_->Attach(*world_);
        DataManager::AttachStore(store_.get(), "device-1");
        OpenGames("player-a");
        social_ = engine::Object::Create("SocialManager")->AddComponent<SocialManager>();
        logHook_ = engine::Log::AddHook(
            [this](engine::LogType, std::string_view m, std::string_view) { log_ += std::string(m) + "\n"; });
        Frames(3);
    }
    // The log hook refers to this object and the popup hook to locals of a test, so both are
    // dropped first. DataManager's statics are cleared before the store they point at is
    // destroyed.
    ~SocialTest() override {
        engine::Log::RemoveHook(logHook_);
        SocialManager::showLoadDataPopup = nullptr;
        online::PlatformServices::Reset();
        online::TALMERO_GAME_MAIL::Reset();
        world_.reset();
        DataManager::ResetStatics();
        store_.reset();
    }
    void OpenGames(const std::string& player) {
        auto& services = online::PlatformServices::Get();
        // The earlier service is destroyed before another is opened on the same folder.
        services.games.reset();
        services.games = std::make_unique<GamesService>(
            GamesService::Options{services_.Path(), {player, "Name of " + player, "token-" + player}});
        services.games->Attach(*world_);
        services.analytics = std::make_unique<engine::EventRecorder>(services_.Path() / "analytics.log");
        services.attribution = std::make_unique<engine::EventRecorder>("");
        services.loginAttribution = std::make_unique<engine::EventRecorder>("");
    }
    GamesService& Games() { return *online::PlatformServices::Get().games; }
    // The clock moves before the frame runs, so the frame already sees the new time.
    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            clock_.Advance(seconds);
            world_->Frame(seconds);
        }
    }
    void SignIn() {
        social_->StartLogin();
        Frames(2);
        // A failed ASSERT leaves only this helper, and the calling test still goes on.
        ASSERT_TRUE(social_->isAuthenticated());
    }
    /// Runs the account check as the game scene does, to its end.
    void Check() {
        social_->StartRoutine(SocialManager::CheckAccountState(social_->GetRef<SocialManager>()));
        // Runs at most 1000 frames of 0.05 s, 50 seconds of game time. The loop can also end with
        // the check unfinished, as it does while an offered save waits for the player, so the
        // tests look at the flag themselves.
        for (int i = 0; i < 1000 && !social_->m_bAcountCheckProcessDone; ++i)
            Frames(1, 0.05);
        Frames(2);
        social_->m_bFirstCheck = true;
    }
    void PutCloudSave(const std::string& text) {
        ASSERT_TRUE(Games().IsAuthenticated());
        Games().CommitSavedGame("GameSaveFile", text, nullptr);
        // One frame lets the service take in the commit before the test goes on.
        Frames(1);
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (size_t at = log_.find(text); at != std::string::npos; at = log_.find(text, at + 1))
            ++n;
        return n;
    }

    // Declared before world_, which holds on to this clock and so has to be destroyed first.
    engine::ManualClock clock_{0};
    testing_net::TempFolder data_, services_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::PreferencesStore> store_;
    SocialManager* social_ = nullptr;
    std::string log_;
    int logHook_ = 0;
};

TEST_F(SocialTest, TheFirstSignInWithNoCloudSaveMakesThePlayerTheOwner) {
    SignIn();
    EXPECT_EQ(social_->UserName, "Name of player-a");
    Check();
    EXPECT_TRUE(social_->m_bAcountCheckProcessDone);
    EXPECT_EQ(DataManager::LOADDATA(DataManager::INIT_USER_ID, ""), "player-a");
    EXPECT_TRUE(social_->OwnsLocalSave());
    Check();
    // The second check finds an owner, so the message of a first sign-in is not logged again.
    EXPECT_EQ(Count("first sign-in on this save"), 1);
}

TEST_F(SocialTest, AFailedFirstCloudLoadSettlesWithoutAnOwnerAndIsTriedAgainAtTheNextSignIn) {
    SignIn();
    // A failed load must not pass for an empty cloud, or the player would become owner of the
    // local save with the cloud copy unseen. The owner stays empty, so each later check tries the
    // load again.
    for (auto op : {GamesService::Operation::Read, GamesService::Operation::Open}) {
        Games().FailNext(op);
        Check();
        EXPECT_TRUE(social_->m_bAcountCheckProcessDone);
        EXPECT_TRUE(DataManager::initionalUserID.empty());
        EXPECT_FALSE(social_->OwnsLocalSave());
    }
    // One failure, one message: the failed read says so once.
    EXPECT_EQ(Count("Message 100118 100155"), 1);
    EXPECT_EQ(Count("Message 100118 100162"), 1);
    // No failure is set this time: the load finds no cloud save and the player becomes the owner.
    social_->RestartLogin();
    Frames(5);
    EXPECT_EQ(DataManager::initionalUserID, "player-a");
}

TEST_F(SocialTest, AnOfferedCloudSaveRestoresOnAcceptAndSignsOutOnDecline) {
    SignIn();
    PutCloudSave(R"({"Gold":"999","AllKeys":"Gold,AllKeys"})");
    std::function<void()> accept, decline;
    // Keeps both actions so that the test can answer later, in place of the popup.
    SocialManager::showLoadDataPopup = [&](const std::string& text, const std::string&, std::function<void()> a,
                                           std::function<void()> d) {
        EXPECT_EQ(text, R"({"Gold":"999","AllKeys":"Gold,AllKeys"})");
        accept = a;
        decline = d;
    };
    Check();
    ASSERT_TRUE(decline);
    EXPECT_FALSE(social_->m_bAcountCheckProcessDone);  // waits for the player
    // The decline takes effect inside the call: the check is done and the player signed out
    // without another frame.
    decline();
    EXPECT_TRUE(social_->m_bAcountCheckProcessDone);
    EXPECT_FALSE(social_->isAuthenticated());
    EXPECT_TRUE(DataManager::initionalUserID.empty());

    // Signed out by the decline, only the options' sign-in signs in again; it re-runs the check.
    accept = nullptr;
    social_->StartLogin();
    Frames(3);
    EXPECT_FALSE(social_->isAuthenticated());
    social_->RestartLogin();
    Frames(10);
    ASSERT_TRUE(accept);
    accept();
    EXPECT_EQ(DataManager::LOADDATA("Gold", ""), "999");
    EXPECT_EQ(DataManager::initionalUserID, "player-a");
    // After a restore saving is off, while a refused restore leaves it on.
    EXPECT_FALSE(DataManager::savable);
}

TEST_F(SocialTest, ARefusedRestoreKeepsTheLocalSaveAndSavingGoesOn) {
    SignIn();
    DataManager::SAVEDATA("Gold", "5");
    // The number 7 in place of a text makes the whole save invalid, so nothing of it is applied
    // and Gold stays "5".
    social_->loadedData = "{\"Gold\": 7}";  // not a save: a value is not text
    social_->AcceptCloudSave();
    EXPECT_EQ(Count("Message 100118 100155"), 1);
    EXPECT_EQ(DataManager::LOADDATA("Gold", ""), "5");
    EXPECT_TRUE(DataManager::savable);
    EXPECT_FALSE(world_->QuitRequested());
}

TEST_F(SocialTest, AnotherPlayerIsAskedAndTheCheckSettlesAtOnce) {
    // The local save already has an owner when player-a signs in. The check must neither change
    // that owner nor wait for an answer.
    DataManager::initionalUserID = "player-b";
    SignIn();
    Check();
    EXPECT_TRUE(social_->m_bAcountCheckProcessDone);
    EXPECT_EQ(Count("another player"), 1);
    EXPECT_EQ(DataManager::initionalUserID, "player-b");
    EXPECT_FALSE(social_->OwnsLocalSave());
}

TEST_F(SocialTest, ACloudRequestTimesOutAndItsLateAnswerIsIgnored) {
    SignIn();
    std::vector<std::pair<bool, int>> completions;
    Games().HoldAnswers(true);
    social_->SaveData(true, [&](bool answered, int status) { completions.emplace_back(answered, status); });
    // A second save while the first is outstanding is refused and leaves the first one's completion.
    social_->SaveData(true, [&](bool, int) { completions.emplace_back(true, 99); });
    // 95 frames of 0.1 s make 9.5 seconds, still within the time limit; ten more make 10.5, which
    // is past it.
    Frames(95, 0.1);
    EXPECT_TRUE(completions.empty());
    Frames(10, 0.1);
    ASSERT_EQ(completions.size(), 1u);
    // A time-out is reported as not answered, with status -1.
    EXPECT_EQ(completions[0], std::make_pair(false, -1));
    EXPECT_FALSE(social_->isProcessing);
    Games().HoldAnswers(false);
    // The held answer arrives now and must not complete the request a second time.
    Frames(3);
    EXPECT_EQ(completions.size(), 1u);

    // Shows that the time-out left the manager ready for the next save, which is answered
    // normally.
    social_->SaveData(true, [&](bool answered, int status) { completions.emplace_back(answered, status); });
    Frames(3);
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(completions[1], std::make_pair(true, 1));
}

TEST_F(SocialTest, AReadWithNoDataGivesTheEmptyTextNotAnEarlierOne) {
    SignIn();
    PutCloudSave(R"({"Gold":"1"})");
    social_->LoadData(true);
    Frames(3);
    EXPECT_TRUE(social_->m_bExistPlayedSaveData);
    // The cloud save still exists but is empty. Had the text of the first load stayed, an old save
    // could be offered to the player again.
    PutCloudSave("");
    social_->LoadData(true);
    Frames(3);
    EXPECT_FALSE(social_->m_bExistPlayedSaveData);
    EXPECT_EQ(social_->loadedData, "");
}

TEST_F(SocialTest, SignedOutTheCloudAsksForSignInAndTheCheckSettles) {
    Check();
    EXPECT_TRUE(social_->m_bAcountCheckProcessDone);
    social_->LoadData(false);
    social_->SaveData(true);
    social_->SaveData(false);
    // Three calls but two messages, so one of them stays silent; SaveData(true) is the only one
    // given true.
    EXPECT_EQ(Count("Message 100158 100159"), 2);
    EXPECT_TRUE(DataManager::initionalUserID.empty());
}

TEST_F(SocialTest, EventsReachAnalyticsAndTheAttributionKeysTheAttributionService) {
    online::OnlineSettings settings;
    // Only highstage has a token. Both events reach analytics, but open_shop has nothing to be
    // forwarded under.
    settings.eventTokens = {{"highstage", "ab12cd"}};
    online::OnlineSettings::Set(settings);
    SocialManager::EventLog("highstage", {{"dungeonid", "0"}, {"stagenum", "12"}});
    SocialManager::EventLog("open_shop", {{"page", "1"}});
    auto& services = online::PlatformServices::Get();
    ASSERT_EQ(services.analytics->Entries().size(), 2u);
    EXPECT_EQ(services.analytics->Entries()[1].name, "open_shop");
    ASSERT_EQ(services.attribution->Entries().size(), 1u);
    auto forwarded = services.attribution->Entries()[0].parameters;
    EXPECT_EQ(forwarded,
              (engine::EventRecorder::Parameters{{"token", "ab12cd"}, {"dungeonid", "0"}, {"stagenum", "12"}}));
    // The settings are shared and this fixture does not restore them, so the test does it itself.
    online::OnlineSettings::Set({});
}

TEST_F(SocialTest, LeaderboardsSubmitTheBestOfEachIdOnceAndThenOpen) {
    SignIn();
    SocialManager::leaderboardRows = [] {
        return std::vector<SocialManager::LeaderboardRow>{{"stage", 40}, {"damage", 900}, {"stage", 55}};
    };
    auto best = SocialManager::BestPerLeaderboard(SocialManager::leaderboardRows());
    ASSERT_EQ(best.size(), 2u);
    // The three rows become two, and stage keeps 55 over 40. The ids stay in the order of their
    // first row, so stage comes before damage.
    EXPECT_EQ(best[0].leaderboardId, "stage");
    EXPECT_EQ(best[0].value, 55);
    social_->StartRoutine(SocialManager::OpenLeaderboards(social_->GetRef<SocialManager>()));
    // The routine needs several frames: the scores go out first and the screen opens after them.
    Frames(6);
    EXPECT_EQ(Games().Scores(), (std::map<std::string, int64_t>{{"damage", 900}, {"stage", 55}}));
    EXPECT_EQ(Games().ScreensShown(), 1);
    SocialManager::leaderboardRows = nullptr;
}

TEST_F(SocialTest, AConfirmedPlatformAchievementPaysOnceHoweverOftenItIsReported) {
    std::vector<std::string> paid;
    // The hook is static and refers to the local list, so it has to be cleared before the test
    // returns.
    SocialManager::onAchievementConfirmed = [&](const std::string& id) { paid.push_back(id); };
    social_->ReportAchievement("forge_100", 100);  // signed out: nothing is reported
    Frames(2);
    SignIn();
    // A report that the service does not confirm pays nothing and must not be remembered as paid,
    // or the later reports would pay nothing either.
    Games().FailNext(GamesService::Operation::Achievement);
    social_->ReportAchievement("forge_100", 100);  // not confirmed
    Frames(2);
    EXPECT_TRUE(paid.empty());
    // Three reports go out before any frame can confirm one, so the single payment has to hold for
    // requests that overlap too.
    for (int i = 0; i < 3; ++i)
        social_->ReportAchievement("forge_100", 100);
    social_->ReportAchievement("stage_50", 50);
    Frames(2);
    EXPECT_EQ(paid, (std::vector<std::string>{"forge_100", "stage_50"}));
    EXPECT_EQ(Games().Achievements().at("forge_100"), 100);
    SocialManager::onAchievementConfirmed = nullptr;
}

}  // namespace

/*
 * Drives AdManager's rewarded-video routine against AdService, from loading to the reported
 * result. AdTest fills the shared PlatformServices, creates a TimeManager and an AdManager in a
 * world and steps time by hand. Show starts the routine and collects the states it reports, and
 * Finish plays frames until one arrives. The tests inject faults through the service, then check
 * the result, the advertising time flag and the touch mask, which must be given back however the
 * show ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/clock/time_manager.h"
#include "online/ads/ad_manager.h"
#include "online/platform_services.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/services/ad_service.h"
#include "platform/ui/ui_root.h"

namespace {

using State = AdManager::AdState;

class AdTest : public ::testing::Test {
protected:
    AdTest() {
        world_ = std::make_unique<engine::World>(clock_);
        auto& services = online::PlatformServices::Get();
        services.ads = std::make_unique<engine::AdService>();
        services.ads->Attach(*world_);
        services.attribution = std::make_unique<engine::EventRecorder>("");
        engine::Object::Create("TimeManager")->AddComponent<TimeManager>();
        ads_ = engine::Object::Create("AdManager")->AddComponent<AdManager>();
        Frames(2);
    }
    ~AdTest() override {
        AdManager::ownsRemoveAd = nullptr;
        // The world goes before the services, so its components are destroyed while the services
        // still exist.
        world_.reset();
        online::PlatformServices::Reset();
        engine::UIRoot::SetTouchMask(std::nullopt);
    }
    engine::AdService& Service() { return *online::PlatformServices::Get().ads; }
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) {
            clock_.Advance(seconds);
            world_->Frame(seconds);
        }
    }
    void Show() {
        // Results are appended rather than overwritten, so a second report breaks the single entry
        // that Finish demands.
        ads_->StartRoutine(AdManager::ShowRewardAd(ads_->GetRef<AdManager>(), "unit-shop", "", "",
                                                   [this](State s) { results_.push_back(s); }));
    }
    /// Plays on until the show has reported, then checks that the game got its clock and touches back.
    void Finish(int limit = 200) {
        // Stops at the first report or at the limit, by default 200 frames of 0.1 s or 20 s, so a
        // show that never reports fails the size check instead of looping for ever.
        for (int i = 0; i < limit && results_.empty(); ++i)
            Frames(1);
        // Leaves time for a stray second report, and for the clock and touches to be released.
        Frames(3);
        ASSERT_EQ(results_.size(), 1u);
        EXPECT_FALSE(TimeManager::instance->HasTimeFlag(TimeFlag::Advertising));
        EXPECT_FALSE(engine::UIRoot::TouchMask().has_value());
    }

    engine::ManualClock clock_{0};
    std::unique_ptr<engine::World> world_;
    AdManager* ads_ = nullptr;
    std::vector<State> results_;
};

TEST_F(AdTest, AWatchedVideoIsRewardedWithTheGamePausedMeanwhile) {
    Show();
    Frames(3);
    EXPECT_EQ(ads_->State, State::Showing);
    EXPECT_TRUE(TimeManager::instance->HasTimeFlag(TimeFlag::Advertising));
    EXPECT_EQ(engine::UIRoot::TouchMask(), std::optional<std::string>("NONE"));
    Finish();
    EXPECT_EQ(results_[0], State::Rewarded);
    auto paid = online::PlatformServices::Get().attribution->Entries();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].parameters[0], (std::pair<std::string, std::string>{"revenue", "0.012"}));
    // The next video is loaded ahead.
    EXPECT_EQ(ads_->State, State::Loaded);
}

TEST_F(AdTest, AVideoClosedEarlyPaysNothing) {
    Show();
    Frames(10);
    Service().CloseCard();
    Finish();
    EXPECT_EQ(results_[0], State::Shown);
}

TEST_F(AdTest, LoadAndShowFailuresEndTheShowWithoutAReward) {
    struct Case {
        const char* name;
        std::function<void(engine::AdService&)> fault;
        State want;
    };
    // The message "No fill." is told apart from the network error. A failed show ends as Shown,
    // without a reward, and a load that never answers counts as FailedToLoad.
    const Case cases[] = {
        {"no fill", [](engine::AdService& s) { s.FailNextLoad("No fill."); }, State::NoFill},
        {"load error", [](engine::AdService& s) { s.FailNextLoad("Network error"); }, State::FailedToLoad},
        {"show error", [](engine::AdService& s) { s.FailNextShow("Activity gone"); }, State::Shown},
        {"silent load", [](engine::AdService& s) { s.HoldLoads(true); }, State::FailedToLoad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results_.clear();
        // One manager serves all the cases, so its state, its ad and the held loads are put back
        // first; an ad left loaded could let the show skip the load that a case makes fail.
        ads_->State = State::Initialized;
        ads_->rewardedAd.reset();
        Service().HoldLoads(false);
        c.fault(Service());
        Show();
        Finish();
        EXPECT_EQ(results_[0], c.want);
    }
}

TEST_F(AdTest, ASilentLoadIsGivenUpAfterTenSecondsOfRealTime) {
    Service().HoldLoads(true);
    Show();
    // 95 frames are 9.5 s, still inside the limit; the 10 more that Finish may play reach 10.5 s.
    Frames(95);
    EXPECT_TRUE(results_.empty());
    Finish(10);
    EXPECT_EQ(results_[0], State::FailedToLoad);
}

TEST_F(AdTest, TheEventsOfAReplacedAdAreIgnored) {
    Show();
    Frames(3);
    // Keeping this pointer holds the replaced ad alive, so its events can still be fired once the
    // manager has moved on.
    auto first = ads_->rewardedAd;
    Finish();
    ASSERT_NE(ads_->rewardedAd, first);
    EXPECT_EQ(ads_->State, State::Loaded);
    // A close that the first ad sends late does not spoil the next video.
    first->onClosed.Invoke();
    first->onFailedToLoad.Invoke("late");
    EXPECT_EQ(ads_->State, State::Loaded);
}

TEST_F(AdTest, AShowStoppedOnTheWayStillReportsAndGivesTheClockAndTouchesBack) {
    Show();
    Frames(3);
    ASSERT_TRUE(engine::UIRoot::TouchMask().has_value());
    // The routine was started on this object, so its end cuts the show off midway; the report and
    // the release must not depend on the video finishing.
    engine::Object::Destroy(&ads_->GetObject());  // the scene that held the show goes
    Frames(2);
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_NE(results_[0], State::Rewarded);
    EXPECT_FALSE(TimeManager::instance->HasTimeFlag(TimeFlag::Advertising));
    EXPECT_FALSE(engine::UIRoot::TouchMask().has_value());
}

TEST_F(AdTest, TheAdRemovalGoodIsRewardedAtOnceWithoutAVideo) {
    AdManager::ownsRemoveAd = [] { return true; };
    Show();
    // No frame has run since Show, so the result was reported within the call that started the
    // routine.
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_[0], State::Rewarded);
    EXPECT_EQ(Service().Showing(), nullptr);
    EXPECT_FALSE(TimeManager::instance->HasTimeFlag(TimeFlag::Advertising));
}

}  // namespace

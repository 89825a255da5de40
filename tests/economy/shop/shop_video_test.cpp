// A video offer pays only for a video watched to the end, and pays even when whoever asked has gone meanwhile.

#include <memory>

#include "economy/economy_fixture.h"
#include "economy/shop/shop.h"
#include "foundation/clock/time_manager.h"
#include "online/ads/ad_manager.h"
#include "online/platform_services.h"
#include "platform/services/ad_service.h"
#include "platform/ui/ui_root.h"

namespace {

using economy_test::Row;

// Id of the offer paid by a video; the filler offers start at 100.
constexpr int kVideoOffer = 1;

// SetUp only prepares the tables and purses. Each test calls StartAds itself, because a load fault
// has to be armed before the ad manager exists. After that nothing happens on its own: a video
// loads, plays and reports only while the test runs frames.
struct VideoShopping : economy_test::EconomyTest {
    AdManager* ads = nullptr;

    // The rebuy cool-down in column 25 is 0 for the video offer, so a purchase can follow another
    // without clearing cooltime.
    void SetUp() override {
        EconomyTest::SetUp();
        // One rebuyable offer of 100 rubies paid by a video (way of payment 4).
        std::vector<std::vector<std::string>> rows = {Row(37, {{0, "1"},
                                                               {1, "3"},
                                                               {4, ""},
                                                               {6, ""},
                                                               {12, "1"},
                                                               {19, "4"},
                                                               {20, ""},
                                                               {21, "1"},
                                                               {24, "1"},
                                                               {25, "0"},
                                                               {27, ""},
                                                               {29, ""},
                                                               {31, "unit-shop"},
                                                               {32, ""},
                                                               {33, ""},
                                                               {34, ""}})};
        for (int id = 100; rows.size() < 158; ++id)
            rows.push_back(Row(37, {{0, std::to_string(id)},
                                    {1, "3"},
                                    {4, ""},
                                    {6, ""},
                                    {19, "5"},
                                    {20, ""},
                                    {21, "1"},
                                    {24, "1"},
                                    {27, ""},
                                    {29, ""},
                                    {31, ""},
                                    {32, ""},
                                    {33, ""},
                                    {34, ""}}));
        WriteTable("Shop", rows);
        // The granted goods are 100 rubies, so the ruby balance tells how many videos were paid
        // for.
        std::vector<std::vector<std::string>> goods = {{"1", "4", "", "0", "2", "0", "100", ""}};
        for (int id = 100; goods.size() < 401; ++id)
            goods.push_back({std::to_string(id), "0", "", "0", "0", "0", "0", ""});
        WriteTable("Goods", goods);
        for (MoneyType t : {MoneyType::Gold, MoneyType::Ruby})
            DataManager::inven.money.emplace(t, Money(t));
        DataManager::shop.LoadData();
    }
    /// The ad service and its manager; a load fault spoils the video loaded ahead.
    void StartAds(const char* loadFault = nullptr) {
        // The services are global and start out without an ad service here, so this is set up
        // first and attached to the world whose frames drive it.
        auto& services = online::PlatformServices::Get();
        services.ads = std::make_unique<engine::AdService>();
        services.ads->Attach(world);
        // Has to come before the AdManager is made, since the fault is meant for the first video
        // the manager loads ahead.
        if (loadFault) services.ads->FailNextLoad(loadFault);
        services.attribution = std::make_unique<engine::EventRecorder>("");
        engine::Object::Create("TimeManager")->AddComponent<TimeManager>();
        ads = engine::Object::Create("AdManager")->AddComponent<AdManager>();
        // Gives the new components two frames to start and to ask for their first video before a
        // purchase needs it.
        Frames(2);
    }
    // The services and the touch mask are global and would outlast this fixture. They are cleared
    // here so that the next test does not meet an old ad service or a mask left by a video.
    void TearDown() override {
        online::PlatformServices::Reset();
        engine::UIRoot::SetTouchMask(std::nullopt);
        EconomyTest::TearDown();
    }
    // Moves the clock and the world by the same step, the clock first, so code run in a frame sees
    // the time of that frame. At the default step, 80 frames make 8 seconds.
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(seconds);
            world.Frame(seconds);
        }
    }
    int64_t Rubies() { return DataManager::inven.GetMoney(MoneyType::Ruby).Get().ToInt64Saturated(); }
};

TEST_F(VideoShopping, AWatchedVideoPaysAndAClosedOneDoesNot) {
    StartAds();
    // Collects the reports in a list rather than one variable, so a second report for the same
    // purchase would show.
    std::vector<PurchaseResult> results;
    auto buy = [&] {
        DataManager::shop.FindShopData(kVideoOffer)->Purchase([&](PurchaseResult r) { results.push_back(r); });
    };
    buy();
    EXPECT_TRUE(results.empty());  // the video plays first
    // Three frames, 0.3 seconds, bring the video up but do not let it finish, so CloseCard cuts it
    // short.
    Frames(3);
    online::PlatformServices::Get().ads->CloseCard();
    Frames(5);
    ASSERT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::Fail});
    EXPECT_EQ(Rubies(), 0);

    // Watched to the end, the offer is granted, with no one left listening for the result.
    DataManager::shop.FindShopData(kVideoOffer)->Purchase(nullptr);
    // Eight seconds are enough for the next video to play to its end and for the grant that
    // follows.
    Frames(80);
    EXPECT_EQ(Rubies(), 100);
    // The count is 1 after two attempts: a video closed early does not use up a purchase.
    EXPECT_EQ(DataManager::shop.FindShopData(kVideoOffer)->purchase_num, 1);
    // The flag must be down again once the video is over, even though nobody took the result.
    EXPECT_FALSE(TimeManager::instance->HasTimeFlag(TimeFlag::Advertising));
}

TEST_F(VideoShopping, NoVideoToShowIsReportedAsNoFill) {
    StartAds("No fill");
    online::PlatformServices::Get().ads->FailNextLoad("No fill");  // and the one the purchase asks for
    // Starts as None, so a callback that never comes fails the check below instead of passing for
    // a result.
    PurchaseResult result = PurchaseResult::None;
    DataManager::shop.FindShopData(kVideoOffer)->Purchase([&](PurchaseResult r) { result = r; });
    Frames(20);
    // A missing video has its own result, apart from the Fail of a video closed early, and grants
    // nothing.
    EXPECT_EQ(result, PurchaseResult::AdNoFill);
    EXPECT_EQ(Rubies(), 0);
}

}  // namespace

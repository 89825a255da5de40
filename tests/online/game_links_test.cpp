// Where the online services meet the achievements: a platform achievement the games service confirms.

#include "online/game_links.h"

#include "economy/achieve/achieve.h"
#include "economy/economy_fixture.h"
#include "online/social/social_manager.h"

namespace {

struct PlatformAchievementPay : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        DataManager::inven.money.emplace(MoneyType::Ruby, Money(MoneyType::Ruby));
        // Joined after the economy is set up and left before it is torn down, so the link to the
        // achievements is in place only while their data is.
        online::JoinGame();
    }
    void TearDown() override {
        online::LeaveGame();
        EconomyTest::TearDown();
    }
    void Row(int id, const std::string& platformId, int rubies) {
        AchieveData& row = DataManager::achieve.achieveList.list.emplace_back();
        row.id = id;
        row.type = AchieveType::PlatformAchievement;
        row.isActive = true;
        row.platformAchieveID = platformId;
        row.recodeValue = 10;
        row.currentValue = 10;
        row.rewardType = MoneyType::Ruby;
        row.rewardValue = rubies;
    }
    int64_t Rubies() { return DataManager::inven.GetMoney(MoneyType::Ruby).Get().ToInt64Saturated(); }
};

TEST_F(PlatformAchievementPay, EveryRowOfTheIdPaysOnceThoughTheServiceConfirmsAgainLater) {
    Row(1, "forge_100", 5);
    Row(2, "forge_100", 3);
    Row(3, "stage_50", 100);
    // The rows were appended straight to the list, so the index has to be rebuilt before they are
    // looked up.
    DataManager::achieve.Reindex();
    SocialManager::onAchievementConfirmed("forge_100");
    // Rows 1 and 2 share the id and pay 5 + 3 = 8; row 3, worth 100, has another id and stays
    // unpaid. Paying again on the second confirmation would give 16.
    EXPECT_EQ(Rubies(), 8);
    // The next start forgets what was confirmed before; the rows remember that they have paid.
    SocialManager::onAchievementConfirmed("forge_100");
    EXPECT_EQ(Rubies(), 8);
    EXPECT_TRUE(DataManager::achieve.Find(1)->isDone);
    EXPECT_FALSE(DataManager::achieve.Find(3)->isDone);
}

}  // namespace

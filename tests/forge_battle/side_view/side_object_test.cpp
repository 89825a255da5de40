#include "forge_battle/side_view/side_object.h"

#include <gtest/gtest.h>

#include "forge_battle/effects/battle_fixture.h"
#include "forge_battle/effects/coin_ledger.h"
#include "economy/rewards/access_reward.h"

namespace {

struct CoinTest : battle_test::BattleTest {
    /// The coins in flight under the coin layer.
    std::vector<SideObject*> Flying() {
        std::vector<SideObject*> out;
        for (engine::Object* o : ui->otherField->Children())
            if (auto* c = o->GetComponent<SideObject>(); c && c->isFly) out.push_back(c);
        return out;
    }
};

TEST_F(CoinTest, AShowerSplitsItsAmountOverAtMostTenCoins) {
    struct Case {
        int64_t amount;
        std::vector<int64_t> shares;
    };
    const Case cases[] = {
        {0, {}},
        {7, {1, 1, 1, 1, 1, 1, 1}},
        {25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
        {100, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        ui->FlyMoney(MoneyType::Gold, c.amount, {0, -0.5f, 0});
        std::vector<int64_t> shares;
        for (SideObject* coin : Flying())
            shares.push_back(coin->rewardNum);
        EXPECT_EQ(shares, c.shares) << c.amount;
        Frames(200);
    }
    EXPECT_EQ(Gold().Get(), engine::BigInt(132));
    EXPECT_EQ(Gold().Shown(), engine::BigInt(132));
}

TEST_F(CoinTest, TheAmountIsStoredAtOnceAndTheBarCountsCoinsAsTheyLand) {
    ui->FlyMoney(MoneyType::Gold, 100, {0, -0.5f, 0});
    // Stored and saved from the first frame: a quit now loses nothing.
    EXPECT_EQ(Gold().Get(), engine::BigInt(100));
    EXPECT_EQ(DataManager::LOADDATA("Gold", "0"), "100");
    EXPECT_EQ(Gold().Shown(), engine::BigInt(0));

    Frames(60);  // one second: the quick coins are in, the slow ones still fly
    EXPECT_GT(Gold().Shown(), engine::BigInt(0));
    EXPECT_LT(Gold().Shown(), engine::BigInt(100));

    Frames(120);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(Gold().Shown(), engine::BigInt(100));
    EXPECT_EQ(Gold().Get(), engine::BigInt(100));
    EXPECT_EQ(PoolOf(PoolManager::Kind::Side_Gold).FreeCount(), PoolOf(PoolManager::Kind::Side_Gold).TotalCount());
}

TEST_F(CoinTest, ACoinLandsExactlyOnceHoweverItsFlightEnds) {
    // The bar never shows more than is stored, so a coin landing twice is seen only in the books.
    const engine::BigInt landedBefore = coin_ledger::LandedOnBar(MoneyType::Gold);
    const engine::BigInt paidBefore = coin_ledger::PaidOut(MoneyType::Gold);
    ui->FlyMoney(MoneyType::Gold, 50, {0, -0.5f, 0});
    Frames(2);
    // Hiding the layer ends every flight at once: the bar counts all of it, and nothing counts twice later.
    ui->otherField->SetActive(false);
    EXPECT_EQ(Gold().Shown(), engine::BigInt(50));
    Frames(2);
    ui->otherField->SetActive(true);
    Frames(200);
    EXPECT_EQ(Gold().Shown(), engine::BigInt(50));
    EXPECT_EQ(Gold().Get(), engine::BigInt(50));
    EXPECT_EQ(coin_ledger::PaidOut(MoneyType::Gold) - paidBefore, engine::BigInt(50));
    EXPECT_EQ(coin_ledger::LandedOnBar(MoneyType::Gold) - landedBefore, engine::BigInt(50));
    EXPECT_EQ(PoolOf(PoolManager::Kind::Side_Gold).FreeCount(), PoolOf(PoolManager::Kind::Side_Gold).TotalCount());
}

TEST_F(CoinTest, TheTimeAwayRewardIsStoredAndMarkedTakenWhileItsCoinsStillFly) {
    AccessReward& away = DataManager::access_reward;
    away.access_reward_received = false;
    away.reward_type = MoneyType::Gold;
    away.reward_value = 300;
    EXPECT_EQ(away.OnGiveReward(1, {0, -0.5f, 0}), 300);
    // A quit now finds both the gold and the mark in the store, so the reward is neither lost nor paid twice.
    EXPECT_FALSE(Flying().empty());
    EXPECT_EQ(DataManager::LOADDATA("Gold", "0"), "300");
    EXPECT_NE(DataManager::LOADDATA(DataManager::LAST_ACCESS_TIME_KEY, ""), "");
    EXPECT_EQ(Gold().Shown(), engine::BigInt(0));
    EXPECT_EQ(away.OnGiveReward(1, {0, -0.5f, 0}), 0);
    Frames(200);
    EXPECT_EQ(Gold().Shown(), engine::BigInt(300));
    EXPECT_EQ(Gold().Get(), engine::BigInt(300));
}

TEST_F(CoinTest, SpendingCoinsStillInFlightNeverShowsLessThanNothing) {
    ui->FlyMoney(MoneyType::Gold, 100, {0, -0.5f, 0});
    ASSERT_TRUE(Gold().AddValue(-80, true));
    EXPECT_EQ(Gold().Shown(), engine::BigInt(0));
    Frames(200);
    EXPECT_EQ(Gold().Shown(), engine::BigInt(20));
}

TEST_F(CoinTest, ACoinOfNoCurrencyStaysWhereItIs) {
    engine::Object* o = PoolOf(PoolManager::Kind::Side_Gold).Get(ui->otherField.TryGet());
    o->localPosition = {10, 20, 0};
    auto* coin = o->GetComponent<SideObject>();
    coin->Init(MoneyType::None, 5);
    Frames(200);
    EXPECT_TRUE(coin->isFly);
    EXPECT_EQ(o->localPosition, glm::vec3(10, 20, 0));
}

TEST(CoinFlight, TheCurveStartsAtTheStartAndEndsOnTheIcon) {
    glm::vec3 start{0, 0, 0}, control{0.1f, 0.05f, 0}, target{0.3f, 1, 0};
    EXPECT_EQ(CoinFlightPoint(start, control, target, 0), start);
    EXPECT_EQ(CoinFlightPoint(start, control, target, SideObject::kFlightLength), target);
    // Eased in: at half the length it has covered far less than half the way.
    EXPECT_LT(CoinFlightPoint(start, control, target, SideObject::kFlightLength / 2).y, 0.25f);
}

}  // namespace

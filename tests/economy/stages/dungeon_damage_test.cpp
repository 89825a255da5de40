// The damage dungeon's record: the rubies of the ranks a run passes beyond today's best, once a day, and what it
// stores.

#include <nlohmann/json.hpp>

#include "economy/economy_fixture.h"
#include "economy/rewards/reward.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "platform/core/date_time.h"

namespace {

constexpr int kGroup = 40;

struct DamageRecord : economy_test::EconomyTest {
    DungeonData yard;

    void SetUp() override {
        EconomyTest::SetUp();
        DataManager::inven.money.emplace(MoneyType::Ruby, Money(MoneyType::Ruby));
        // Three ranks at 1,000 (5 rubies), 5,000 (10) and 20,000 (20), one stage row each.
        const std::pair<int, int> ranks[] = {{1000, 5}, {5000, 10}, {20000, 20}};
        for (int i = 0; i < 3; ++i) {
            StageData row;
            row.id = 500 + i;
            row.type_area = StageArea::Dungeon;
            row.group = kGroup;
            row.reward_id = 900 + i;
            DataManager::stage.dungeonStages.push_back(row);
            RewardData rank;
            rank.id = row.reward_id;
            rank.require_damage = engine::BigInt(ranks[i].first);
            rank.damage_ruby = ranks[i].second;
            DataManager::reward.dataList.push_back(rank);
        }
        yard.type = DungeonType::Damage;
        yard.stage_group_id = kGroup;
    }
    DungeonDamage& record() { return DataManager::dungeon.damage; }
    int64_t Rubies() { return DataManager::inven.GetMoney(MoneyType::Ruby).Get().ToInt64Saturated(); }
    /// A run of `damage` ended as the game ends it: paid, then recorded. Returns the rubies it paid.
    int64_t Run(int64_t damage) {
        record().CheckTime();
        const int64_t before = Rubies();
        record().AddDamage(damage);
        record().CheckReward(yard);
        record().InitDamage(true);
        return Rubies() - before;
    }
};

TEST_F(DamageRecord, EachRankPaysOnceADay) {
    EXPECT_EQ(Run(6000), 15);
    EXPECT_EQ(Run(25000), 20) << "only the rank passed beyond today's best";
    EXPECT_EQ(Run(10000), 0);
    EXPECT_EQ(record().best_daily, 25000);
    clock.Advance(24 * 3600);
    EXPECT_EQ(Run(6000), 15) << "a new day pays again";
    EXPECT_EQ(record().best, 25000);
    EXPECT_EQ(record().best_daily, 6000);
    EXPECT_EQ(record().current, 0);
}

TEST_F(DamageRecord, ARunWithoutDamageChangesNothing) {
    EXPECT_EQ(Run(0), 0);
    EXPECT_EQ(record().best_daily, 0);
    EXPECT_EQ(record().reward_date, "");
    EXPECT_EQ(DataManager::LOADDATA(DataManager::DUNGEON_DAMAGE_KEY, "none", false), "none");
}

TEST_F(DamageRecord, TheBestsAreStoredWithTheirDay) {
    Run(1500);
    const auto stored = nlohmann::json::parse(DataManager::LOADDATA(DataManager::DUNGEON_DAMAGE_KEY, "{}", false));
    EXPECT_EQ(stored["best"], 1500);
    EXPECT_EQ(stored["best_daily"], 1500);
    EXPECT_EQ(stored["reward_date"], engine::DateTime::Now(clock).ToDateString());
    // A second run below the all-time best but on a new day keeps the all-time best and stores the day's.
    clock.Advance(24 * 3600);
    Run(1200);
    const auto next = nlohmann::json::parse(DataManager::LOADDATA(DataManager::DUNGEON_DAMAGE_KEY, "{}", false));
    EXPECT_EQ(next["best"], 1500);
    EXPECT_EQ(next["best_daily"], 1200);
}

}  // namespace

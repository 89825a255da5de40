/*
 * Checks the number rules of creatures and pickups: damage with its bonus, critical and spread,
 * weighted random picks, reading a monster row, and the payout of drops by stage. The damage and
 * row tests work on plain objects; the others need the fixture to write their tables.
 */
#include "economy/creatures/drop_data.h"
#include "economy/creatures/object_data.h"
#include "economy/creatures/t_random_object.h"
#include "economy/economy_fixture.h"

namespace {

TEST(CreatureDamage, HitsAddTheirBonusAndSpread) {
    ObjectData o;
    o.atk = 100;
    o.atk_damage = 10;
    o.criticalDmg = 150;
    // 100 plus 10 percent is 110, and a critical hit takes 150 percent of that, 165.
    EXPECT_EQ(o.DamageWithSpread(false, 0), 110);
    EXPECT_EQ(o.DamageWithSpread(true, 0), 165);
    EXPECT_EQ(o.DamageWithSpread(false, 50), 165);
    EXPECT_EQ(o.DamageWithSpread(false, 10), 120);      // 0.1 × 110 falls just short of 11 in single precision
    // 9.99 percent of 110 is about 10.99, which is cut to 10 before it is subtracted.
    EXPECT_EQ(o.DamageWithSpread(false, -9.99f), 100);  // the spread is truncated
    // With no error range the random spread is zero, so the result is exact.
    Global::T_Damage_Error_Range = 0;
    EXPECT_EQ(o.GetAttackDamage(false), 110);
    o.atk = std::numeric_limits<int64_t>::max();
    // A result too large for the type stays at the maximum and does not wrap.
    EXPECT_EQ(o.DamageWithSpread(true, 0), std::numeric_limits<int64_t>::max());
}

struct RandomObjects : economy_test::EconomyTest {};

TEST_F(RandomObjects, ARollWalksTheSharesAndFallsBackToTheFirst) {
    std::vector<std::vector<std::string>> rows;
    // The shares add up to 100, so rolls 0 to 49 give the first row, 50 to 79 the second and 80 to
    // 99 the third. The other rows have no share.
    int shares[] = {50, 30, 20};
    for (int i = 0; i < 24; ++i)
        rows.push_back(
            {std::to_string(i + 1), "1", "0", "10", "0", std::to_string(i < 3 ? shares[i] : 0), "img", "snd"});
    WriteTable("User_Hammering_Random_Object", rows);
    TRandomObject t;
    t.LoadData();
    struct Case {
        int roll, id;
    } cases[] = {{0, 1}, {49, 1}, {50, 2}, {79, 2}, {80, 3}, {99, 3}};
    for (auto c : cases)
        EXPECT_EQ(t.Pick(c.roll).id, c.id) << c.roll;
    // The shares now cover only 0 to 59, so 60 and 99 run past the end and give the first row.
    t.randomObjects[2].appear_percentage = 0;
    t.randomObjects[1].appear_percentage = 10;
    EXPECT_EQ(t.Pick(60).id, 1);
    EXPECT_EQ(t.Pick(99).id, 1);
}

TEST(MonsterRow, UnreadableCellsReadAsZero) {
    CsvRow row(37, "");
    row[0] = "200000";
    row[2] = "2";
    row[6] = "15";
    row[7] = "lots";
    row[17] = "1";
    row[23] = "enemy";
    ObjectData o;
    // Set beforehand to show that loading overwrites a value left from earlier use.
    o.atk_damage = 5;
    o.LoadData(row);
    EXPECT_EQ(o.id, 200000);
    EXPECT_EQ(o.type, 2);
    EXPECT_EQ(o.hp, 15);
    EXPECT_EQ(o.atk, 0);
    EXPECT_TRUE(o.isFirstAttack);
    EXPECT_EQ(o.imageName, "enemy");
    EXPECT_EQ(o.atk_damage, 0);
}

}  // namespace

namespace {

struct Pickups : economy_test::EconomyTest {};

TEST_F(Pickups, GoldGrowsWithTheStageRoundedHalfToEven) {
    // Gold has a base of 1 and grows by 50 percent of the stage number; ruby has a base of 4 and
    // no growth.
    WriteTable("Object", {{"0", "gold", "1", "g", "45", "1", "50", "0"},
                          {"1", "ruby", "2", "r", "3", "4", "0", "0"},
                          {"2", "crystal", "3", "c", "15", "3", "0", "0"},
                          {"3", "potion", "0", "p", "20", "1", "0", "0"},
                          {"4", "exp", "8", "e", "17", "1", "0", "0"}});
    for (MoneyType t : {MoneyType::Gold, MoneyType::Ruby})
        DataManager::inven.money.emplace(t, Money(t));
    DropData gold(DropKind::GOLD);
    gold.Load();
    EXPECT_EQ(gold.Get(3), 2);  // 0.5 × 3 + 1 = 2.5 rounds to the even 2
    EXPECT_EQ(gold.Get(5), 4);  // 3.5 rounds to 4
    // Get also pays the money in: 2 and 4 make 6.
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), 6);
    DropData ruby(DropKind::RUBY);
    EXPECT_EQ(ruby.Load().Get(9), 4);
    // A potion pays no money, so its amount is 0.
    EXPECT_EQ(DropData(DropKind::POTION).Load().Get(1), 0);
}

}  // namespace

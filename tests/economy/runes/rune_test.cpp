/*
 * Builds rune and ability tables, then checks how runes are made, stored, enchanted and applied to
 * a creature's stats. Rune 1 draws its abilities from a group that holds no more than it needs, so
 * the set drawn is known although its order is random. New runes go into the inventory's list and
 * to storage, while the enchant test works on a rune of its own and shares only the gold purse.
 */
#include "economy/runes/rune.h"

#include <algorithm>

#include "economy/creatures/object_data.h"
#include "economy/economy_fixture.h"

namespace {

struct Runes : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        // Rune 1: triangle, two enchants at 10 and 20 gold, group 7 of exactly three abilities.
        std::vector<std::vector<std::string>> kinds;
        // Only rune 1 points to ability group 7; the other 41 name group 99, which has no
        // abilities here.
        for (int i = 0; i < 42; ++i) {
            std::vector<std::string> row = {std::to_string(i + 1), "9", "15", "1", "", "0", "0", "0", "2", "", "0",
                                            i == 0 ? "7" : "99",   "1"};
            for (int e = 0; e < 10; ++e)
                row.push_back(e == 0 ? "10" : e == 1 ? "20" : "0");
            for (const char* c : {"1", "5", "icon"})
                row.push_back(c);
            kinds.push_back(row);
        }
        WriteTable("Item_Rune", kinds);
        auto ability = [](int id, int type, int group, int valueType, const char* gain) {
            std::vector<std::string> row = {
                std::to_string(id), std::to_string(type), std::to_string(group), "", "0", std::to_string(valueType)};
            for (int e = 0; e < 10; ++e)
                row.push_back(gain);
            return row;
        };
        // Abilities 71 and 72 raise the same stat, one by percent and one flat. Ability 73 loses 5
        // per enchant, to test the floor at zero.
        std::vector<std::vector<std::string>> abilities = {ability(71, 2, 7, 2, "10"), ability(72, 2, 7, 1, "10"),
                                                           ability(73, 5, 7, 1, "-5")};
        for (int id = 100; abilities.size() < 96; ++id)
            abilities.push_back(ability(id, 1, 50, 1, "1"));
        WriteTable("Rune_Ability", abilities);
        DataManager::rune.LoadData();
        DataManager::inven.money.emplace(MoneyType::Gold, Money(MoneyType::Gold));
        DataManager::inven.GetMoney(MoneyType::Gold).Set(25);
    }
};

TEST_F(Runes, NewRunesTakeTheNextKeyAndAllThreeAbilitiesOfASmallGroup) {
    Global::SeedRandom(11);
    RuneData& first = DataManager::rune.New(1);
    EXPECT_EQ(first.pk, 1);
    // The stored key is the next one to hand out, already moved on past the rune just made.
    EXPECT_EQ(DataManager::LOADDATA("RunePK", ""), "2");
    // Sorted on a copy, as the draw order is random and must stay as it is in the rune.
    auto ids = first.abilityID;
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::array<int32_t, 3>{71, 72, 73}));
    EXPECT_TRUE(first.isNewRune);
    EXPECT_EQ(DataManager::rune.New(1).pk, 2);
    EXPECT_EQ(DataManager::inven.runeList.list.size(), 2u);

    // A second list filled from storage alone shows that New has saved both runes, with their
    // abilities in the drawn order.
    RuneList again;
    again.Load();
    ASSERT_EQ(again.list.size(), 2u);
    EXPECT_EQ(again.list[0].abilityID, DataManager::inven.runeList.list[0].abilityID);
}

TEST_F(Runes, EnchantsPayGrowNeverBelowZeroAndStopAtTheTop) {
    DataManager::inven.GetMoney(MoneyType::Gold).Set(30);
    RuneData rune;
    rune.Init(1, 1);
    // Finds where an ability landed in the random order; abilityValue and gains use the same
    // index.
    auto slot = [&](int32_t abilityId) {
        return int(std::find(rune.abilityID.begin(), rune.abilityID.end(), abilityId) - rune.abilityID.begin());
    };
    // From 3, a loss of 5 would give -2. The value stops at 0, while gains still reports the full
    // -5.
    rune.abilityValue[slot(73)] = 3;
    std::array<float, 3> gains{};
    ASSERT_TRUE(rune.Reinforce(gains));
    EXPECT_FLOAT_EQ(gains[slot(73)], -5);
    EXPECT_FLOAT_EQ(rune.abilityValue[slot(73)], 0);
    // The second enchant costs 20 after the first one's 10, which uses up the 30 gold exactly.
    ASSERT_TRUE(rune.Reinforce(gains));
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), 0);
    DataManager::inven.GetMoney(MoneyType::Gold).Set(100);
    EXPECT_FALSE(rune.Reinforce(gains));  // at its top: refused without charging
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), 100);

    ObjectData stats;
    stats.hp = stats.hp_real = 1000;
    rune.ApplySkill(stats);
    EXPECT_EQ(stats.hp, 1000 + 20 * 10 + 20);  // 20 % of the base, then 20 flat
    EXPECT_FLOAT_EQ(stats.criticalPer, 0);
}

}  // namespace

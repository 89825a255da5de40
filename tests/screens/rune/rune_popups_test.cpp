/*
 * Tests the enchant and sell popups on runes built from small tables, and the helpers that format
 * ability values and rate a rune. The fixture writes the tables as text rows, loads them, puts 30
 * gold in the wallet and only then starts the screens. A test makes a rune, opens a popup on it
 * with a callback, clicks, and compares labels, wallet, rune list and storage. The helper tests
 * need no fixture, since they work on values filled in by hand.
 */
#include <algorithm>

#include "economy/inventory/inven.h"
#include "economy/runes/rune.h"
#include "foundation/text/ui_text_key.h"
#include "screens/rune/popup_enchant_rune.h"
#include "screens/rune/popup_sell_rune.h"
#include "screens/rune/rune_text.h"
#include "screens/screen_fixture.h"

namespace {

// Text ids used both in the tables and in the strings given to StartScreens; the two must agree
// for the labels to show the expected words.
constexpr int kName = 700, kAttack = 701, kCrit = 702;

struct RunePopups : screen_test::ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        // Rune 1: two enchants at 10 and 20 gold, sold for 5 gold; its group 7 has exactly three abilities.
        std::vector<std::vector<std::string>> kinds;
        // The tests make only kind 1. The other 41 rows name group 8 or 99, so group 7 belongs to
        // kind 1 alone.
        for (int i = 0; i < 42; ++i) {
            std::vector<std::string> row = {std::to_string(i + 1),
                                            "9",
                                            "15",
                                            "1",
                                            "",
                                            std::to_string(kName),
                                            "0",
                                            "0",
                                            "2",
                                            "",
                                            "0",
                                            i == 0   ? "7"
                                            : i == 1 ? "8"
                                                     : "99",
                                            "1"};
            // Ten price columns, of which two are used: kind 1 ends at two enchants, so the rest
            // stay 0.
            for (int e = 0; e < 10; ++e)
                row.push_back(e == 0 ? "10" : e == 1 ? "20" : "0");
            for (const char* c : {"1", "5", "rune_triangle_flame_1"})
                row.push_back(c);
            kinds.push_back(row);
        }
        WriteTable("Item_Rune", kinds);
        auto ability = [](int id, int type, int valueType, int nameId, const char* first, const char* gain,
                          const char* group = "7") {
            // A row ends in ten value columns, the first taken from one argument and the other
            // nine from the next.
            std::vector<std::string> row = {std::to_string(id),     std::to_string(type),     group, "",
                                            std::to_string(nameId), std::to_string(valueType)};
            row.push_back(first);
            for (int e = 1; e < 10; ++e)
                row.push_back(gain);
            return row;
        };
        // Ability 71 is a percentage, the other two are fixed amounts. The values of 73 are
        // negative, so an enchant lowers it.
        std::vector<std::vector<std::string>> abilities = {ability(71, 1, 2, kAttack, "2.5", "2.5"),
                                                           ability(72, 2, 1, kAttack, "3", "3"),
                                                           ability(73, 5, 1, kCrit, "-5", "-5")};
        // Filler up to 96 rows. No kind names group 50, so these abilities cannot turn up on a
        // rune of kind 1.
        for (int id = 100; abilities.size() < 96; ++id)
            abilities.push_back(ability(id, 1, 1, kAttack, "1", "1", "50"));
        WriteTable("Rune_Ability", abilities);
        WriteItems({});
        LoadItemTables();
        DataManager::rune.LoadData();
        // Exactly the price of both enchants, 10 + 20, so the wallet is empty when the rune
        // reaches its top.
        DataManager::inven.GetMoney(MoneyType::Gold).Set(engine::BigInt(30));
        StartScreens({{kName, "Flame Rune"},
                      {kAttack, "Attack +{0}"},
                      {kCrit, "Critical +{0}"},
                      {Text_UI_Equip, "Equipped"},
                      {Text_UI_Acquired, "Owned"}});
    }
    RuneData& Make() { return DataManager::rune.New(1); }
    // The tests look up an ability's position instead of assuming an order. An id the rune lacks
    // gives one past the last slot, which must not be used as an index.
    static int Slot(const RuneData& rune, int32_t abilityId) {
        return int(std::find(rune.abilityID.begin(), rune.abilityID.end(), abilityId) - rune.abilityID.begin());
    }
    // Tests keep the key and look the rune up again when they need it; null means it has left the
    // list.
    RuneData* Find(int32_t pk) { return DataManager::inven.runeList.Find(pk); }
};

TEST_F(RunePopups, AnEnchantPaysShowsWhatEachAbilityGainedAndStopsAtTheTop) {
    const int32_t pk = Make().pk;
    // Starting at 3, a loss of 5 would lead to -2. The value has to stop at 0 while the label
    // still names the full loss.
    Find(pk)->abilityValue[size_t(Slot(*Find(pk), 73))] = 3;
    int told = 0;
    // Counts only calls that hand over this very rune, so the totals of 1 and 2 below also check
    // the argument.
    auto* popup = ui->ShowEnchantRunePopup(*Find(pk), [&](const RuneData& r) { told += r.pk == pk; });
    ASSERT_TRUE(popup);
    const size_t pct = size_t(Slot(*Find(pk), 71)), crit = size_t(Slot(*Find(pk), 73));
    // The range spans the lowest and highest possible gain. With 2.5 in all columns both ends are
    // equal, which makes the result of the roll known in advance.
    EXPECT_EQ(popup->labelEnchant[pct]->GetText(), "+2.50% ~ +2.50%");
    EXPECT_EQ(popup->labelCost->GetText(), "10");
    EXPECT_EQ(popup->labelName->GetText(), "Flame Rune +0");

    popup->OnClickEnchant();
    EXPECT_EQ(Held(MoneyType::Gold), 20);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(popup->labelName->GetText(), "Flame Rune +1");
    EXPECT_EQ(popup->labelAbility[pct]->GetText(), "Attack +2.50 [40FF40](+2.50)");
    EXPECT_EQ(popup->labelAbility[crit]->GetText(), "Critical +0 [FF2020](-5)") << "a loss stops at 0";
    EXPECT_EQ(popup->labelCost->GetText(), "20");
    // The enchant must be stored at once, not only when the popup closes.
    EXPECT_NE(DataManager::LOADDATA("RuneData", "").find(R"("reinforceCount":1)"), std::string::npos);

    popup->OnClickEnchant();
    EXPECT_EQ(Held(MoneyType::Gold), 0);
    // At the top the enchant button gives way to the close button.
    EXPECT_FALSE(popup->buttonEnchant->ActiveSelf());
    EXPECT_TRUE(popup->buttonClose->ActiveSelf());
    // Refilled so that the price cannot be the reason for the refusal.
    DataManager::inven.GetMoney(MoneyType::Gold).Set(engine::BigInt(100));
    popup->OnClickEnchant();
    Frames(1);
    EXPECT_EQ(Held(MoneyType::Gold), 100) << "a rune at its top takes no more enchants";
    EXPECT_EQ(Find(pk)->reinforceCount, 2);
    // The refused click is answered with one notice, while the callback count below stays at 2.
    EXPECT_EQ(Count("Panel_Info"), 1);
    EXPECT_EQ(told, 2);
}

TEST_F(RunePopups, AnEnchantThatCannotBePaidChangesNothing) {
    // One short of the first price of 10, the nearest case that must fail.
    DataManager::inven.GetMoney(MoneyType::Gold).Set(engine::BigInt(9));
    const int32_t pk = Make().pk;
    int told = 0;
    auto* popup = ui->ShowEnchantRunePopup(*Find(pk), [&](const RuneData&) { ++told; });
    popup->OnClickEnchant();
    EXPECT_EQ(Find(pk)->reinforceCount, 0);
    // The new rune's values were all 0, so comparing with a zeroed array shows that no ability
    // moved.
    EXPECT_EQ(Find(pk)->abilityValue, (std::array<float, 3>{}));
    EXPECT_EQ(told, 0);
    // Stays unset, so that no gain can be shown for an enchant that did not happen.
    EXPECT_FALSE(popup->lastEnchantedValue);
}

TEST_F(RunePopups, SellingCreditsThePriceRemovesTheRuneAndClosesButNeverSellsAWornRune) {
    const int32_t worn = Make().pk, spare = Make().pk;
    // Puts the first rune on, which is what has to block its sale.
    DataManager::spirit.runeTrianglePK = worn;
    int32_t sold = 0;
    auto* refused = ui->ShowSellRunePopup(*Find(worn), [&](const RuneData& r) { sold = r.pk; });
    refused->OnClickSell();
    Frames(1);
    EXPECT_TRUE(Find(worn));
    EXPECT_EQ(Held(MoneyType::Gold), 30);
    // A refusal leaves the popup open, whereas the sale further down closes it.
    EXPECT_EQ(refused->state, BasePopup::STATE::OPENED);
    refused->Close();

    auto* popup = ui->ShowSellRunePopup(*Find(spare), [&](const RuneData& r) { sold = r.pk; });
    EXPECT_EQ(popup->labelMoney->GetText(), "5");
    popup->OnClickSell();
    // The callback must be given the rune that was sold, although that rune leaves the list.
    EXPECT_EQ(sold, spare);
    EXPECT_FALSE(Find(spare));
    EXPECT_EQ(Held(MoneyType::Gold), 35);
    EXPECT_EQ(popup->state, BasePopup::STATE::CLOSE);
    // A second list loaded from storage, not the live one, so it shows that the removal was saved
    // and the worn rune kept.
    RuneList stored;
    stored.Load();
    ASSERT_EQ(stored.list.size(), 1u);
    EXPECT_EQ(stored.list[0].pk, worn);
}

TEST(RuneText, SignedValuesKeepTwoDecimalsUnlessWhole) {
    // Zero takes a plus sign, and the percent sign follows the number whether or not it has
    // decimals.
    const struct {
        float value;
        AbilityValueType type;
        const char* text;
    } cases[] = {
        {3, AbilityValueType::Fixed, "+3"},
        {-1.25f, AbilityValueType::Fixed, "-1.25"},
        {0.5f, AbilityValueType::Percentage, "+0.50%"},
        {-4, AbilityValueType::Percentage, "-4%"},
        {0, AbilityValueType::Fixed, "+0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rune_text::FormatWithSign(c.value, c.type), c.text) << c.value;
}

}  // namespace

namespace {

TEST(RuneText, QualityIsTheMeanFillRoundedUpToHundredthsOfAPercent) {
    BaseRuneAbility ability;
    // The other columns stay lower, so the top must come from the highest one: ten enchants at
    // 0.64 make 6.4.
    ability.value.fill(0.25f);
    ability.value.back() = 0.64f;  // a top of 6.4, which no float holds exactly
    RuneData rune;
    for (auto& a : rune.abilityData)
        a = ability;
    rune.abilityValue = {0.64f, 0.64f, 0.64f};
    // Rounding up must not lift float noise into a step: three fills of a tenth give 10, not
    // 10.01.
    EXPECT_DOUBLE_EQ(rune_text::Quality(rune), 10) << "a tenth of the top each";
    // The fills are 1, 0 and about 0.000016. Their mean is about 33.3339 percent, which rounds up
    // to 33.34.
    rune.abilityValue = {6.4f, 0, 0.0001f};
    EXPECT_DOUBLE_EQ(rune_text::Quality(rune), 33.34) << "rounded up, never down";
}

}  // namespace

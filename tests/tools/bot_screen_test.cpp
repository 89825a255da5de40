/*
 * Checks how the playtest bot reads a screen that is given as a flat list of widgets. The tests
 * build such lists by hand with W, so no game has to run, and ask Screen and its helper functions
 * about them. Parents and children are told apart by their slash-separated paths alone.
 */
#include <gtest/gtest.h>

#include "playtest/bot/screen.h"

namespace playtest::bot {
namespace {

WidgetInfo W(std::string path, std::string text = "", bool touchable = false) {
    WidgetInfo w;
    w.path = std::move(path);
    w.text = std::move(text);
    w.touchable = touchable;
    return w;
}

// Zero and no amount are different answers: "0" reads as 0, while an empty text, a word or a
// number with two points gives nullopt.
TEST(BotScreen, ReadsAmountsAsAPlayerReadsThem) {
    struct Case {
        const char* text;
        std::optional<double> amount;
    } cases[] = {
        {"1,234", 1234},    {"12.5K", 12500},       {"3.2M", 3.2e6},         {"0", 0},
        {"", std::nullopt}, {"Free", std::nullopt}, {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadAmount(c.text), c.amount) << c.text;
}

// An unknown sprite and a row without an icon both give an empty name.
TEST(BotScreen, NamesThePriceCurrencyByItsIcon) {
    auto icon = [](const char* sprite) {
        WidgetInfo w = W("Row/Reinforce/Price/Icon");
        w.sprite = sprite;
        return w;
    };
    struct Case {
        const char* sprite;
        const char* currency;
    } cases[] = {{"Icon_Achieve_Reward_Gold", "gold"},
                 {"Icon_Achieve_Reward_Jelly", "jelly"},
                 {"Icon_Achieve_Reward_Divine_Water", "divine"},
                 {"none", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Screen({W("Row/Reinforce", "", true), icon(c.sprite)}).PriceCurrency("Row/Reinforce"), c.currency)
            << c.sprite;
    EXPECT_EQ(Screen({W("Row/Reinforce", "", true)}).PriceCurrency("Row/Reinforce"), "");
}

// Going past the target counts as full, as in 12/10. Suffixes do not make it full: 1.5K of 2K is
// still short.
TEST(BotScreen, TellsAFullProgressFromAnUnfinishedOne) {
    EXPECT_TRUE(ProgressFull("Equip gear 1 times (1/1)"));
    EXPECT_TRUE(ProgressFull("Clear stage (12/10)"));
    EXPECT_FALSE(ProgressFull("Equip gear 1 times (0/1)"));
    EXPECT_FALSE(ProgressFull("Reach 1.5K/2K"));
    EXPECT_FALSE(ProgressFull("no progress here"));
}

TEST(BotScreen, MatchesWholeNamesAtThePathsEnd) {
    EXPECT_TRUE(EndsWithPath("A/Cell_3/Icon", "Icon"));
    EXPECT_TRUE(EndsWithPath("A/Cell_3/Icon", "Cell_3/Icon"));
    EXPECT_FALSE(EndsWithPath("A/Cell_3/Icon", "con"));
    // With nothing asked of the end, every path under the part is found: the bag's cells, a tab's pages.
    Screen s({W("Popup/Cells/Cell_1", "", true), W("Popup/Cells/Cell_2", "", true), W("Popup/Cells/Cell_3"),
              W("Popup/Cells/Cell_1/Icon", "", true)});
    // Cell_3 is not touchable and drops out, which leaves two cells and the icon inside Cell_1.
    EXPECT_EQ(s.Touchables("/Cells/Cell_", "").size(), 3u);
    EXPECT_EQ(s.Touchables("/Cells/Cell_", "Icon"), std::vector<std::string>{"Popup/Cells/Cell_1/Icon"});
}

TEST(BotScreen, FindsTheTopPopupAndTheWallet) {
    // Both popups are in the list and the later one is on top; PopupRoot still finds the one
    // beneath by its name.
    Screen s({W("UIRoot/Town/CurrencyBar/gold/Amount", "12.5K"), W("UIRoot/PopupParent/Panel_Inven/Close", "", true),
              W("UIRoot/PopupParent/Panel_Message/Body/Ok", "", true)});
    EXPECT_EQ(s.Popup(), "Panel_Message");
    EXPECT_EQ(s.PopupRoot("Panel_Inven"), "UIRoot/PopupParent/Panel_Inven");
    EXPECT_DOUBLE_EQ(s.Wallet("gold"), 12500);
    // A currency that the bar does not show reads as 0.
    EXPECT_DOUBLE_EQ(s.Wallet("ruby"), 0);
}

}  // namespace
}  // namespace playtest::bot

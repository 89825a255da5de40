/*
 * Checks where a currency's shortcut leads in the town. The fixture gives a TownManager a shop tab
 * and a bare dungeon tab. Clicking a CurrencyItem, or the shop button of the currency popup, must
 * bring the right tab to the front, and the screen it came from must then be told or close.
 */
#include <gtest/gtest.h>

#include "forge_battle/town/town_manager.h"
#include "foundation/popups/popup_currency.h"
#include "foundation/ui/currency_item.h"
#include "foundation/ui/tab.h"
#include "platform/core/object.h"
#include "screens/hero_shop_fixture.h"
#include "screens/shop/tab_shop.h"
#include "screens/shop/tab_shop_layout.h"

namespace {

/// A town tab that only shows whether it is in front.
class PlainTab : public Tab {
public:
    void Open() override {}
    void Refresh() override {}
};

struct CurrencyShortcutTest : screens_test::ScreenTest {
    TownManager* town = nullptr;
    TabShop* shop = nullptr;
    engine::Object* dungeon = nullptr;

    void SetUp() override {
        ScreenTest::SetUp();
        engine::Object* root = engine::Object::Create("Town");
        town = root->AddComponent<TownManager>();
        shop = BuildTabShop(root);
        town->tabShop = shop->GetRef<Tab>();
        dungeon = engine::Object::Create("Dungeon", root);
        dungeon->SetActive(false);
        // TownManager holds its tabs as references to the base Tab, so a PlainTab can stand in for
        // the dungeon screen.
        town->tabDungeon = dungeon->AddComponent<PlainTab>()->GetRef<Tab>();
        Frames(1);
    }
};

TEST_F(CurrencyShortcutTest, ARowTakesThePlayerWhereItsCurrencyIsEarnedAndThenTellsItsScreen) {
    const struct {
        CurrencyShortcut shortcut;
        bool shop, dungeon;
    } cases[] = {{CurrencyShortcut::Shop_Gold, true, false},
                 {CurrencyShortcut::Shop, true, false},
                 {CurrencyShortcut::Dungeon, false, true},
                 {CurrencyShortcut::None, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.shortcut));
        // Both tabs are hidden again for each case, so a tab left open by the case before cannot
        // pass for the result of this click.
        shop->GetObject().SetActive(false);
        dungeon->SetActive(false);
        auto* row = engine::Object::Create("Row")->AddComponent<CurrencyItem>();
        row->shortcutType = c.shortcut;
        int told = 0;
        // The row has to report once even for None, where neither tab opens.
        row->OnShortcut = [&told](CurrencyItem&) { ++told; };
        row->OnClickShortcut();
        EXPECT_EQ(told, 1);
        EXPECT_EQ(shop->GetObject().ActiveSelf(), c.shop);
        // The page is compared only when this click opened the shop; otherwise it says nothing
        // about the click.
        if (c.shop) {
            EXPECT_EQ(shop->Shown(), PackageType::Single);
        }
        EXPECT_EQ(dungeon->ActiveSelf(), c.dungeon);
    }
}

TEST_F(CurrencyShortcutTest, TheOverviewsShopButtonOpensTheShopAndCloses) {
    PopupCurrency* overview = ui->ShowCurrencyPopup();
    Frames(1);
    ASSERT_TRUE(Open<PopupCurrency>(PopupCurrency::kName));
    overview->OnClickShop();
    Frames(1);
    EXPECT_TRUE(shop->GetObject().ActiveSelf());
    EXPECT_FALSE(Open<PopupCurrency>(PopupCurrency::kName));
}

}  // namespace

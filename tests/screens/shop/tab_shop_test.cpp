/*
 * Tests the shop tab and its popups against small catalogues written straight into the DataManager
 * statics. A test builds offers and goods, installs them with Catalogue, brings up a page with
 * Show, then reads the labels of the rows or presses buttons and compares the wallets. Catalogue
 * has to come before Show, since the rows are made from what it installs. Time comes from the
 * fixture's clock, so countdowns and day changes happen only when a test moves it, and Refresh
 * stands in for the tick of a second.
 */
#include "screens/shop/tab_shop.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/achieve/achieve.h"
#include "economy/rewards/access_reward.h"
#include "economy/shop/shop.h"
#include "platform/core/date_time.h"
#include "platform/core/templates.h"
#include "platform/ui/grid.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "screens/hero_shop_fixture.h"
#include "screens/shop/popup_shop.h"
#include "screens/shop/popup_shop_list.h"
#include "screens/shop/popup_shop_terms.h"
#include "screens/shop/shop_item.h"
#include "screens/shop/tab_shop_layout.h"

namespace {

// Adds a freshly built tab to the screen fixture, with helpers that fill the catalogue and read
// the rows back.
struct TabShopTest : screens_test::ScreenTest {
    TabShop* tab = nullptr;

    void SetUp() override {
        ScreenTest::SetUp();
        tab = BuildTabShop(engine::Object::Create("Tabs"));
    }
    /// Puts the offers in the catalogue (each granting the listed goods) and shows the tab on a page.
    void Catalogue(std::vector<ShopData> offers, std::vector<GoodsData> goods) {
        // dataDic points into shopList.list, so the list is put in place first and the index built
        // afterwards. Adding or removing offers later without rebuilding the index would leave
        // dangling pointers; changing an offer's fields in place is fine.
        Shop& shop = DataManager::shop;
        shop.shopList.list = std::move(offers);
        shop.goods = std::move(goods);
        shop.dataDic.clear();
        for (ShopData& row : shop.shopList.list)
            shop.dataDic[row.package_type].push_back(&row);
    }
    void Show(PackageType page) {
        // Activated before the page is chosen, because a hidden tab puts off its drawing until it
        // is shown.
        tab->GetObject().SetActive(true);
        tab->ChangeTab(page);
    }
    // The cost is in Ruby whatever the buy type, and the fields not set here keep their defaults.
    // Tests that need a cool-down, a daily limit or a leader set it on the returned copy before
    // handing it to Catalogue.
    static ShopData Offer(int id, PackageType page, BuyType buy, std::vector<int32_t> goods, int cost = 0) {
        ShopData d;
        d.id = id;
        d.package_type = page;
        d.buy_type = buy;
        d.cost_type = MoneyType::Ruby;
        d.cost = cost;
        d.goods = std::move(goods);
        return d;
    }
    static GoodsData Good(int id, MoneyType type, int64_t amount) {
        GoodsData g;
        g.id = id;
        g.type = GoodsType::Money;
        g.goodsType = type;
        g.goodsNum = amount;
        return g;
    }
    // Goes through at(), so a missing row throws instead of reading past the end.
    ShopItem& Row(size_t i) { return *tab->items.at(i); }
    // This one label carries the price, a countdown or the views left, depending on the offer's
    // state, and is empty when there is nothing to say.
    std::string Cost(size_t i) { return Row(i).labelCost->GetText(); }
    /// A row's top edge below the top of its list window.
    float Drop(size_t i) {
        // The window's origin is its centre, so its top edge lies at half its height. In a window
        // 600 high, a row at y = 215 gives 215 - 300 = -85, that is 85 below the top.
        auto* window = Row(i).GetObject().Parent()->GetComponent<engine::Panel>();
        return Row(i).GetObject().localPosition.y - window->clipSize.y * 0.5f;
    }
    engine::DateTime Now() { return engine::DateTime::Now(clock); }
    engine::BigInt Held(MoneyType t) { return DataManager::inven.GetMoney(t).Get(); }
};

// The totals add up each offer's goods, repeats included: Ruby 10 + 20 + 20 = 50 and Gold 5 + 5 =
// 10. They follow the last row's own 20 and 5.
TEST_F(TabShopTest, APackPageHangsItsRowsUnderTheBannerAndTotalsThePageOnItsLastRow) {
    ShopData leader = Offer(1, PackageType::Growth, BuyType::Money, {11}, 50);
    leader.is_package_leader = true;
    Catalogue({leader, Offer(2, PackageType::Growth, BuyType::LeaderFirst, {12, 13}),
               Offer(3, PackageType::Growth, BuyType::LeaderFirst, {12, 13})},
              {Good(11, MoneyType::Ruby, 10), Good(12, MoneyType::Ruby, 20), Good(13, MoneyType::Gold, 5)});
    Show(PackageType::Growth);

    ASSERT_EQ(tab->items.size(), 3u);
    EXPECT_FLOAT_EQ(Drop(0), -85);
    EXPECT_FLOAT_EQ(Drop(1), -273);
    EXPECT_FLOAT_EQ(Drop(2), -423);
    // The last row shows its own two goods, then the page's totals per currency.
    std::vector<std::string> amounts;
    // A reward slot is switched off through the label's parent, so the parent tells whether the
    // slot is in use; the label's own text may be left over.
    for (auto& label : Row(2).labelRewardNum)
        if (label->GetObject().Parent()->ActiveSelf()) amounts.push_back(label->GetText());
    EXPECT_EQ(amounts, (std::vector<std::string>{"20", "5", "50", "10"}));
}

// Four offers on one page, one for each state. The sold-out one shows no cost and turns on the
// disabled label, while the cooling one counts down with that label off. The video shows views
// left out of the daily limit, 5 - 2 = 3.
TEST_F(TabShopTest, ARowShowsWhatStandsBetweenThePlayerAndTheOffer) {
    ShopData soldOut = Offer(1, PackageType::Single, BuyType::Money, {11}, 30);
    soldOut.purchase_num = 1;
    ShopData cooling = Offer(2, PackageType::Single, BuyType::Money, {11}, 30);
    cooling.is_rebuy_able = true;
    cooling.purchase_num = 1;
    cooling.cooltime = Now().AddMinutes(30).ToString();  // 90 minutes into a 120-minute cool-down
    ShopData video = Offer(3, PackageType::Single, BuyType::Ads, {11});
    video.is_rebuy_able = true;
    video.daily_buy_count = 5;
    video.purchase_num = 2;
    // The start of the next day, which is when the daily count begins again.
    video.daily_cooltime = Now().Date().AddDays(1).ToDateString();
    // Rebuyable but waiting on its pack's first offer: there is no time to count down to.
    ShopData waiting = Offer(4, PackageType::Single, BuyType::LeaderFirst, {11}, 30);
    waiting.is_rebuy_able = true;
    Catalogue({soldOut, cooling, video, waiting}, {Good(11, MoneyType::Gold, 100)});
    Show(PackageType::Single);

    EXPECT_EQ(Cost(0), "");
    EXPECT_TRUE(Row(0).labelButtonDisable->GetObject().ActiveSelf());
    EXPECT_FALSE(Row(1).labelButtonDisable->GetObject().ActiveSelf());
    EXPECT_EQ(Cost(1), "00:30:00");
    EXPECT_EQ(Cost(2), "3 / 5");
    EXPECT_EQ(Cost(3), "");

    // No frame is run here, so Refresh is called by hand; one second takes 00:30:00 to 00:29:59,
    // and the waiting offer must still not gain a countdown.
    clock.Advance(1);
    tab->Refresh();
    EXPECT_EQ(Cost(1), "00:29:59");
    EXPECT_EQ(Cost(3), "");
}

// A refresh does two jobs: it keeps the catalogue's data up to date even when the tab is hidden,
// and it redraws only when the tab is visible. The data and the label are therefore checked apart.
TEST_F(TabShopTest, AHiddenTabKeepsTheDayCountOnTimeAndRedrawsWhenShown) {
    ShopData video = Offer(1, PackageType::Ad, BuyType::Ads, {11});
    video.is_rebuy_able = true;
    video.daily_buy_count = 5;
    video.purchase_num = 5;
    video.daily_cooltime = Now().Date().AddDays(1).ToDateString();
    Catalogue({video}, {Good(11, MoneyType::Gold, 100)});
    engine::Object* data = engine::Object::Create("Data");
    data->SetActive(false);  // the catalogue is the test's own
    // The tab opens by itself only once a DataManager reports its data loaded, so the flag is set
    // by hand on an object that stays inactive.
    data->AddComponent<DataManager>()->isLoaded = true;
    tab->GetObject().SetActive(true);
    Frames(2);  // the tab opens once the data is loaded
    ASSERT_TRUE(tab->Opened());
    tab->ChangeTab(PackageType::Ad);
    EXPECT_EQ(Cost(0), "24:00:00");  // today's views are used up: the time to the next day

    tab->GetObject().SetActive(false);
    // Exactly one day in seconds, enough to reach the daily_cooltime set above, so the next
    // refresh starts the count again at 0 and the row later shows 5 - 0 = 5 views left.
    clock.ShiftWallClock(24 * 3600);
    tab->Refresh();                                                 // the second's tick while another tab is in front
    EXPECT_EQ(DataManager::shop.shopList.list[0].purchase_num, 0);  // a new day's count
    EXPECT_EQ(Cost(0), "24:00:00");                                 // not drawn while hidden
    tab->GetObject().SetActive(true);
    EXPECT_EQ(Cost(0), "5 / 5");
}

// The reward is written into the goods row itself, which starts at 0 here. The label and the
// purchase both draw on that row, so the player is granted the amount that was shown.
TEST_F(TabShopTest, ALoginOfferGivesHalfAnHoursAwayRewardAndFollowsItWhileHidden) {
    // Of the time-away table's rows, only the first two reach half an hour: 100 gold, then 300 gold.
    AccessReward& away = DataManager::access_reward;
    // The filler ends in 999999, far beyond the 1800 seconds of half an hour, so only rows the
    // test overwrites can be picked.
    away.datas.fill({0, 100000, 0, 999999});
    away.datas[0] = {0, 1, 19, 1800};
    DataManager::achieve.highStage = 5;
    ShopData login = Offer(1, PackageType::Single, BuyType::Money, {11}, 10);
    login.is_rebuy_able = true;
    login.add_reward_type = AddRewardType::Login;
    Catalogue({login}, {Good(11, MoneyType::Gold, 0)});
    Show(PackageType::Single);
    EXPECT_EQ(DataManager::shop.goods[0].goodsNum, 100);  // what a purchase grants
    EXPECT_EQ(Row(0).labelRewardNum[0]->GetText(), "100");

    tab->GetObject().SetActive(false);
    away.datas[1] = {1, 1, 19, 1800};  // the later row of equal wait wins
    tab->Refresh();                    // the second's tick while another tab is in front
    EXPECT_EQ(DataManager::shop.goods[0].goodsNum, 300);
    tab->GetObject().SetActive(true);
    EXPECT_EQ(Row(0).labelRewardNum[0]->GetText(), "300");

    // Exactly the price of 10, so the purchase goes through with nothing to spare.
    DataManager::inven.GetMoney(MoneyType::Ruby).AddValue(10, false);
    const engine::BigInt gold = Held(MoneyType::Gold);
    Row(0).OnClickBuy();
    EXPECT_EQ(Held(MoneyType::Gold), gold + engine::BigInt(300));
}

// The wallet holds 100 against a price of 30, so only the used-up purchase can be the reason for
// the refusal. The count and both currencies must stay as they were.
TEST_F(TabShopTest, AnOfferThatCannotBeBoughtOnlySaysSo) {
    ShopData soldOut = Offer(1, PackageType::Single, BuyType::Money, {11}, 30);
    soldOut.purchase_num = 1;
    Catalogue({soldOut}, {Good(11, MoneyType::Gold, 100)});
    DataManager::inven.GetMoney(MoneyType::Ruby).AddValue(100, false);
    Show(PackageType::Single);

    Row(0).OnClickBuy();
    Frames(1);
    EXPECT_EQ(CountOpen("Panel_Message"), 1);
    EXPECT_EQ(DataManager::shop.shopList.list[0].purchase_num, 1);
    EXPECT_EQ(Held(MoneyType::Ruby), 100);
    EXPECT_EQ(Held(MoneyType::Gold), 0);
}

// The second offer names the first in appear_shop_id, so it stays off the page until the first is
// bought; the page grows from one row to two without being chosen again.
TEST_F(TabShopTest, BuyingPaysGrantsAndShowsTheOffersItOpens) {
    ShopData starter = Offer(1, PackageType::Limited, BuyType::Money, {11}, 30);
    ShopData next = Offer(2, PackageType::Limited, BuyType::Money, {11}, 30);
    next.appear_shop_id = 1;
    Catalogue({starter, next}, {Good(11, MoneyType::Gold, 100)});
    DataManager::inven.GetMoney(MoneyType::Ruby).AddValue(100, false);
    Show(PackageType::Limited);
    ASSERT_EQ(tab->items.size(), 1u);

    // Pressed through the button's own click, not OnClickBuy, so the wiring of the row is covered
    // too.
    tab->items[0]->GetObject().Find("Row/Buy")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Held(MoneyType::Ruby), 70);
    EXPECT_EQ(Held(MoneyType::Gold), 100);
    Frames(1);
    EXPECT_EQ(CountOpen("Panel_Message"), 1);
    ASSERT_EQ(tab->items.size(), 2u);
    EXPECT_TRUE(Row(0).labelButtonDisable->GetObject().ActiveSelf());
}

// The page is left on Daily, not on the Limited page it began with, so a button that merely opened
// the first pack page would fail. The strip of pack pages is visible only while a pack page is
// shown.
TEST_F(TabShopTest, ThePackageButtonReturnsToThePackPageLastSeen) {
    Catalogue({}, {});
    Show(PackageType::Limited);
    Click(&tab->GetObject(), "Package/Tab_데일리");
    Click(&tab->GetObject(), "Tab_광고");
    EXPECT_EQ(tab->Shown(), PackageType::Ad);
    EXPECT_FALSE(tab->objectPackage->ActiveSelf());
    Click(&tab->GetObject(), "Tab_패키지");
    EXPECT_EQ(tab->Shown(), PackageType::Daily);
    EXPECT_TRUE(tab->objectPackage->ActiveSelf());
    EXPECT_TRUE(tab->tabDaily->Value());
}

TEST_F(TabShopTest, TheShowcaseTurnsOnlyWithinItsPages) {
    auto* popup = engine::Templates::Instantiate("Prefabs/Popups/Panel_Shop", engine::Object::Create("Popups"))
                      ->GetComponent<PopupShop>();
    const int last = int(popup->scrollItemList.size()) - 1;
    // With a single page both arrows would be off and the checks below could not tell the two ends
    // apart.
    ASSERT_GT(last, 0);
    popup->Scroll(last + 5);
    EXPECT_EQ(popup->SelectItemNum, last);
    EXPECT_FALSE(popup->btnItemNext->ActiveSelf());
    EXPECT_TRUE(popup->btnItemPrev->ActiveSelf());
    popup->OnClickPrevItem();
    EXPECT_EQ(popup->SelectItemNum, last - 1);
    EXPECT_TRUE(popup->btnItemNext->ActiveSelf());
    popup->Scroll(-20);
    EXPECT_EQ(popup->SelectItemNum, 0);
    EXPECT_FALSE(popup->btnItemPrev->ActiveSelf());

    // Without pages the last index would be -1; the selection must stay at 0 instead.
    popup->scrollItemList.clear();
    popup->OnClickNextItem();
    EXPECT_EQ(popup->SelectItemNum, 0);
}

// ButtonNumber reads the number out of the object's name and gives -1 when there is none, as for
// "Buy" and the empty name. Both click handlers are run for each name and must leave the wallets
// alone.
TEST_F(TabShopTest, TheListPopupOpensEmptyAndItsButtonsOnlyReadTheirNumber) {
    auto* popup = engine::Templates::Instantiate("Prefabs/Popups/Panel_ShopList", engine::Object::Create("Popups"))
                      ->GetComponent<PopupShopList>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->grid);
    popup->Open();
    EXPECT_TRUE(popup->grid->GetObject().Children().empty());
    const engine::BigInt ruby = Held(MoneyType::Ruby), gold = Held(MoneyType::Gold);
    struct Case {
        const char* name;
        int number;
    } cases[] = {{"BuyGold_3", 3}, {"Purchase0", 0}, {"Buy", -1}, {"", -1}};
    for (const Case& c : cases) {
        engine::Object* button = engine::Object::Create(c.name);
        EXPECT_EQ(PopupShopList::ButtonNumber(*button), c.number) << c.name;
        popup->ClickBuyGold(*button);
        popup->ClickPurchase(*button);
    }
    EXPECT_EQ(Held(MoneyType::Ruby), ruby);
    EXPECT_EQ(Held(MoneyType::Gold), gold);
}

TEST_F(TabShopTest, TheTermsButtonOpensTheTermsAndTheBackKeyClosesThem) {
    Catalogue({}, {});
    Show(PackageType::Single);
    Click(&tab->GetObject(), "Terms");
    Frames(1);
    ASSERT_NE(Open<PopupShopTerms>(PopupShopTerms::kName), nullptr);
    // The back key is sent through the input manager, so this covers the way from there to the
    // open popup; the frame after it lets the popup go away.
    input->CallEscape();
    Frames(1);
    EXPECT_EQ(CountOpen(PopupShopTerms::kName), 0);
}

}  // namespace

/*
 * Plays the delivery tab through the whole town: handing in goods for gold up to a daily limit,
 * and ranking materials up until an outfit can be crafted. The fixture writes the tables, loads
 * them, then loads the stores and opens the town on this tab. Tests change the stores directly and
 * then make the rows redraw, by a broadcast or by InfoUpdate, before reading the buttons. Both
 * pages keep their progress in static DataManager state.
 */
#include "screens/delivery/tab_delivery.h"

#include "economy/crafting/craft.h"
#include "economy/deliveries/delivery.h"
#include "foundation/popups/popup_item_reward.h"
#include "foundation/popups/popup_multi_button.h"
#include "online/platform_services.h"
#include "platform/core/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/delivery/craft_item.h"
#include "screens/delivery/delivery_item.h"
#include "screens/delivery/quest_tabs_fixture.h"
#include "screens/inventory/popup_inven.h"
#include "platform/services/event_recorder.h"

namespace {

using economy_test::ItemRow;

struct DeliveryTab : quest_test::QuestTabs {
    void SetUp() override {
        QuestTabs::SetUp();
        Global::T_Dungeon_Reset_Time = "2020-01-01 05:00:00";
        // Noon is past that day's 05:00 reset, so the next one falls on the following morning.
        SetNow(engine::DateTime(2026, 3, 1, 12, 0));
        // Goods 501 (grade 1: top level 3, a climb of 10 + 20 + 30) are owned and level by themselves. Materials
        // 601 (owned) → 602 → 603 rank up into the outfit 701; category 12 is crafting.
        auto material = [](int id, int next, bool owned) {
            // Entry 8 says whether the material is owned at the start, and entry 20 names the item
            // it ranks up into, which links 601 to 602, 602 to 603 and 603 to 701.
            return ItemRow(id, 6, 1, 60, {{2, "12"}, {8, owned ? "1" : "0"}, {20, std::to_string(next)}, {33, "1"}});
        };
        WriteItems({ItemRow(501, 5, 1, 1, {{8, "1"}, {33, "1"}}), material(601, 602, true), material(602, 603, false),
                    material(603, 701, false), ItemRow(701, 7, 1, 60, {{2, "12"}})});
        // The single live order takes goods 501, pays 800 gold a time and allows 3 deliveries a
        // day.
        std::vector<std::vector<std::string>> rows = {{"1", "1", "501", "1", "800", "1", "3"}};
        // Fills the table to 13 rows with ids 2 to 13; they name no goods, and the tab shows one
        // order.
        for (int id = 2; rows.size() < 13; ++id)
            rows.push_back({std::to_string(id), "0", "0", "1", "0", "0", "0"});
        WriteTable("Delivery_Item", rows);
        LoadItemTables();
        DataManager::inven.LoadData();
        DataManager::delivery.LoadData();
        DataManager::craft.LoadData();
        OpenTown(&TownManager::tabDelivery);
    }
    // A cast to a reference throws if the tab is of another type, so a wrong tab cannot pass as
    // null.
    TabDelivery& tab() { return dynamic_cast<TabDelivery&>(*town->tabDelivery.Get()); }
    DeliveryItem& Order() { return *tab().deliveryList.at(0); }
    CraftItem& Product() { return *tab().craftList.at(0); }
    // Row 1 exists only while a material is left; after the outfit is crafted the list has one row
    // and this must not be called.
    CraftItem& Material() { return *tab().craftList.at(1); }
    ItemData& Goods() { return *DataManager::inven.deliveryList.Find(501); }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b->GetObject().ActiveSelf(); }
    // Invokes the handler directly, so it runs even when the button is hidden or disabled. That is
    // why tests check Shown or IsEnabled separately.
    static void Press(const engine::Ref<engine::Button>& b) { b->onClick.Invoke(); }
    engine::BigInt Gold() { return DataManager::inven.GetMoney(MoneyType::Gold).Get(); }
};

TEST_F(DeliveryTab, GoodsAtTheTopAreDeliveredUntilTheDaysLimit) {
    ASSERT_EQ(tab().deliveryList.size(), 1u);
    EXPECT_FALSE(Order().buttonDelivery->IsEnabled());  // level 0: nothing to hand in yet
    // One climb is 10 + 20 + 30 = 60, so 180 is three climbs, and the notice counts all three.
    Goods().IncreaseExp(60 * 3);                        // to the top, with two more climbs banked
    input().Refresh();
    ASSERT_TRUE(Order().buttonDelivery->IsEnabled());
    EXPECT_TRUE(Order().labelNotice->GetText().ends_with("(3)"));

    const engine::BigInt gold = Gold();
    // Each delivery uses up one climb and the next banked one brings the goods back to the top, so
    // three presses pay 3 * 800 = 2400 with no more experience added.
    for (int i = 0; i < 3; ++i)
        Press(Order().buttonDelivery);
    EXPECT_EQ(Gold(), gold + engine::BigInt(3 * 800));
    EXPECT_FALSE(Shown(Order().buttonDelivery));
    EXPECT_TRUE(Shown(Order().buttonDeliveryComplete));
    Press(Order().buttonDeliveryComplete);
    EXPECT_TRUE(PopupOpen("Panel_Info"));

    // The next day's reset runs on the next broadcast, even while another tab is in front; the row redraws when
    // the tab is shown again.
    town->OnClickTabAchieve();
    // One second past the reset time on the next day.
    SetNow(engine::DateTime(2026, 3, 2, 5, 0, 1));
    input().Refresh();
    EXPECT_EQ(DataManager::delivery.items.list.at(0).deliveryNum, 0);
    EXPECT_EQ(Goods().reinforce, 0);
    town->OnClickTabDelivery();
    EXPECT_TRUE(Shown(Order().buttonDelivery));
    EXPECT_FALSE(Shown(Order().buttonDeliveryComplete));
}

TEST_F(DeliveryTab, AnOutfitIsCraftedByRankingUpItsMaterialsRowByRow) {
    tab().ShowPage(TabDelivery::Page::Craft);
    ASSERT_EQ(tab().craftList.size(), 2u);
    Press(Product().buttonCraft);  // a material remains: a warning and nothing crafted
    EXPECT_TRUE(PopupOpen("Panel_Info"));
    EXPECT_FALSE(DataManager::inven.isHaveItem(ItemKind::COSTUME, 701));

    // Three climbs are needed: 601 to 602, 602 to 603, and 603 to the point where the outfit is
    // ready.
    for (int step = 0; step < 3; ++step) {
        Press(Material().buttonCraft);  // below the top level the rank-up does nothing
        EXPECT_EQ(DataManager::craft.craftList.list[0].itemIndex, step);
        // The experience goes into the store and not through the row, so InfoUpdate has to run
        // before the buttons are read.
        DataManager::craft.IncreaseExp(60);
        Material().InfoUpdate();
        ASSERT_TRUE(Shown(Material().buttonCraft)) << step;
        EXPECT_FALSE(Shown(Material().buttonLevelUp));
        Press(Material().buttonCraft);
    }
    EXPECT_TRUE(Shown(Material().buttonComplete));
    EXPECT_FALSE(Shown(Material().buttonCraft));
    EXPECT_EQ(Product().labelProgress->GetText(), "3/3");

    auto& services = online::PlatformServices::Get();
    // The recorder is put in just before the outfit is crafted, so the one entry expected below
    // can only come from that press.
    services.analytics = std::make_unique<engine::EventRecorder>("");
    Press(Product().buttonCraft);
    EXPECT_TRUE(DataManager::inven.isHaveItem(ItemKind::COSTUME, 701));
    ASSERT_EQ(services.analytics->Entries().size(), 1u);
    EXPECT_EQ(services.analytics->Entries()[0].name, "craft_item");
    EXPECT_EQ(services.analytics->Entries()[0].parameters.at(1), (std::pair<std::string, std::string>{"grade", "LOW"}));
    online::PlatformServices::Reset();
    ASSERT_TRUE(PopupOpen("Panel_ItemReward"));
    ASSERT_EQ(tab().craftList.size(), 1u);  // the material row is gone
    EXPECT_TRUE(Shown(Product().buttonComplete));
    EXPECT_FALSE(Shown(Product().buttonCraft));

    // The reward popup's second button opens the bag on the outfit page, for the hero, with the new outfit chosen.
    auto* reward = ui->PopupParent->GetObject().FindChild("Panel_ItemReward")->GetComponent<PopupItemReward>();
    Frames(3);
    reward->buttonSpecial->onClick.Invoke();
    Frames(3);
    EXPECT_TRUE(PopupOpen(PopupInven::kName));
    EXPECT_EQ(PopupInven::tab, ItemKind::COSTUME);
    EXPECT_EQ(PopupInven::type, InvenType::Character);
    ASSERT_NE(PopupInven::selectItemData, nullptr);
    // Compares pointers: the chosen item must be the very object held in the inventory, not an
    // equal copy.
    EXPECT_EQ(PopupInven::selectItemData.get(), DataManager::inven.FindItemData(701).get());
    PopupInven::ResetRequest();
}

TEST_F(DeliveryTab, TheOutfitPopupTakesThePlayerToTheCraftingPage) {
    // Starting from another tab makes the popup's button do both jobs, bringing the delivery tab
    // to the front and turning it to the crafting page.
    town->OnClickTabAchieve();
    PopupMultiButton* popup = ui->ShowCostumeShortcutPopup();
    ASSERT_NE(popup, nullptr);
    Frames(1);
    popup->buttonClasses.at(1).button->onClick.Invoke();
    EXPECT_TRUE(town->tabDelivery->GetObject().ActiveSelf());
    EXPECT_TRUE(tab().groupCraft->ActiveSelf());
    EXPECT_FALSE(tab().groupDelivery->ActiveSelf());
}

}  // namespace

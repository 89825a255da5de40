/*
 * Checks the item inventory popup: which cells each tab lists and in what order, which one is
 * selected, how far the list scrolls, and what a purchase changes. Tests set the static request in
 * PopupInven where needed, open the popup with OpenInven, and then call its click handlers
 * directly. The expected lists follow from the item rows of the shared fixture, so a new row with
 * a price or a starting state can change them.
 */
#include "screens/inventory/popup_inven.h"

#include <vector>

#include "economy/inventory/inven.h"
#include "foundation/ui/scroll_item.h"
#include "platform/core/object.h"
#include "platform/ui/grid.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_sprite.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/inventory_fixture.h"
#include "screens/inventory/inventory_templates.h"

namespace {

using namespace inventory_test;

struct InvenPopupTest : InventoryTest {
    void SetUp() override {
        InventoryTest::SetUp();
        RegisterInventoryTemplates();
    }
    PopupInven* OpenInven() {
        ui->ShowInvenPopup();
        Frames(2);
        return Open<PopupInven>(PopupInven::kName);
    }
    // Keeps the order of the cells, so comparing with a list of ids checks the sorting as well as
    // the content.
    static std::vector<int> CellIds(const PopupInven& popup) {
        std::vector<int> ids;
        for (const auto& cell : popup.scrollItemList)
            ids.push_back(cell->data->id);
        return ids;
    }
    // Gives the index of the highlighted cell, or -1 when none or more than one is highlighted, so
    // a single comparison also proves that the old highlight was removed.
    static int SelectedCell(const PopupInven& popup) {
        int selected = -1, count = 0;
        for (size_t i = 0; i < popup.scrollItemList.size(); ++i)
            if (popup.scrollItemList[i]->select->ActiveSelf()) {
                selected = int(i);
                ++count;
            }
        return count == 1 ? selected : -1;
    }
};

TEST_F(InvenPopupTest, TheWeaponTabListsOwnedAndBuyableWeaponsBySortOrderWithoutRankUpRows) {
    Owned(kChain1)->isRankUp = true;  // ranked up into its successor: its row stays owned but gets no cell
    PopupInven* popup = OpenInven();
    ASSERT_TRUE(popup);
    // Sort orders: axe 1, sword 2, cleaver 3, spike 4, blade 5 (the ranked-up seed, 6, is left out).
    EXPECT_EQ(CellIds(*popup), (std::vector<int>{kAxe, kSword, kSaleB, kSaleC, kSaleA}));
    EXPECT_EQ(popup->infoItem->lastItemData->id, kSword);  // the worn weapon
    EXPECT_EQ(SelectedCell(*popup), 1);
    EXPECT_EQ(popup->grid->GetObject().ChildCount(), 5);

    // Cell 3 is the spike, 105, in the order checked above. The details panel, the highlight and
    // the preview must all move to it.
    popup->OnClickSelectScroll(*popup->scrollItemList[3]);
    EXPECT_EQ(popup->infoItem->lastItemData->id, kSaleC);
    EXPECT_EQ(SelectedCell(*popup), 3);
    EXPECT_EQ(popup->selectItem->data->id, kSaleC);  // the preview follows
}

TEST_F(InvenPopupTest, TabsListTheirSlotAndKeepTheRequestCurrent) {
    PopupInven* popup = OpenInven();
    ASSERT_TRUE(popup);
    popup->OnClickTab(*popup->GetObject().Find("Body/Contents/Ring"));
    EXPECT_EQ(PopupInven::tab, ItemKind::ACC);
    EXPECT_EQ(PopupInven::category, ItemCategory::Ring);
    // The owned ring comes first with sort order 1, then the one for sale with 2. The aura has the
    // same kind but is neither owned nor for sale.
    EXPECT_EQ(CellIds(*popup), (std::vector<int>{kRing, kRingSale}));
    EXPECT_EQ(popup->infoItem->lastItemData->id, kRing);

    popup->ChangeTab(ItemKind::SHIELD, ItemCategory::None);
    EXPECT_EQ(CellIds(*popup), (std::vector<int>{kShield, kShieldSale}));
    // The two shield cells must be gone at once: no frame runs between the change of tab and the
    // checks.
    popup->ChangeTab(ItemKind::DELIVERY, ItemCategory::None);  // nothing to show: no cells
    EXPECT_FALSE(popup->infoItem->lastItemData);
    EXPECT_TRUE(popup->scrollItemList.empty());
    EXPECT_EQ(popup->grid->GetObject().ChildCount(), 0);
}

TEST_F(InvenPopupTest, TheRuneTabSwapsThisPopupForTheRuneInventory) {
    PopupInven* popup = OpenInven();
    ASSERT_TRUE(popup);
    popup->OnClickTab(*popup->GetObject().Find("Body/Contents/Rune"));
    EXPECT_EQ(PopupInven::tab, ItemKind::RUNE);
    // The rune tab starts on the triangle shape, and the request carries that over to the rune
    // popup.
    EXPECT_EQ(PopupInven::category, ItemCategory::RuneTriangle);
    EXPECT_EQ(popup->state, BasePopup::STATE::CLOSE);
}

TEST_F(InvenPopupTest, AFarCellIsBroughtInViewAtTheRightEdge) {
    // A view of 5 cells of 100: the first five leave the list at its start, the seventh moves it 200 to the left.
    EXPECT_GT(PopupInven::ScrollOffset(500, 0, 100), 0);
    EXPECT_EQ(PopupInven::ScrollOffset(500, 4, 100), 0);
    // Index 6 ends at 7 * 100 = 700, which is 200 past the view of 500. Index 4 ends exactly at
    // 500 and needs no shift.
    EXPECT_EQ(PopupInven::ScrollOffset(500, 6, 100), -200);
}

TEST_F(InvenPopupTest, BuyingFromTheListRedrawsItsCell) {
    SetGold(5000);
    // Set before opening, so the popup starts on the blade instead of the worn sword.
    PopupInven::selectItemData = Row(kSaleA);
    PopupInven* popup = OpenInven();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->infoItem->lastItemData->id, kSaleA);
    // The same cell is checked before and after the purchase, so it has to be updated in place.
    // Its iconDisable shows while the item is not owned.
    ScrollItem* cell = popup->scrollItemList[size_t(popup->selectItemNum)].TryGet();
    ASSERT_EQ(cell->data->id, kSaleA);
    EXPECT_TRUE(cell->iconDisable->GetObject().ActiveSelf());
    popup->infoItem->OnClickBuy();
    EXPECT_FALSE(cell->iconDisable->GetObject().ActiveSelf());
    // 5000 held less the price of 1500.
    EXPECT_EQ(Gold(), 3500);
}

}  // namespace

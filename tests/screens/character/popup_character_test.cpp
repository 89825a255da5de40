/*
 * Tests the popup that lists the owned pieces of one slot and equips them on the spirit.
 * SelectItemNum is the centre of it: scrolling, the arrows and clicks on a row move it, and the
 * info panel and equip button follow it. Which slot and wearer are meant is kept in static
 * PopupInven fields, which the fixture clears before and after each test. The last test checks the
 * reach calculation on its own.
 */
#include "screens/character/popup_character.h"

#include <gtest/gtest.h>

#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/items/item_data.h"
#include "foundation/ui/scroll_item.h"
#include "platform/ui/button.h"
#include "screens/hero_shop_fixture.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/popup_inven.h"

namespace {

using economy_test::ItemRow;

constexpr const char* kEquipPath = "Body/Contents/Equip";

struct PopupCharacterTest : screens_test::ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        WriteCharacters();
        // Five weapons, one shield and one outfit, but no aura, which gives the empty-slot test
        // its empty list.
        WriteItems({ItemRow(101, 1, 1, 1), ItemRow(102, 1, 1, 2), ItemRow(103, 1, 1, 3), ItemRow(104, 1, 1, 4),
                    ItemRow(105, 1, 1, 5), ItemRow(201, 2, 1, 6), ItemRow(701, 7, 1, 7, {{2, "13"}})});
        LoadItemTables();
        DataManager::TChar.LoadData();
        // Owning the rows in this order puts the weapons at indexes 0 to 4, so Weapon(2) is item
        // 103.
        for (int id : {101, 102, 103, 104, 105, 201, 701})
            DataManager::inven.GetItem(DataManager::item.FindItem(id));
        DataManager::character.LoadData(DataManager::CHARACTER_DATA_KEY, SkillTarget::Character);
        DataManager::spirit.LoadData(DataManager::SPIRIT_DATA_KEY, SkillTarget::Spirit);
        PopupInven::ResetRequest();
    }
    void TearDown() override {
        // The request is static and would otherwise outlive the test that left it.
        PopupInven::ResetRequest();
        ScreenTest::TearDown();
    }
    ItemPtr Weapon(size_t i) { return DataManager::inven.weaponList.list.at(i); }
    PopupCharacter* OpenPopup() {
        ui->ShowCharacterPopup();
        Frames(2);  // opens, then centres on the worn piece
        return Open<PopupCharacter>(PopupCharacter::kName);
    }
    // Reads the id from the info panel and not from the selection, so both can be checked against
    // each other; 0 means the panel holds no item.
    static int Shown(PopupCharacter& popup) {
        const ItemData* item = popup.infoItem->lastItemData.get();
        return item ? item->id : 0;
    }
};

TEST_F(PopupCharacterTest, TheListOpensOnTheWornPieceAndTheEquipButtonPutsOnTheCentredOne) {
    DataManager::spirit.EquipItem(Weapon(2));
    PopupCharacter* popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->scrollItemList.size(), 5u);
    EXPECT_EQ(popup->SelectItemNum, 2);
    EXPECT_EQ(Shown(*popup), 103);
    // Index 2 of five has pieces on both sides, so both arrows show; at either end the arrow
    // pointing outward is hidden.
    EXPECT_TRUE(popup->btnItemNext->ActiveSelf());
    EXPECT_TRUE(popup->btnItemPrev->ActiveSelf());
    EXPECT_FALSE(popup->infoItem->GetObject().FindChild("Equip"));  // the popup's own button equips

    // Two steps take the selection from 2 to 4, the last index, before the overshoot is tried.
    popup->OnClickNextItem();
    popup->OnClickNextItem();
    popup->MoveScroll(5);  // past the last piece stays on it
    EXPECT_EQ(popup->SelectItemNum, 4);
    EXPECT_EQ(Shown(*popup), 105);
    EXPECT_FALSE(popup->btnItemNext->ActiveSelf());
    Click(&popup->GetObject(), kEquipPath);
    EXPECT_EQ(DataManager::spirit.weaponId, 105);
    // The equipped id must be in the stored text too, not just in memory.
    EXPECT_NE(DataManager::LOADDATA(DataManager::SPIRIT_DATA_KEY, "").find("\"weaponId\":105"), std::string::npos);
    EXPECT_TRUE(popup->scrollItemList[4]->select->ActiveSelf());

    popup->OnClickSelectScroll(*popup->scrollItemList[0]);
    // A move below the first piece stops at 0, as one beyond the last stops at 4.
    popup->MoveScroll(-3);
    EXPECT_EQ(popup->SelectItemNum, 0);
    EXPECT_FALSE(popup->btnItemPrev->ActiveSelf());
    EXPECT_EQ(Shown(*popup), 101);
}

TEST_F(PopupCharacterTest, ASlotWithNothingOwnedLeavesTheListEmptyAndTheButtonsDoNothing) {
    PopupCharacter* popup = OpenPopup();
    ASSERT_TRUE(popup);
    Click(&popup->GetObject(), "Body/Contents/Aura");
    EXPECT_TRUE(popup->scrollItemList.empty());
    EXPECT_EQ(popup->Selected(), nullptr);
    // With an empty list there is no index to clamp to and no selected item, so these calls must
    // leave the index and the worn aura at 0.
    popup->MoveScroll(3);
    popup->OnClickPrevItem();
    popup->OnClickEquip();
    Frames(2);
    EXPECT_EQ(popup->SelectItemNum, 0);
    EXPECT_EQ(DataManager::spirit.auraId, 0);
    EXPECT_FALSE(popup->GetObject().Find(kEquipPath)->ActiveSelf());

    // Leaving the empty slot fills the list again, and the marker moves onto the icon of the
    // chosen slot.
    Click(&popup->GetObject(), "Body/Contents/Shield");
    Frames(1);
    EXPECT_EQ(popup->scrollItemList.size(), 1u);
    EXPECT_EQ(Shown(*popup), 201);
    EXPECT_EQ(popup->IconSelect->WorldPosition(), popup->GetObject().Find("Body/Contents/Shield")->WorldPosition());
}

TEST_F(PopupCharacterTest, ARequestLeftForTheHerosOutfitStillOpensOnTheSpiritsWeapon) {
    // Hero and spirit wear different weapons, so showing 104 proves that the spirit's was read.
    DataManager::character.EquipItem(Weapon(0));
    DataManager::spirit.EquipItem(Weapon(3));
    // This request names the other wearer and another kind; opening the popup has to overwrite
    // both.
    PopupInven::targetType = MainSkillType::Character;
    PopupInven::tab = ItemKind::COSTUME;
    PopupCharacter* popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(PopupInven::targetType, MainSkillType::Spirit);
    EXPECT_EQ(Shown(*popup), 104);
    EXPECT_EQ(popup->SelectItemNum, 3);
    EXPECT_TRUE(popup->scrollItemList[3]->select->ActiveSelf());
    EXPECT_FALSE(popup->scrollItemList[0]->select->ActiveSelf());

    // An outfit is shown but never put on the spirit.
    const int before = DataManager::spirit.costumeid;
    // The new object has nothing but its name, so the name alone decides which slot is chosen.
    popup->OnClickIcon(*engine::Object::Create("Costume"));
    Frames(1);
    EXPECT_EQ(Shown(*popup), 701);
    popup->OnClickEquip();
    EXPECT_EQ(DataManager::spirit.costumeid, before);
}

TEST(PopupCharacterRange, TheReachIsTheTruncatedSumHalved) {
    const struct {
        float width, height;
        int reach;
    } cases[] = {{1.5f, 2.4f, 1}, {100, 90, 95}, {0, 0, 0}, {2.9f, 0.2f, 1}};
    // 1.5 + 2.4 = 3.9 is cut to 3, and whole-number halving gives 1; rounding the sum first would
    // give 2.
    for (const auto& c : cases)
        EXPECT_EQ(PopupCharacter::AttackRange(c.width, c.height), c.reach) << c.width << " " << c.height;
}

}  // namespace

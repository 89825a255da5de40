// The enchant and sell popups as the rune bag opens them.

#include "economy/inventory/inven.h"
#include "economy/runes/rune.h"
#include "foundation/data/global.h"
#include "screens/rune/info_rune.h"
#include "screens/inventory/inventory_fixture.h"
#include "screens/inventory/inventory_templates.h"
#include "screens/inventory/popup_inven_rune.h"
#include "screens/rune/rune_item.h"
#include "screens/rune/popup_enchant_rune.h"
#include "screens/rune/popup_sell_rune.h"
#include "screens/rune/rune_templates.h"

namespace {

// Fills the rune tables by hand with one kind and puts three runes of it into the bag before the
// bag popup is opened, so the popup has slots to draw and a rune to select.
struct RuneBagPopups : inventory_test::InventoryTest {
    PopupInvenRune* bag = nullptr;

    void SetUp() override {
        InventoryTest::SetUp();
        RegisterInventoryTemplates();
        RegisterRuneTemplates();
        Global::T_Max_Have_Rune_Triangle = 6;
        BaseRune kind;
        kind.id = 1;
        kind.grade = ItemGrade::LOW;
        kind.maxLevel = 2;
        kind.abilityGroupId = 7;
        kind.reinforceCostType = kind.sellCostType = MoneyType::Gold;
        // One price for each of the two levels. Both enchants together cost 30, well within the
        // 100 gold given below.
        kind.reinforceCost = {10, 20};
        kind.sellCost = 5;
        DataManager::rune.list = {kind};
        // The abilities carry the group number that the kind names, which ties them to it.
        for (int a = 1; a <= 3; ++a) {
            BaseRuneAbility ability;
            ability.id = a;
            ability.groupId = 7;
            ability.value.fill(1);
            DataManager::rune.ability[7].push_back(ability);
        }
        for (int pk = 1; pk <= 3; ++pk) {
            RuneData r;
            r.pk = pk;
            r.id = 1;
            r.abilityID = {1, 2, 3};
            // Comes after the ids are set and the ability rows exist, because the rune's ability
            // data is taken from them.
            r.UpdateAbilityData();
            DataManager::inven.runeList.list.push_back(r);
        }
        DataManager::inven.GetMoney(MoneyType::Gold).Set(engine::BigInt(100));
        ui->ShowInvenRunePopup();
        Frames(2);
        bag = Open<PopupInvenRune>(PopupInvenRune::kName);
        ASSERT_TRUE(bag);
    }
    // 0 stands for no selection; the runes here are numbered from 1, so it cannot be mistaken for
    // one.
    int Selected() const { return bag->selectItem ? bag->selectItem->data : 0; }
    int Count(const char* name) {
        int n = 0;
        for (engine::Object* o : ui->PopupParent->GetObject().Children())
            n += o->Name() == name && !o->Destroyed();
        return n;
    }
};

TEST_F(RuneBagPopups, SellingTheLastRuneSelectsTheNewLastOne) {
    bag->ClickRune(*bag->runeSlotList[2]);
    // The key is kept because the selection moves on once the rune is sold.
    const int last = Selected();
    bag->ClickSell();
    Frames(1);
    auto* sell = Open<PopupSellRune>(PopupSellRune::kName);
    ASSERT_TRUE(sell);
    sell->OnClickSell();
    Frames(1);
    EXPECT_EQ(DataManager::inven.runeList.Find(last), nullptr);
    // The 100 gold from SetUp plus the sale price of 5.
    EXPECT_EQ(Gold(), 105);
    EXPECT_EQ(bag->ShownRuneSlots(), 2);
    ASSERT_NE(Selected(), 0);
    // Slot 2 is gone, so slot 1 is now the last one and must hold the selection.
    EXPECT_EQ(Selected(), bag->runeSlotList[1]->data);
}

TEST_F(RuneBagPopups, AnEnchantRedrawsTheChosenRuneAndItsButtons) {
    bag->ClickReinforce();
    Frames(1);
    auto* enchant = Open<PopupEnchantRune>(PopupEnchantRune::kName);
    ASSERT_TRUE(enchant);
    // No slot was clicked, so this is the rune the bag selected by itself when it opened.
    const int pk = Selected();
    enchant->OnClickEnchant();
    enchant->OnClickEnchant();
    // Two enchants bring the rune to its maxLevel of 2, which the refusal at the end needs.
    EXPECT_EQ(DataManager::inven.runeList.Find(pk)->reinforceCount, 2);
    // The bag's own label has to follow although the enchants were made in the other popup.
    EXPECT_NE(bag->selectRuneInfo->labelName->GetText().find("+2"), std::string::npos);
    EXPECT_EQ(enchant->state, BasePopup::STATE::OPENED) << "the popup stays for further enchants";
    bag->ClickReinforce();
    Frames(1);
    EXPECT_EQ(Count(PopupEnchantRune::kName), 1) << "a rune at its top opens no second popup";
}

}  // namespace

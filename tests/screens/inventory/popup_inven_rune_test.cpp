/*
 * Drives the rune inventory popup against a hand-made rune table and checks its slots, selection,
 * buttons and stored state. The fixture replaces the rune list with three kinds and sets small bag
 * sizes; each test then adds owned runes with Own, sets who wears what, and opens the popup with
 * OpenRunes. Runes and worn marks have to be in place before opening, because the popup picks its
 * first selection from them. Worn runes are tracked by pk, with 0 for none, so test runes count
 * from 1.
 */
#include "screens/inventory/popup_inven_rune.h"

#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/runes/rune.h"
#include "foundation/data/global.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/rune/info_rune.h"
#include "screens/inventory/inventory_fixture.h"
#include "screens/inventory/inventory_templates.h"
#include "screens/rune/rune_item.h"
#include "screens/rune/rune_text.h"

namespace {

using namespace inventory_test;

constexpr int kTriangleLow = 1, kTriangleHigh = 2, kSquare = 3;
constexpr int kAbilityGroup = 7;

struct RunePopupTest : InventoryTest {
    void SetUp() override {
        InventoryTest::SetUp();
        RegisterInventoryTemplates();
        // Filled and empty slots together make up these sizes: three triangle runes leave 6 - 3 =
        // 3 empty slots, one square rune leaves 4 - 1 = 3.
        Global::T_Max_Have_Rune_Triangle = 6;
        Global::T_Max_Have_Rune_Square = 4;
        Rune& table = DataManager::rune;
        auto kind = [](int id, ItemCategory shape, ItemGrade grade) {
            BaseRune r;
            r.id = id;
            r.category = shape;
            r.grade = grade;
            // A rune with reinforceCount 2 therefore counts as fully enchanted, which the selling
            // and enchanting test relies on.
            r.maxLevel = 2;
            r.abilityGroupId = kAbilityGroup;
            r.icon = "rune_" + std::to_string(id);
            return r;
        };
        table.list = {kind(kTriangleLow, ItemCategory::RuneTriangle, ItemGrade::LOW),
                      kind(kTriangleHigh, ItemCategory::RuneTriangle, ItemGrade::HERO),
                      kind(kSquare, ItemCategory::RuneSquare, ItemGrade::MID)};
        // The three abilities share the group that every rune kind above names, and their ids 1 to
        // 3 are the ones Own gives to each rune.
        for (int a = 1; a <= 3; ++a) {
            BaseRuneAbility ability;
            ability.id = a;
            ability.groupId = kAbilityGroup;
            ability.value.fill(1);
            ability.value.back() = 4;  // a full ability holds 40
            table.ability[kAbilityGroup].push_back(ability);
        }
    }
    /// An owned rune with abilities 1 to 3 at `value` each.
    RuneData& Own(int pk, int id, float value = 4, bool isNew = false) {
        // pk tells owned runes apart, while id names the kind, so two runes may share an id but
        // not a pk. UpdateAbilityData runs after the ids and values are filled in, because it
        // works from them.
        RuneData r;
        r.pk = pk;
        r.id = id;
        r.abilityID = {1, 2, 3};
        r.abilityValue = {value, value, value};
        r.isNewRune = isNew;
        r.UpdateAbilityData();
        DataManager::inven.runeList.list.push_back(r);
        // The reference leads into the inventory's own list, so changes made through it are seen
        // by the popup. Finish with it before the next Own, since adding to a list may move its
        // elements.
        return DataManager::inven.runeList.list.back();
    }
    // Two frames pass between the request and the search. The result is null when no such popup is
    // open, so tests assert it before use.
    PopupInvenRune* OpenRunes() {
        ui->ShowInvenRunePopup();
        Frames(2);
        return Open<PopupInvenRune>(PopupInvenRune::kName);
    }
    // Gives 0 when nothing is selected, which no test rune uses as its pk.
    static int SelectedPk(const PopupInvenRune& p) { return p.selectItem ? p.selectItem->data : 0; }
};

TEST_F(RunePopupTest, WithNoRuneOfTheShapeTheBagShowsEmptySlotsAndNothingActs) {
    // The only rune owned is square and the popup opens on the triangle tab, so the bag is not
    // empty but the shown list is.
    Own(1, kSquare);
    PopupInvenRune* popup = OpenRunes();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->tab, ItemCategory::RuneTriangle);
    EXPECT_EQ(popup->ShownRuneSlots(), 0);
    EXPECT_EQ(popup->ShownEmptySlots(), 6);
    EXPECT_TRUE(popup->labelEmpty->GetObject().ActiveSelf());
    EXPECT_FALSE(popup->selectRuneInfo->GetObject().ActiveSelf());
    EXPECT_FALSE(popup->buttonSell->IsEnabled());
    EXPECT_FALSE(popup->buttonReinforce->IsEnabled());
    EXPECT_FALSE(popup->buttonEquip->IsEnabled());

    popup->SetTab(ItemCategory::RuneSquare);  // the slots are reused
    EXPECT_EQ(popup->ShownRuneSlots(), 1);
    EXPECT_EQ(popup->ShownEmptySlots(), 3);
    EXPECT_TRUE(popup->buttonEquip->IsEnabled());
    EXPECT_EQ(SelectedPk(*popup), 1);
}

TEST_F(RunePopupTest, RunesSortByGradeAndTheWornOneIsSelectedFirst) {
    Own(1, kTriangleLow);
    Own(2, kTriangleHigh);
    Own(3, kTriangleLow, 4, true);
    // The worn rune is pk 3, but the grade order puts pk 2 in the first slot, so this tells
    // selecting the worn rune apart from selecting the first one.
    DataManager::character.runeTrianglePK = 3;
    PopupInvenRune* popup = OpenRunes();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->ShownRuneSlots(), 3);
    EXPECT_EQ(popup->runeSlotList[0]->data, 2);  // the heroic rune leads
    EXPECT_EQ(popup->ShownEmptySlots(), 3);
    EXPECT_EQ(SelectedPk(*popup), 3);
    EXPECT_EQ(popup->iconEquip->Parent(), &popup->selectItem->GetObject());
    EXPECT_FALSE(DataManager::inven.runeList.Find(3)->isNewRune);  // looked at now, and stored so
    EXPECT_NE(DataManager::LOADDATA("RuneData", "", false), "");
    EXPECT_EQ(popup->labelEquip->GetText(), "Unequip");
    EXPECT_FALSE(popup->equipRuneInfo->GetObject().ActiveSelf());  // the selected one is the worn one
    EXPECT_EQ(popup->selectRuneInfo->labelState->GetText(), "Worn");

    // With pk 2 selected and pk 3 worn, both panels are shown side by side for comparison.
    popup->ClickRune(*popup->runeSlotList[0]);
    EXPECT_TRUE(popup->equipRuneInfo->GetObject().ActiveSelf());
    EXPECT_EQ(popup->labelEquip->GetText(), "Equip");
    EXPECT_EQ(popup->selectRuneInfo->labelState->GetText(), "Owned");
    EXPECT_EQ(popup->equipRuneInfo->labelState->GetText(), "Worn");
    // The same button puts on and takes off: the first click changes the worn pk from 3 to 2, the
    // second one, with 2 selected and worn, clears it to 0 and hides the mark.
    popup->ClickEquip();
    EXPECT_EQ(DataManager::character.runeTrianglePK, 2);
    EXPECT_EQ(popup->iconEquip->Parent(), &popup->runeSlotList[0]->GetObject());
    EXPECT_EQ(popup->labelEquip->GetText(), "Unequip");
    popup->ClickEquip();
    EXPECT_EQ(DataManager::character.runeTrianglePK, 0);
    EXPECT_FALSE(popup->iconEquip->ActiveSelf());
}

TEST_F(RunePopupTest, AWornRuneIsNotSoldAndAFullOneIsNotEnchanted) {
    Own(1, kTriangleLow).reinforceCount = 2;
    DataManager::spirit.runeTrianglePK = 1;  // worn by the other character counts too
    PopupInvenRune* popup = OpenRunes();
    ASSERT_TRUE(popup);
    // The sell button only looks disabled. It still takes the click, so that the player gets a
    // toast with the reason.
    EXPECT_EQ(popup->buttonSell->normalSprite, "btn_disabled");
    popup->ClickSell();
    Frames(1);
    EXPECT_EQ(LastToast(), "An equipped rune cannot be sold.");
    popup->ClickReinforce();
    Frames(1);
    EXPECT_EQ(LastToast(), "This rune is fully enchanted.");
    EXPECT_EQ(DataManager::inven.runeList.list.size(), 1u);
}

TEST_F(RunePopupTest, ARefillAfterASaleSelectsTheSameSlotOrTheLast) {
    Own(1, kTriangleHigh);
    Own(2, kTriangleLow);
    PopupInvenRune* popup = OpenRunes();
    ASSERT_TRUE(popup);
    // The last rune is sold: its slot index is past the end, so the new last rune is selected.
    DataManager::inven.runeList.list.pop_back();
    // Stands for the slot of the sold rune. One rune is left, so index 1 is past the end and slot
    // 0, pk 1, is selected; lastIndex then returns to -1, so the next refill does not use it
    // again.
    popup->lastIndex = 1;
    popup->SetTab(popup->tab);
    EXPECT_EQ(SelectedPk(*popup), 1);
    EXPECT_EQ(popup->lastIndex, -1);
    EXPECT_EQ(popup->ShownRuneSlots(), 1);
}

TEST_F(RunePopupTest, AnItemTabSwapsToTheInventoryOnThatSlot) {
    // A leftover item choice, to show that switching to the ring tab clears it instead of opening
    // on a sword.
    PopupInven::selectItemData = Row(kSword);
    PopupInvenRune* popup = OpenRunes();
    ASSERT_TRUE(popup);
    popup->ClickTabInven(*popup->GetObject().Find("Body/Contents/Ring"));
    EXPECT_EQ(PopupInven::tab, ItemKind::ACC);
    EXPECT_EQ(PopupInven::category, ItemCategory::Ring);
    EXPECT_FALSE(PopupInven::selectItemData);
    // This popup is closing as soon as the click returns; the inventory is looked for two frames
    // later.
    EXPECT_EQ(popup->state, BasePopup::STATE::CLOSE);
    Frames(2);
    EXPECT_TRUE(Open<PopupInven>(PopupInven::kName));
}

TEST_F(RunePopupTest, TheRunePanelShowsItsAbilitiesAndHowFullTheyAre) {
    RuneData& tenth = Own(1, kTriangleLow, 4);  // each ability at 4 of 40
    EXPECT_DOUBLE_EQ(rune_text::Quality(tenth), 10);
    RuneData& mixed = Own(2, kTriangleLow, 1);
    // The values are changed after Own has set them to 1, which would give 2.5 %. The expected
    // 5.42 shows that Quality reads the current values and rounds to two decimals.
    mixed.abilityValue = {1, 2, 3.5f};  // (1 + 2 + 3.5) / 40 / 3 = 5.41666… % → 5.42
    EXPECT_DOUBLE_EQ(rune_text::Quality(mixed), 5.42);
    EXPECT_EQ(rune_text::Value(1500), "1.5K");
    EXPECT_EQ(rune_text::Value(3.5f), "3.50");
}

}  // namespace

/*
 * Drives the item panel made by BuildInfoItem on a bare object and checks its labels, buttons and
 * toasts against the inventory. Tests usually change an item, skill or purse directly and then
 * call Show, which makes the panel draw the new state. Presses go through the OnClick methods,
 * whose effects are read back from DataManager, in places from the saved text too. The static
 * PopupInven::targetType and PopupInven::tab say whose equipment and which kind are meant, so they
 * are set before the call that reads them.
 */
#include "screens/inventory/info_item.h"

#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "foundation/data/global.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "screens/inventory/info_item_layout.h"
#include "screens/inventory/inventory_fixture.h"

namespace {

using namespace inventory_test;

struct InfoItemTest : InventoryTest {
    InfoItem* info = nullptr;
    // Raised by the callback that a test hands to Init.
    int redraws = 0;
    int gradeOpened = 0;

    void SetUp() override {
        InventoryTest::SetUp();
        InfoItemParts parts;
        parts.onGrade = [this] { ++gradeOpened; };
        info = BuildInfoItem(engine::Object::Create("Screen"), 600, parts);
    }
    // Prefers the owned item, which carries its own level and experience, and falls back to the
    // table's row for one not owned. That choice decides whether the panel shows equipment or
    // something to obtain.
    void Show(int id) { info->ChangeItem(Owned(id) ? Owned(id) : Row(id)); }
    std::string Text(const engine::Ref<engine::Label>& label) { return label->GetText(); }
    template <class T>
    bool Shown(const engine::Ref<T>& part) {
        return part->GetObject().ActiveSelf();
    }
    // An object reference would match the template as well, but overload resolution prefers this
    // plain function, which asks the object itself instead of going through a component.
    bool Shown(const engine::Ref<engine::Object>& part) { return part->ActiveSelf(); }
};

TEST_F(InfoItemTest, AnOwnedWeaponShowsItsNameStatSkillsAndExperience) {
    ItemPtr sword = Owned(kSword);
    sword->reinforce = 3;
    // The level was written directly, so this runs before the panel or the checks read values that
    // go with a level.
    sword->CheckReinforce();
    sword->exp = 7;
    Show(kSword);

    EXPECT_EQ(Text(info->InfoName), "[7bff71][High][-] [E39B42]Sword[-] [7bff71]+3[-]");
    EXPECT_EQ(Text(info->InfoText),
              engine::FormatText("Attack {0} [8DE0FF](+{1})[-]", sword->atk, sword->atk - sword->atk_real));
    EXPECT_EQ(Text(info->InfoAbility_1), "[8DE0FF]Strength +7");  // 5 and 2 a level, at the item's level 1
    EXPECT_EQ(Text(info->InfoAbility_2), "[8DE0FF]Guard +1");
    EXPECT_EQ(Text(info->InfoAbility_3), "");  // no third skill
    // The percentage is an integer division and so is rounded down.
    EXPECT_EQ(Text(info->labelExp), engine::FormatText("7/{0} ({1}%)", sword->needExp, 7 * 100 / sword->needExp));
    EXPECT_TRUE(Shown(info->btnGrade));
    EXPECT_EQ(Text(info->InfoHave), "Owned");
    // Worn by the hero: the equip button does not act, and pressing it says why.
    EXPECT_FALSE(info->EquipReacts());
    EXPECT_EQ(info->btnEquip->normalSprite, "btn_disabled");
    EXPECT_TRUE(info->ReinforceReacts());
    EXPECT_FALSE(Shown(info->btnBuy));
    EXPECT_FALSE(Shown(info->InfoBuy));
    // A button that does not react can still be pressed; it answers with a toast instead of
    // acting.
    info->OnClickEquip();
    Frames(1);
    EXPECT_EQ(LastToast(), "Already on.");
}

// A chain of rank-ups is followed to its last grade, while an item that cannot level says so and
// an outfit shows only its kind.
TEST_F(InfoItemTest, TheTopGradeLineFollowsTheRankUpChainToItsEnd) {
    Show(kChain1);
    EXPECT_EQ(Text(info->InfoAbility_Grade), "Final grade [ff00c0][Eternal][-]");
    Show(kRing);  // cannot level
    EXPECT_EQ(Text(info->InfoAbility_Grade), "[CD3739]Cannot level");
    EXPECT_FALSE(Shown(info->btnGrade));
    EXPECT_EQ(Text(info->InfoText), "A plain ring");
    Show(kRobe);
    EXPECT_EQ(Text(info->InfoAbility_Grade), "Outfit");
}

TEST_F(InfoItemTest, TheBarShowsTheLevelsProgressAndGlowsWhenReady) {
    ItemPtr sword = Owned(kSword);
    struct Case {
        int level;
        int64_t exp;  // -1: exactly what the level needs, -2: twice that
        const char* label;
        float bar;
        bool glows;
    } cases[] = {
        {1, 0, "0/{0} (0%)", 0, false},
        {1, -1, "{0}/{0} (100%)", 1, true},
        {1, -2, "{0}/{0} (100%)", 1, true},  // what waits beyond the need is not shown
        {sword->MaxLevel(), 0, "EXP MAX!", 1, false},
    };
    for (const Case& c : cases) {
        sword->reinforce = c.level;
        // The order matters: the experience set next is a multiple of needExp, which must belong
        // to the level just written.
        sword->CheckReinforce();
        // Negative values are multipliers, so -2 gives twice needExp; zero is used as it is.
        sword->exp = c.exp < 0 ? -c.exp * sword->needExp : c.exp;
        Show(kSword);
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Text(info->labelExp), engine::FormatText(c.label, sword->needExp));
        EXPECT_FLOAT_EQ(info->SliderExp->Value(), c.bar);
        EXPECT_EQ(info->effectExp->ActiveSelf(), c.glows);
        EXPECT_EQ(Shown(info->SliderExpEffect), c.glows);
        EXPECT_EQ(info->labelExp->style.gradient, c.glows);
    }
}

TEST_F(InfoItemTest, AnItemForSaleListsItsConditionsAndSellsOnlyWhenAllAreMet) {
    SetGold(1000);
    Show(kSaleB);  // needs skill A at 6 (it gives 5) and the axe at level 4 (it is at 1)
    EXPECT_EQ(Text(info->InfoHave), "Not owned");
    EXPECT_TRUE(Shown(info->InfoBuy));
    EXPECT_EQ(Text(info->InfoBuy_0), "To Buy");
    // Red marks a condition not met and green one that is; both lines must turn green before the
    // buy button reacts.
    EXPECT_EQ(Text(info->InfoBuy_1), "[FF2A00]Strength +{0} +6[-]");
    EXPECT_EQ(Text(info->InfoBuy_2), "[FF2A00][Mid] Axe +4");
    EXPECT_EQ(Text(info->InfoAbility_1), "");
    EXPECT_FALSE(info->BuyReacts());
    EXPECT_TRUE(Shown(info->btnBuy));
    EXPECT_FALSE(Shown(info->btnShortcut));
    EXPECT_FALSE(Shown(info->btnEquip));

    info->OnClickBuy();
    Frames(1);
    EXPECT_EQ(LastToast(), "Meet it first.");
    EXPECT_EQ(Gold(), 1000);

    // The skill now gives 7 where 6 is needed, and the axe reaches exactly the level 4 asked for,
    // so meeting a condition exactly is enough.
    DataManager::skill.Get(kSkillA).reinforce = 1;  // 5 + 2 = 7
    Owned(kAxe)->reinforce = 4;
    Show(kSaleB);
    EXPECT_EQ(Text(info->InfoBuy_1), "[67D93F]Strength +{0} +6[-]");
    EXPECT_EQ(Text(info->InfoBuy_2), "[67D93F][Mid] Axe +4");
    EXPECT_TRUE(info->BuyReacts());
    EXPECT_EQ(Text(info->labelBuyCost), "200");
    info->OnClickBuy();
    info->OnClickBuy();  // a second press finds it owned and charges nothing
    // 1000 - 200 = 800, charged once in spite of two presses.
    EXPECT_EQ(Gold(), 800);
    // Reads the stored value, which shows that the purchase was saved and not only applied in
    // memory.
    EXPECT_EQ(DataManager::LOADDATA("Gold", "", false), "800");
    EXPECT_TRUE(DataManager::inven.isHaveItem(ItemKind::WEAPON, kSaleB));
    EXPECT_NE(DataManager::LOADDATA("WeaponData", "", false).find("104"), std::string::npos);
    EXPECT_EQ(Text(info->InfoHave), "Owned");
    EXPECT_TRUE(info->EquipReacts());
}

TEST_F(InfoItemTest, APurchaseTheWalletCannotCoverChangesNothing) {
    SetGold(50);
    Show(kSaleC);
    // The conditions alone decide whether the button reacts. Too little gold shows in the colour
    // of the price and is refused on the press, before gold or ownership changes.
    EXPECT_TRUE(info->BuyReacts());
    EXPECT_EQ(info->labelBuyCost->color, engine::theme::kCannotPay);
    info->OnClickBuy();
    Frames(1);
    EXPECT_EQ(Gold(), 50);
    EXPECT_FALSE(DataManager::inven.isHaveItem(ItemKind::WEAPON, kSaleC));
    EXPECT_EQ(LastToast(), "Too little.");
}

TEST_F(InfoItemTest, WhatCannotBeBoughtPointsToWhereItIsMade) {
    Show(kCape);  // made at the crafting bench
    EXPECT_EQ(Text(info->InfoBuy_0), "To Obtain");
    EXPECT_EQ(Text(info->InfoBuy_1), "[FF2A00]Order");
    EXPECT_FALSE(Shown(info->btnBuy));
    // The shortcut takes the place of the buy button for an item that is made and not sold.
    EXPECT_TRUE(Shown(info->btnShortcut));
}

TEST_F(InfoItemTest, TheSpiritCountsEveryOutfitAsWornAndCannotPutOneOn) {
    PopupInven::targetType = MainSkillType::Spirit;
    Show(kRobe);
    EXPECT_EQ(Text(info->labelEquip), "Unequip");
    // The button does react here, unlike for a worn weapon, but pressing it only gives a toast and
    // the spirit's costume id stays 0.
    EXPECT_TRUE(info->EquipReacts());
    info->OnClickEquip();
    Frames(1);
    EXPECT_EQ(LastToast(), "Cannot be equipped.");
    EXPECT_EQ(DataManager::spirit.costumeid, 0);
}

TEST_F(InfoItemTest, TheHeroPutsOnAnOutfitAndTheSameButtonTakesItOff) {
    Show(kRobe);
    EXPECT_EQ(Text(info->labelEquip), "Equip");
    info->OnClickEquip();
    EXPECT_EQ(DataManager::character.costumeid, kRobe);
    EXPECT_EQ(Text(info->labelEquip), "Unequip");
    EXPECT_NE(DataManager::LOADDATA("CharacterData", "", false).find(std::to_string(kRobe)), std::string::npos);
    info->OnClickEquip();
    // An id of 0 stands for no outfit, so the second press empties the slot.
    EXPECT_EQ(DataManager::character.costumeid, 0);
    EXPECT_EQ(Text(info->labelEquip), "Equip");
}

TEST_F(InfoItemTest, EquippingTheSpiritsWeaponCountsForItsMission) {
    PopupInven::targetType = MainSkillType::Spirit;
    Show(kAxe);
    ASSERT_TRUE(info->EquipReacts());
    info->OnClickEquip();
    EXPECT_EQ(DataManager::spirit.weaponId, kAxe);
    // The hero keeps the sword: only the requested character's slot is changed.
    EXPECT_EQ(DataManager::character.weaponId, kSword);
    EXPECT_FALSE(info->EquipReacts());
}

TEST_F(InfoItemTest, WhatCannotBeHammeredIsRefused) {
    Show(kRing);
    EXPECT_FALSE(info->ReinforceReacts());
    info->OnClickReinforce(nullptr);
    Frames(1);
    EXPECT_EQ(LastToast(), "Cannot level");
}

TEST_F(InfoItemTest, WithoutAnItemEveryLineSaysNoneAndNothingActs) {
    PopupInven::tab = ItemKind::DELIVERY;
    // With nothing to show for this kind, Init still runs its callback, exactly once, and draws
    // the panel with placeholders.
    info->Init({[this] { ++redraws; }}, nullptr);
    EXPECT_FALSE(info->lastItemData);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(Text(info->InfoName), "None");
    EXPECT_EQ(Text(info->InfoAbility_3), "None");
    EXPECT_EQ(info->SpriteIconLine->SpriteName(), "item_box_line_1");
    EXPECT_FALSE(info->EquipReacts());
    EXPECT_FALSE(Shown(info->btnBuy));
    EXPECT_FALSE(Shown(info->btnShortcut));
    EXPECT_FALSE(Shown(info->InfoBuy));
}

TEST_F(InfoItemTest, OpeningShowsTheWornItemOfTheRequestedSlot) {
    PopupInven::tab = ItemKind::WEAPON;
    info->Init({}, nullptr);
    EXPECT_EQ(info->lastItemData->id, kSword);
    // A tab of another kind moves to the first of that kind's list; the same kind keeps the item.
    info->ChangeTab(ItemKind::WEAPON, ItemCategory::None);
    EXPECT_EQ(info->lastItemData->id, kSword);
    info->ChangeTab(ItemKind::SHIELD, ItemCategory::None);
    EXPECT_EQ(info->lastItemData->id, kShield);
    // Rings: nothing worn, so the first owned ring; auras: the owned one.
    info->ChangeItem(ItemKind::ACC, ItemCategory::Ring);
    EXPECT_EQ(info->lastItemData->id, kRing);
    // A worn ring must not be taken for an aura: both share the kind ACC, so only the category
    // tells their slots apart.
    DataManager::character.ringId = kRing;
    info->ChangeItem(ItemKind::ACC, ItemCategory::Aura);
    EXPECT_EQ(info->lastItemData->id, kAura);  // no aura owned: the first to be had
}

TEST_F(InfoItemTest, BrowsingStopsAtEitherEndOfTheList) {
    Show(kSword);
    info->OnClickPrevItem();
    EXPECT_EQ(info->lastItemData->id, kSword);  // the first owned weapon
    info->OnClickNextItem();
    EXPECT_EQ(info->lastItemData->id, kAxe);
    info->OnClickNextItem();
    EXPECT_EQ(info->lastItemData->id, kChain1);
    // Already at the last owned weapon, so the list neither wraps round to the sword nor runs on
    // into weapons not owned.
    info->OnClickNextItem();
    EXPECT_EQ(info->lastItemData->id, kChain1);
}

// The answer depends on the character, the kind and the category together. The worn ring's id
// asked about as an earring is not worn, the spirit counts the robe as worn without having put it
// on, and a target that is neither hero nor spirit wears nothing, not even the hero's sword.
TEST_F(InfoItemTest, TheWornSlotIsAskedOfTheRequestedCharacter) {
    DataManager::character.ringId = kRing;
    DataManager::spirit.auraId = kAura;
    struct Case {
        MainSkillType who;
        int id;
        ItemKind kind;
        ItemCategory category;
        bool worn;
    } cases[] = {
        {MainSkillType::Character, kSword, ItemKind::WEAPON, ItemCategory::Sword, true},
        {MainSkillType::Character, kAxe, ItemKind::WEAPON, ItemCategory::Hammer, false},
        {MainSkillType::Character, kRing, ItemKind::ACC, ItemCategory::Ring, true},
        {MainSkillType::Character, kRing, ItemKind::ACC, ItemCategory::Earring, false},
        {MainSkillType::Character, kRobe, ItemKind::COSTUME, ItemCategory::Costume, false},
        {MainSkillType::Spirit, kAura, ItemKind::ACC, ItemCategory::Aura, true},
        {MainSkillType::Spirit, kRobe, ItemKind::COSTUME, ItemCategory::Costume, true},
        {MainSkillType::Reinforce, kSword, ItemKind::WEAPON, ItemCategory::Sword, false},
    };
    for (const Case& c : cases) {
        // CheckEquipId is not told the character; it reads this static, which must therefore be
        // set before each call.
        PopupInven::targetType = c.who;
        EXPECT_EQ(InfoItem::CheckEquipId(c.id, c.kind, c.category), c.worn) << c.id << " for " << int(c.who);
    }
}

}  // namespace

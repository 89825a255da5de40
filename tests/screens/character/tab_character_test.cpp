/*
 * Covers the character tab, which holds a page for the hero, one for the spirit and one for
 * reinforcing. ChangeTab brings one page to the front, and the hero and spirit pages each turn
 * between two sets of equipment slots. Clicking a slot writes a request into static PopupInven
 * fields and then opens the matching bag. The fixture loads the tables before the characters that
 * use them and builds the tab last.
 */
#include "screens/character/tab_character.h"

#include <gtest/gtest.h>

#include "economy/characters/character.h"
#include "foundation/startup/game_scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_sprite.h"
#include "screens/character/tab_character_item.h"
#include "screens/character/tab_character_layout.h"
#include "screens/character/tab_character_pages.h"
#include "screens/inventory/inventory_templates.h"
#include "screens/inventory/popup_inven.h"
#include "screens/hero_shop_fixture.h"

namespace {

struct TabCharacterTest : screens_test::ScreenTest {
    TabCharacter* tab = nullptr;

    void SetUp() override {
        ScreenTest::SetUp();
        WriteCharacters();
        WriteItems({});
        LoadItemTables();
        DataManager::TChar.LoadData();
        Global::T_MAX_LEVEL = 200;
        DataManager::character.LoadData(DataManager::CHARACTER_DATA_KEY, SkillTarget::Character);
        DataManager::spirit.LoadData(DataManager::SPIRIT_DATA_KEY, SkillTarget::Spirit);
        // This flag is static, so TearDown has to put it back for the tests that follow.
        GameSceneManager::isLoaded = true;
        RegisterInventoryTemplates();
        tab = BuildTabCharacter(engine::Object::Create("Tabs"));
        tab->GetObject().SetActive(true);
        tab->Open();
    }
    void TearDown() override {
        GameSceneManager::isLoaded = false;
        ScreenTest::TearDown();
    }
    // Any type but Spirit returns the hero's page, Reinforce included, so this helper cannot reach
    // the reinforce page.
    TabCharacter_Tab& Page(MainSkillType type) {
        if (type == MainSkillType::Spirit) return *tab->spirit;
        return *tab->character;
    }
    // The index starts at 0 while the object names start at 1, so index 3 is the object "Slot_4".
    TabCharacter_Item& Slot(MainSkillType type, int i) { return *Page(type).slots[size_t(i)]; }
};

TEST_F(TabCharacterTest, TheEvolveButtonLightsUpOnlyAtTheTopLevelOfAFormThatEvolves) {
    struct Case {
        int form, level;
        bool able;
    };
    // Level 59 is one short of form 1's top. Form 2 at 200 is at its own top but has no next form,
    // so the level alone is not enough.
    for (const Case& c : {Case{1, 59, false}, Case{1, 60, true}, Case{2, 200, false}}) {
        Character& hero = DataManager::character;
        hero.objectData.id = c.form;
        hero.objectData.level = c.level;
        hero.SyncData();
        tab->Refresh();
        EXPECT_EQ(tab->character->isEvolutionAble, c.able) << c.form << " " << c.level;
        auto* button = tab->character->buttonEvolve->GetComponent<engine::Button>();
        // Comparing the two booleans checks both directions: the sprite is btn_buy when the hero
        // can evolve and something else when he cannot.
        EXPECT_EQ(button->normalSprite == "btn_buy", c.able) << button->normalSprite;
    }
}

TEST_F(TabCharacterTest, TheSecondEquipmentPageHoldsTheRunesAndOnlyTheHeroWearsAnOutfit) {
    tab->ChangeTab(MainSkillType::Spirit);
    EXPECT_TRUE(tab->spirit->GetObject().ActiveSelf());
    EXPECT_FALSE(tab->character->GetObject().ActiveSelf());
    tab->spirit->OnClickPageRight();
    EXPECT_EQ(tab->spirit->pageNum, 1);
    EXPECT_EQ(Slot(MainSkillType::Spirit, 0).category, ItemCategory::RuneTriangle);
    EXPECT_EQ(Slot(MainSkillType::Spirit, 1).category, ItemCategory::RuneSquare);
    // The spirit has nothing to wear in the last two slots of this page, so they have no kind and
    // show the empty background.
    for (int i : {2, 3}) {
        EXPECT_EQ(Slot(MainSkillType::Spirit, i).kind, ItemKind::NONE);
        EXPECT_EQ(Slot(MainSkillType::Spirit, i).spriteBackground[0]->SpriteName(),
                  TabCharacter_Item::kBackgroundEmpty);
    }
    EXPECT_EQ(TextAt(&tab->spirit->GetObject(), "Page"), "2 / 2");

    // Each page keeps its own page; both arrows turn between the two.
    tab->ChangeTab(MainSkillType::Character);
    EXPECT_EQ(tab->character->pageNum, 0);
    // Turning left from page 0 wraps to page 1, where the hero has an outfit in the slot that is
    // empty for the spirit. A second turn returns to page 0.
    tab->character->OnClickPageLeft();
    EXPECT_EQ(Slot(MainSkillType::Character, 2).kind, ItemKind::COSTUME);
    tab->character->OnClickPageLeft();
    EXPECT_EQ(Slot(MainSkillType::Character, 0).kind, ItemKind::WEAPON);
    EXPECT_EQ(Slot(MainSkillType::Character, 3).category, ItemCategory::Ring);
    tab->ChangeTab(MainSkillType::Spirit);
    // The hero's page was turned twice in between, yet the spirit's is still on 1.
    EXPECT_EQ(tab->spirit->pageNum, 1);
}

TEST_F(TabCharacterTest, AHiddenTabSkipsTheBroadcastAndItsPageRedrawsWhenShown) {
    auto level = [&] { return TextAt(&tab->character->GetObject(), "Stats/Level"); };
    EXPECT_EQ(level(), "Lv.1");
    tab->GetObject().SetActive(false);
    // The level changes while the tab is hidden. Refresh then leaves the old text, and showing the
    // tab is enough to draw the new level without another Refresh.
    DataManager::character.objectData.level = 7;
    tab->Refresh();
    EXPECT_EQ(level(), "Lv.1");
    tab->GetObject().SetActive(true);
    EXPECT_EQ(level(), "Lv.7");
}

TEST_F(TabCharacterTest, ThePageTabsPickThePageByName) {
    // The hero comes last, so the checks after the loop also prove that the reinforce page was
    // hidden again.
    for (auto [name, type] : {std::pair{TabCharacter::kTabSmith, MainSkillType::Reinforce},
                              std::pair{TabCharacter::kTabSpirit, MainSkillType::Spirit},
                              std::pair{TabCharacter::kTabHero, MainSkillType::Character}}) {
        Click(&tab->GetObject(), name);
        EXPECT_EQ(tab->tabType, type);
    }
    EXPECT_TRUE(tab->character->GetObject().ActiveSelf());
    EXPECT_FALSE(tab->reinforce->GetObject().ActiveSelf());
}

TEST_F(TabCharacterTest, ASlotOpensTheInventoryForItsKindAndAnEmptySlotDoesNothing) {
    tab->ChangeTab(MainSkillType::Spirit);
    // On this page the fourth slot has no kind, so the click must open neither the equipment bag
    // nor the rune bag.
    tab->spirit->UpdatePage(1);
    Click(&tab->spirit->GetObject(), "Slot_4");
    Frames(1);
    EXPECT_EQ(CountOpen(PopupInven::kName), 0);
    EXPECT_EQ(CountOpen("Panel_InvenRune"), 0);

    tab->spirit->UpdatePage(0);
    Click(&tab->spirit->GetObject(), "Slot_4");
    // The request is complete as soon as the click returns; the popup itself is counted after a
    // frame has run.
    EXPECT_EQ(PopupInven::tab, ItemKind::ACC);
    EXPECT_EQ(PopupInven::category, ItemCategory::Ring);
    EXPECT_EQ(PopupInven::targetType, MainSkillType::Spirit);
    EXPECT_EQ(PopupInven::type, InvenType::Character);
    Frames(1);
    EXPECT_EQ(CountOpen(PopupInven::kName), 1);
    PopupInven::ResetRequest();
}

TEST_F(TabCharacterTest, TheSquareRuneSlotOpensTheRuneBagOnTheSquares) {
    tab->character->UpdatePage(1);
    // The second slot of page 1 holds square runes, so the request must carry that category and
    // not just the rune kind.
    Click(&tab->character->GetObject(), "Slot_2");
    Frames(1);
    EXPECT_EQ(CountOpen("Panel_InvenRune"), 1);
    EXPECT_EQ(PopupInven::tab, ItemKind::RUNE);
    EXPECT_EQ(PopupInven::category, ItemCategory::RuneSquare);
    PopupInven::ResetRequest();
}

}  // namespace

/*
 * Runs the evolution popup through refusal, payment and the finished view, with form 1 evolving
 * into form 2 at level 60 for 800 medals. The hero and the medals live in static DataManager
 * state, so a test sets them first, opens the popup and then reads the same state back. The popup
 * switches between its Main and Done views to show the outcome.
 */
#include <gtest/gtest.h>

#include "economy/characters/character.h"
#include "foundation/popups/popup_info.h"
#include "screens/character/popup_evolution.h"
#include "screens/hero_shop_fixture.h"

namespace {

struct EvolutionTest : screens_test::ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        WriteCharacters();
        WriteItems({});
        LoadItemTables();
        DataManager::TChar.LoadData();
        Global::T_MAX_LEVEL = 200;
        DataManager::character.LoadData(DataManager::CHARACTER_DATA_KEY, SkillTarget::Character);
    }
    // The id and level are written straight into the hero's data, so SyncData has to follow before
    // the popup reads the hero.
    void HeroAt(int level, int formId = 1) {
        Character& hero = DataManager::character;
        hero.objectData.id = formId;
        hero.objectData.level = level;
        hero.SyncData();
    }
    engine::BigInt Medals() { return DataManager::inven.GetMoney(MoneyType::Medal).Get(); }
    // One frame runs between the request and the lookup, and callers assert the result before
    // using it.
    PopupEvolution* OpenPopup() {
        ui->ShowEvolutionPopup();
        Frames(1);
        return Open<PopupEvolution>(PopupEvolution::kName);
    }
};

TEST_F(EvolutionTest, BelowTheTopLevelTheHeroOnlyHearsWhyAndPaysNothing) {
    HeroAt(59);
    // 5000 medals more than cover the price of 800, so the level alone causes the refusal.
    DataManager::inven.GetMoney(MoneyType::Medal).AddValue(5000, false);
    PopupEvolution* popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Main->ActiveSelf());
    EXPECT_FALSE(popup->isAble);

    Click(&popup->GetObject(), "Body/Main/Evolve");
    Frames(1);
    EXPECT_EQ(CountOpen("Panel_Info"), 1);
    EXPECT_EQ(Medals(), 5000);
    EXPECT_EQ(DataManager::character.objectData.id, 1);
    EXPECT_TRUE(popup->Main->ActiveSelf());
}

TEST_F(EvolutionTest, AtTheTopLevelTheHeroPaysOnceEvolvesAndTheDoneViewShowsTheNewForm) {
    HeroAt(60);
    DataManager::inven.GetMoney(MoneyType::Medal).AddValue(2000, false);
    PopupEvolution* popup = OpenPopup();
    ASSERT_TRUE(popup);
    Click(&popup->GetObject(), "Body/Main/Evolve");
    // 2000 - 800 = 1200; a second charge would leave 400.
    EXPECT_EQ(Medals(), 1200);
    EXPECT_EQ(DataManager::character.objectData.id, 2);
    EXPECT_EQ(DataManager::character.characterData.max_level, 200);
    EXPECT_FALSE(popup->Main->ActiveSelf());
    EXPECT_TRUE(popup->Done->ActiveSelf());
    // The stored text already holds the new id, so evolving saves the hero without a separate save
    // by the test.
    EXPECT_NE(DataManager::LOADDATA(DataManager::CHARACTER_DATA_KEY, "").find("\"id\":2"), std::string::npos);

    // The button is gone with the main view; pressing it again (a second tap in the same frame) pays nothing more.
    popup->OnClickEvolution();
    EXPECT_EQ(Medals(), 1200);
    EXPECT_EQ(DataManager::character.objectData.id, 2);
}

TEST_F(EvolutionTest, ARefusedPaymentLeavesTheHeroAsHeWas) {
    HeroAt(60);
    // One medal short of the price, at a level that would otherwise allow it.
    DataManager::inven.GetMoney(MoneyType::Medal).AddValue(799, false);
    PopupEvolution* popup = OpenPopup();
    ASSERT_TRUE(popup);
    popup->OnClickEvolution();
    EXPECT_EQ(Medals(), 799);
    EXPECT_EQ(DataManager::character.objectData.id, 1);
    EXPECT_TRUE(popup->Main->ActiveSelf());
}

TEST_F(EvolutionTest, TheLastFormOpensOnTheDoneView) {
    // Form 2 has nothing to evolve into, so there is no Main view to offer even at its top level.
    HeroAt(200, 2);
    PopupEvolution* popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->Main->ActiveSelf());
    EXPECT_TRUE(popup->Done->ActiveSelf());
    EXPECT_EQ(popup->data.id, 2);
}

}  // namespace

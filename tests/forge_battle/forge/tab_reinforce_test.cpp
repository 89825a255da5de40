/*
 * Drives the forge tab without its screen: buying levels and ranks, what the anvil shows, strokes,
 * the smith's stamina and the choice of item. Most tests write the selected item's level and
 * experience directly, call a handler or run frames, and then compare the item with the gold or
 * rubies left. The base fixture starts each test with item 101 on the anvil, 1000 gold and 100
 * rubies. The last fixture adds an artifact that buys level-ups by itself, with the managers it
 * needs.
 */
#include "forge_battle/forge/tab_reinforce.h"

#include "economy/inventory/inven.h"
#include "economy/items/item_data.h"
#include "forge_battle/forge/forge_fixture.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/clock/time_manager.h"
#include "foundation/popups/popup_info.h"
#include "foundation/popups/shared_popup_templates.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"

namespace {

struct Forge : forge_test::ForgeTest {};

TEST_F(Forge, ALevelUpIsChargedOnlyWhenItIsGranted) {
    ItemData& sword = *tab->selectItemData;
    // One point short of the need is the nearest refusal: neither gold nor level may change.
    sword.exp = sword.needExp - 1;
    tab->OnClickReinforce();
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(sword.reinforce, 0);

    sword.exp = sword.needExp;
    // Read before the click, so that it is the price of the level being bought and not of the next
    // one.
    const int64_t price = sword.GetLevelUpCost();
    tab->OnClickReinforce();
    EXPECT_EQ(Gold(), 1000 - price);
    EXPECT_EQ(sword.reinforce, 1);
    // The need was met exactly, so nothing is left over.
    EXPECT_EQ(sword.exp, 0);

    // At its grade's top level nothing more is sold, however much experience it holds.
    sword.reinforce = sword.MaxLevel();
    sword.exp = 10000;
    tab->OnClickReinforce();
    EXPECT_EQ(sword.reinforce, sword.MaxLevel());
    EXPECT_EQ(Gold(), 1000 - price);
}

TEST_F(Forge, AnItemThatCannotBeLevelledIsNeverCharged) {
    tab->ChangeSelectItem(DataManager::inven.FindItemData(104));
    // Far more experience than any level needs, so only the item's lack of a payment can be the
    // reason for refusing.
    tab->selectItemData->exp = 100000;
    tab->OnClickReinforce();
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(tab->selectItemData->reinforce, 0);
}

TEST_F(Forge, ARankUpIsChargedOnlyWhenItsSuccessorIsMade) {
    tab->ChangeSelectItem(DataManager::inven.FindItemData(103));
    // At the top level the rank-up would be due, but successor 999 is not in the table: the rubies
    // stay and the item keeps its id.
    tab->selectItemData->reinforce = tab->selectItemData->MaxLevel();
    tab->OnClickRankUp();
    EXPECT_EQ(Ruby(), 100);
    EXPECT_EQ(tab->selectItemData->id, 103);

    tab->ChangeSelectItem(DataManager::inven.FindItemData(101));
    ItemData& sword = *tab->selectItemData;
    tab->OnClickRankUp();  // not at the top level yet
    EXPECT_EQ(Ruby(), 100);
    sword.reinforce = sword.MaxLevel();
    const int32_t price = sword.GetRankUpCost();
    tab->OnClickRankUp();
    EXPECT_EQ(Ruby(), 100 - price);
    // Read through the tab again instead of through sword, because the selection has moved on to
    // the successor.
    EXPECT_EQ(tab->selectItemData->id, 102);
    // The new choice is stored as text under the key that Open() reads its choice from, so the
    // successor is still selected later.
    EXPECT_EQ(DataManager::LOADDATA(TabReinforce::SELECT_ID, ""), "102");
    EXPECT_TRUE(DataManager::inven.isHaveItem(ItemKind::WEAPON, 102));
}

TEST_F(Forge, TheAnvilShowsTheComingLevelUpUntilSomethingIsOnSaleAndThenWhetherItCanBePaid) {
    // InfoUpdate() writes to the tab's widget references, and with no screen built the test
    // supplies bare objects for those it reads.
    auto node = [](const char* name) { return engine::Object::Create(name)->GetRef(); };
    auto label = [](const char* name) {
        return engine::Object::Create(name)->AddComponent<engine::Label>()->GetRef<engine::Label>();
    };
    tab->nextOffer = node("NextOffer");
    tab->nextOfferPrice = node("Price");
    tab->labelNextOfferCost = label("Cost");
    tab->btnReinforce = node("LevelUp");
    tab->btnRankUp = node("RankUp");
    tab->labelReinforceCost = label("LevelUpCost");
    auto shown = [](const engine::Ref<engine::Object>& o) { return o->ActiveSelf(); };

    ItemData& sword = *tab->selectItemData;
    // One point short: the coming level-up is announced with its price, but there is no button to
    // buy it.
    sword.exp = sword.needExp - 1;
    tab->InfoUpdate();
    EXPECT_TRUE(shown(tab->nextOffer) && shown(tab->nextOfferPrice));
    EXPECT_EQ(tab->labelNextOfferCost->GetText(), Global::ConvertSIPrefixes(engine::BigInt(sword.GetLevelUpCost())));
    EXPECT_FALSE(shown(tab->btnReinforce));

    sword.exp = sword.needExp;
    // One gold too little changes the colour of the price, not whether the button is shown; having
    // exactly the price already counts as being able to pay.
    DataManager::inven.GetMoney(MoneyType::Gold).Set(engine::BigInt(sword.GetLevelUpCost() - 1));
    tab->InfoUpdate();
    EXPECT_FALSE(shown(tab->nextOffer));
    EXPECT_TRUE(shown(tab->btnReinforce));
    EXPECT_EQ(tab->labelReinforceCost->color, engine::theme::kCannotPay);
    DataManager::inven.GetMoney(MoneyType::Gold).Set(engine::BigInt(sword.GetLevelUpCost()));
    tab->InfoUpdate();
    EXPECT_EQ(tab->labelReinforceCost->color, engine::theme::kText);

    // At the top level the rank-up button takes the place of both the announcement and the
    // level-up button.
    sword.reinforce = sword.MaxLevel();
    tab->InfoUpdate();
    EXPECT_TRUE(shown(tab->btnRankUp));
    EXPECT_FALSE(shown(tab->nextOffer) || shown(tab->btnReinforce));

    // At the top with no successor to make there is no price to show.
    tab->ChangeSelectItem(DataManager::inven.FindItemData(103));
    // Item 103 at its top level has neither a level nor a rank to buy, so the announcement stays
    // up without a price.
    tab->selectItemData->reinforce = tab->selectItemData->MaxLevel();
    tab->InfoUpdate();
    EXPECT_TRUE(shown(tab->nextOffer));
    EXPECT_FALSE(shown(tab->nextOfferPrice) || shown(tab->btnRankUp));
    // An item that levels with no payment has nothing to sell.
    tab->ChangeSelectItem(DataManager::inven.FindItemData(104));
    tab->InfoUpdate();
    EXPECT_FALSE(shown(tab->nextOffer));
}

TEST_F(Forge, TheShopsBoostTriplesTheSmithsOwnStrokesButNotTaps) {
    const int base = DataManager::blacksmith.data.hammering_exp;
    DataManager::shop.AddExpBoost(60, false);
    tab->reinforceExpRate = 1.5f;
    // Both boosts multiply, and the fraction is dropped at the end: a base of 5 would give 5 × 3 ×
    // 1.5 = 22.5, so 22. The tap below gets the 1.5 alone.
    EXPECT_EQ(tab->ReinforceItem(DataManager::blacksmith.data, false), int(base * 3 * 1.5f));
    EXPECT_EQ(tab->ReinforceItem(DataManager::blacksmith.user, true),
              int(DataManager::blacksmith.user.hammering_exp * 1.5f));
    // Every stroke is stored with the item.
    EXPECT_NE(DataManager::LOADDATA("WeaponData", "").find("\"exp\":" + std::to_string(tab->selectItemData->exp)),
              std::string::npos);
}

TEST_F(Forge, AStoredChoiceThatIsNoLongerOwnedFallsBackToTheHerosWeapon) {
    // Item 102 exists in the table but is not in the inventory, so Open() has to pass over it and
    // take the hero's weapon, 101.
    DataManager::SAVEDATA(TabReinforce::SELECT_ID, "102");
    DataManager::character.weaponId = 101;
    tab->Open();
    ASSERT_NE(tab->selectItemData, nullptr);
    EXPECT_EQ(tab->selectItemData->id, 101);
}

TEST_F(Forge, TheSmithSleepsAtZeroStaminaUnlessTheWakeUpBoostRuns) {
    // The tab is driven without Open(), so its loading state is ended by hand.
    tab->isLoading = false;
    tab->smithData.stamina_reduction_per_time = 8;
    tab->smithData.stamina_reduction_time_interval_second = 1;
    tab->maxStamina = 100;
    // Exactly one drain's worth of stamina is left, so the first interval of 1 s brings it to
    // zero; the 12 frames cover 1.2 s.
    tab->stamina = tab->smithData.stamina_reduction_per_time;
    tab->isHammering = true;  // no automatic stroke in the way
    Frames(12);
    EXPECT_EQ(tab->stamina, 0);
    EXPECT_TRUE(tab->isSleep);
    // Another 10.5 s of sleep, by the end of which the stamina is back at its maximum of 100.
    Frames(105);
    EXPECT_EQ(tab->stamina, 100);

    tab->stamina = tab->smithData.stamina_reduction_per_time;
    tab->isSleep = false;
    tab->isAutoWakeup = true;
    // The same drain with the boost on: instead of falling asleep the smith is back at full
    // stamina within the same 1.2 s.
    Frames(12);
    EXPECT_FALSE(tab->isSleep);
    EXPECT_EQ(tab->stamina, 100);
}

TEST_F(Forge, AStrokeUnderWayWhenTheTownIsHiddenEndsAndTheSmithStrikesOnWhenItComesBack) {
    engine::Object::Create("GameSceneManager")->AddComponent<GameSceneManager>();
    tab->isLoading = false;
    ItemData& sword = *tab->selectItemData;
    ASSERT_TRUE(tab->Hammering());
    // Hidden while the stroke is still moving the tab's object, so the stroke has to finish its
    // work without the animation.
    tab->GetObject().SetActive(false);  // the field dungeon replaces the town
    Frames(5);
    EXPECT_FALSE(tab->isHammering);
    // The interrupted stroke still counts, and the object is back at its resting place; left
    // displaced, it would reappear shifted.
    EXPECT_GT(sword.exp, 0);
    EXPECT_EQ(tab->GetObject().localPosition, tab->originPos);
    // Taken after the interrupted stroke has paid, so any later growth could only come from a new
    // stroke.
    const int64_t hidden = sword.exp;
    Frames(20);
    EXPECT_EQ(sword.exp, hidden);  // no strokes while the town is away

    tab->GetObject().SetActive(true);
    // Nothing calls Hammering() here: the smith has to take up his own strokes again within 2 s.
    Frames(20);
    EXPECT_GT(sword.exp, hidden);
}

/// An owned artifact whose skill buys the forge's level-up every five seconds of game time.
struct ForgeWithAutoLevelUp : forge_test::ForgeTest {
    static constexpr int kSkill = 8, kAutoLevelUp = 13, kPeriod = 5;
    // Called from the base SetUp() before the items are written and the inventory is loaded, so
    // the artifact is owned and its skill is known from the start.
    void MoreTables(std::vector<std::vector<std::string>>& items) override {
        WriteSkills({SkillRow(kSkill, kSkill, 0)}, {EffectRow(kSkill, kAutoLevelUp, 0, kPeriod)}, {});
        items.push_back(forge_test::ItemRow(401, 4, 1, 5, {{8, "1"}, {37, std::to_string(kSkill)}}));
    }
    void SetUp() override {
        ForgeTest::SetUp();
        engine::Object::Create("Time")->AddComponent<TimeManager>();
        engine::Object::Create("Town")->AddComponent<TownManager>()->tabReinforce = tab->GetRef<Tab>();
        RegisterSharedPopupTemplates();
        ui = engine::Object::Create("UI")->AddComponent<UIManager>();
        ui->PopupParent = engine::Object::Create("Popups")->AddComponent<engine::Panel>()->GetRef<engine::Panel>();
        // Comes last, when the time manager, the town with its tab and the popup parent are all in
        // place for the artifact's effect.
        DataManager::inven.CheckArtifact();
    }
    /// Runs frames of 0.1 s and tells whether a toast showed at any of them.
    bool FramesShowAToast(int n) {
        // Looks after every single frame and remembers a hit, since a toast that came and went
        // between two looks would be missed; one already destroyed does not count.
        bool shown = false;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            for (engine::Object* o : ui->PopupParent->GetObject().Children())
                shown = shown || (o->GetComponent<PopupInfo>() && !o->Destroyed());
        }
        return shown;
    }
    UIManager* ui = nullptr;
};

TEST_F(ForgeWithAutoLevelUp, TheArtifactBuysTheLevelUpWhenItCanBePaidAndOtherwiseWaits) {
    ItemData& sword = *tab->selectItemData;
    sword.exp = sword.needExp;
    const int64_t price = sword.GetLevelUpCost();
    // Stops just short of the 5 s period; the two frames after the check carry the time to 5.1 s
    // and past it.
    Frames(49);  // 4.9 s
    EXPECT_EQ(sword.reinforce, 0);
    Frames(2);
    EXPECT_EQ(sword.reinforce, 1);
    EXPECT_EQ(Gold(), 1000 - price);

    // Short of gold: nothing is bought, nothing is charged, and no refusal is shown at every period.
    sword.exp = sword.needExp;
    DataManager::inven.GetMoney(MoneyType::Gold).Set(engine::BigInt(sword.GetLevelUpCost() - 1));
    // From 5.1 s these 51 frames reach 10.2 s, so the second period at 10 s falls within them,
    // with one gold too little to pay.
    EXPECT_FALSE(FramesShowAToast(51));
    EXPECT_EQ(sword.reinforce, 1);
    EXPECT_EQ(Gold(), sword.GetLevelUpCost() - 1);
}

}  // namespace

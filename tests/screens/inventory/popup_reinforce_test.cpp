/*
 * Tests the reinforce popup on a row of two items by opening it through the UI and then calling
 * its buttons and methods. A test sets the item's level and the gold, has the popup re-evaluate
 * itself with InfoUpdate, starts an attempt and runs frames until it ends. It then compares the
 * item, the wallet, the labels and the stored data. The selected row is kept under a stored key,
 * so what was saved earlier decides which item an opening popup shows.
 */
#include "screens/inventory/popup_reinforce.h"

#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "economy/skills/skill.h"
#include "foundation/data/global.h"
#include "foundation/ui/scroll_item.h"
#include "platform/core/composite_format.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/inventory_fixture.h"
#include "screens/inventory/popup_reinforce_check.h"
#include "screens/inventory/popup_reinforce_layout.h"

namespace {

using namespace inventory_test;

struct PopupReinforceTest : InventoryTest {
    void SetUp() override {
        InventoryTest::SetUp();
        RegisterReinforcePopupTemplates();
        // A fixed seed makes the rolls repeat from run to run. The level-up test depends on it to
        // see both a success and a failure within its 80 attempts.
        Global::SeedRandom(5);
    }
    PopupReinforce* OpenPopup() {
        ui->CreatePopup(PopupReinforce::kName);
        Frames(3);  // opens, is drawn, picks the stored row
        return Open<PopupReinforce>(PopupReinforce::kName);
    }
    // Gives 0 when nothing is selected, so a missing item fails the comparison with a real id
    // instead of dereferencing null.
    static int Shown(const PopupReinforce& popup) { return popup.GetItemData() ? popup.GetItemData()->id : 0; }
    // The top level belongs to the grade, not to the single item. Find's result is used unchecked,
    // so the item's grade must be in the table.
    int MaxLevel(const ItemData& item) { return DataManager::grade.Find(item.grade)->max_level; }
    /// Runs an attempt to its end.
    void Settle() { Frames(5); }
};

TEST_F(PopupReinforceTest, ItOpensOnTheStoredItemAndKeepsTheSelectionInsideTheRow) {
    // "201" names the shield in row 1. "20x" is not a whole number and "999" matches no row, so
    // both fall back to row 0.
    struct Case {
        const char* stored;
        int row, item;
    } cases[] = {{"", 0, kSword}, {"201", 1, kShield}, {"20x", 0, kSword}, {"999", 0, kSword}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Has to be written before the popup opens, because opening is when the stored id is read.
        DataManager::SAVEDATA(PopupReinforce::LAST_SELECT_ID, c.stored);
        PopupReinforce* popup = OpenPopup();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->SelectItemNum, c.row);
        EXPECT_EQ(Shown(*popup), c.item);
        // With two rows, the previous arrow shows only on row 1 and the next arrow only on row 0.
        EXPECT_EQ(popup->btnItemPrev->ActiveSelf(), c.row > 0);
        EXPECT_EQ(popup->btnItemNext->ActiveSelf(), c.row < 1);
        EXPECT_TRUE(popup->scrollItemList[size_t(c.row)]->select->ActiveSelf());
        popup->Close();
        Frames(1);
    }

    PopupReinforce* popup = OpenPopup();
    // Steps past either end are clamped: 0 + 7 stops at row 1 and 1 - 7 stops at row 0. The move
    // also stores the new item's id for the next opening.
    popup->MoveScroll(7);
    EXPECT_EQ(popup->SelectItemNum, 1);
    EXPECT_EQ(DataManager::LOADDATA(PopupReinforce::LAST_SELECT_ID, ""), "201");
    popup->MoveScroll(-7);
    EXPECT_EQ(popup->SelectItemNum, 0);
    EXPECT_EQ(Shown(*popup), kSword);
    // The row that was left must lose its mark, or two rows would look selected.
    EXPECT_FALSE(popup->scrollItemList[1]->select->ActiveSelf());

    // A popup with no rows has nothing to select.
    auto* bare = engine::Object::Create("Bare")->AddComponent<PopupReinforce>();
    // Without rows the last index would be -1, so clamping to the row is not enough: the number
    // has to stay 0 and the item null.
    bare->MoveScroll(3);
    bare->OnClickPrevItem();
    EXPECT_EQ(bare->SelectItemNum, 0);
    EXPECT_EQ(bare->GetItemData(), nullptr);
}

TEST_F(PopupReinforceTest, ALevelUpAttemptChargesItsPriceAndLevelsOnlyWhenItWorks) {
    ItemPtr sword = Owned(kSword);
    sword->reinforce = 3;
    sword->CheckReinforce();
    PopupReinforce* popup = OpenPopup();
    ASSERT_TRUE(popup);
    popup->checkTemplate.clear();  // attempt without asking
    int worked = 0, failed = 0;
    // The limit of 80 turns a roll that never succeeds into a failed test instead of an endless
    // loop.
    while (sword->reinforce < MaxLevel(*sword) && worked + failed < 80) {
        const int64_t cost = sword->GetLevelUpCost();
        const int level = sword->reinforce;
        // The wallet holds exactly the price. That must be enough to enable the button, and a
        // balance of 0 afterwards proves a single charge of the right size.
        SetGold(cost);
        popup->InfoUpdate();
        ASSERT_TRUE(popup->btnReinforceMain->IsEnabled());
        popup->btnReinforceMain->onClick.Invoke();
        EXPECT_FALSE(popup->btnReinforceMain->GetObject().ActiveSelf());  // hidden while the smith strikes
        // Checked before Settle: the gold is gone, in memory and in storage, before the attempt
        // has run to its end, so the charge does not depend on the outcome.
        EXPECT_EQ(Gold(), 0);
        EXPECT_EQ(DataManager::LOADDATA(MoneyKey(MoneyType::Gold), ""), "0");
        Settle();
        EXPECT_TRUE(popup->btnReinforceMain->GetObject().ActiveSelf());
        EXPECT_TRUE(popup->btnReinforceSkill->GetObject().ActiveSelf());
        // A failed attempt leaves the level alone and never lowers it.
        ASSERT_TRUE(sword->reinforce == level || sword->reinforce == level + 1);
        (sword->reinforce > level ? worked : failed) += 1;
    }
    EXPECT_GT(worked, 0);
    EXPECT_GT(failed, 0);
    EXPECT_EQ(sword->reinforce, MaxLevel(*sword));
    // The stored weapon list must carry the final level too, here 7, the top of the sword's grade.
    EXPECT_NE(DataManager::LOADDATA(DataManager::WEAPON_DATA_KEY, "").find("\"reinforce\":7"), std::string::npos);
}

TEST_F(PopupReinforceTest, NoAttemptIsMadeOrChargedThatCannotBeMade) {
    ItemPtr sword = Owned(kSword);
    // The sum is enough to notice a raise of any of the three skills.
    const int skills = sword->skill_1_reinforce + sword->skill_2_reinforce + sword->skill_3_reinforce;
    PopupReinforce* popup = OpenPopup();
    ASSERT_TRUE(popup);
    popup->checkTemplate.clear();
    // Short of gold by one.
    const int level = sword->reinforce;
    SetGold(sword->GetLevelUpCost() - 1);
    popup->InfoUpdate();
    EXPECT_FALSE(popup->btnReinforceMain->IsEnabled());
    // Called directly because the disabled button only guards the click; the method has to refuse
    // by itself as well.
    popup->StartReinforce();
    Settle();
    EXPECT_EQ(sword->reinforce, level);
    EXPECT_EQ(Gold(), sword->GetLevelUpCost() - 1);

    // At the grade's top level, or not owned: nothing to attempt, whatever the wallet holds.
    SetGold(1'000'000);
    sword->reinforce = MaxLevel(*sword);
    sword->CheckReinforce();
    popup->InfoUpdate();
    EXPECT_FALSE(popup->CanTryMain());
    popup->StartReinforce();
    Settle();
    EXPECT_EQ(sword->reinforce, MaxLevel(*sword));
    // This item stands at level 0 and the wallet is full, so for the level attempt only the
    // missing ownership can be the reason to refuse.
    popup->infoItem->ChangeItem(Row(kSaleA));
    EXPECT_FALSE(popup->CanTryMain());
    EXPECT_FALSE(popup->CanTrySkill());
    popup->StartReinforce();
    popup->StartSkillReinforce();
    Settle();
    EXPECT_EQ(Row(kSaleA)->reinforce, 0);
    EXPECT_EQ(Gold(), 1'000'000);
    // Two skills only, or three the table gives no price: no skill attempt.
    popup->infoItem->ChangeItem(sword);
    EXPECT_FALSE(popup->CanTrySkill());
    EXPECT_FALSE(popup->btnReinforceSkill->IsEnabled());
    sword->skill_3 = kSkillA;
    // A price of 0 means that the attempt is not on offer, not that it is free.
    EXPECT_EQ(popup->GetSkillCost(), 0);
    EXPECT_FALSE(popup->CanTrySkill());
    popup->StartSkillReinforce();
    Settle();
    EXPECT_EQ(sword->skill_1_reinforce + sword->skill_2_reinforce + sword->skill_3_reinforce, skills);
}

TEST_F(PopupReinforceTest, TheChancesShownAreTheChancesRolled) {
    ItemPtr sword = Owned(kSword);
    sword->skill_3 = kSkillA;
    DataManager::skill.Get(kSkillA).probability = 50;
    DataManager::skill.Get(kSkillB).probability = 20;
    DataManager::skill.Get(kSkillA).reinforce_cost = 300;
    PopupReinforce* popup = OpenPopup();
    ASSERT_TRUE(popup);
    // The attempt works when at least one skill's roll does. The chances to miss are 0.5, 0.8 and
    // 0.5, together 0.2, which leaves 80 percent.
    EXPECT_NEAR(popup->GetSkillRate(), 100 * (1 - 0.5f * 0.8f * 0.5f), 1e-3);
    // The chance falls in a straight line from 90 at level 0 to 10 at the top level 7, so level 3
    // gives 90 - 34.3, about 55.7.
    const struct {
        int level;
        float rate;
    } levels[] = {{0, 90}, {7, 10}, {3, 90 - 80 * 3.0f / 7}};
    for (auto [level, rate] : levels) {
        sword->reinforce = level;
        popup->InfoUpdate();
        EXPECT_NEAR(popup->GetMainRate(), rate, 1e-3) << level;
    }
    // The loop ends on level 3, so the label is compared at a rate that is not a whole number.
    EXPECT_EQ(popup->InfoMainRate->GetText(), engine::FormatText("Success chance: {0}%", popup->GetMainRate()));

    // The skill attempt charges its price once and raises at most one skill by one.
    SetGold(1'000'000);
    const engine::BigInt cost = popup->GetSkillCost();
    EXPECT_EQ(cost, 200);  // the mean of 300, 0 and 300
    const int before = sword->skill_1_reinforce + sword->skill_2_reinforce + sword->skill_3_reinforce;
    popup->OnClickSkillReinforce();
    Settle();
    EXPECT_EQ(Gold(), engine::BigInt(1'000'000) - cost);
    const int after = sword->skill_1_reinforce + sword->skill_2_reinforce + sword->skill_3_reinforce;
    // Either outcome passes, since the roll may miss; two skills raised at once or one lowered
    // would not.
    EXPECT_TRUE(after == before || after == before + 1);
}

TEST_F(PopupReinforceTest, TheConfirmationAttemptsAndTheOutcomeFollows) {
    ItemPtr sword = Owned(kSword);
    PopupReinforce* popup = OpenPopup();
    ASSERT_TRUE(popup);
    SetGold(sword->GetLevelUpCost());
    popup->InfoUpdate();
    // checkTemplate is left in place here, unlike in the tests that clear it, so the click asks
    // first instead of starting the attempt.
    popup->OnClickReinforce();
    Frames(1);
    auto* ask = Open<PopupReinforceCheck>(PopupReinforceCheck::kName);
    ASSERT_TRUE(ask);
    EXPECT_TRUE(ask->isYesNo);
    EXPECT_NE(ask->labelName->GetText().find(engine::FormatText("-> +{0}", sword->reinforce + 1)), std::string::npos);
    EXPECT_EQ(Gold(), sword->GetLevelUpCost());  // nothing taken until the player says yes

    const int level = sword->reinforce;
    ask->ClickYes();
    Settle();
    EXPECT_EQ(Gold(), 0);
    // The question and the outcome share one popup name and are told apart by isYesNo. The outcome
    // hides the no button and centres the remaining one at x 0.
    auto* outcome = Open<PopupReinforceCheck>(PopupReinforceCheck::kName);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->isYesNo);
    EXPECT_FALSE(outcome->btnNo->ActiveSelf());
    EXPECT_EQ(outcome->btnYes->localPosition.x, 0);
    // Worked or not, the stat line tells the truth about the level the item has now.
    EXPECT_NE(outcome->labelInfo->GetText().find(std::to_string(sword->atk)), std::string::npos);
    // The gradient marks a success, so it must be on exactly when the level rose. Comparing the
    // two covers both outcomes of the roll.
    EXPECT_EQ(sword->reinforce > level, outcome->labelTextCheck->style.gradient);
    outcome->ClickYes();
    Frames(1);
    EXPECT_FALSE(Open<PopupReinforceCheck>(PopupReinforceCheck::kName));
    EXPECT_TRUE(Open<PopupReinforce>(PopupReinforce::kName));
}

}  // namespace

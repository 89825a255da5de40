/*
 * Runs the artifact tab against tables written by the fixture and drives it through clicks, holds
 * and direct calls. A normal row's one button buys, levels up or ranks up, depending on what the
 * player owns, and a rank-up also feeds the blessing bar. Advanced artifacts come from a paid draw
 * with a limit. Where a test changes shared data directly, it has to refresh or update the tab
 * before it relies on the widgets.
 */
#include "screens/artifact/tab_artifact.h"

#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "economy/items/item_data.h"
#include "foundation/popups/popup_item_reward.h"
#include "foundation/text/ui_text_key.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/recycled_list.h"
#include "platform/ui/toggle.h"
#include "screens/artifact/artifact_item.h"
#include "screens/artifact/popup_divine_bless_stat.h"
#include "screens/artifact/press_button.h"
#include "screens/screen_fixture.h"

namespace {

using economy_test::ItemRow;

struct ArtifactTab : screen_test::ScreenTest {
    TabArtifact* tab = nullptr;

    void SetUp() override {
        ScreenTest::SetUp();
        // A normal chain 401 -> 402 -> 403 (grades 1 to 3, grade 1 tops out at level 3) and one advanced artifact.
        WriteItems({ItemRow(401, 4, 1, 40, {{6, "600"}, {20, "402"}}), ItemRow(402, 4, 2, 40, {{20, "403"}}),
                    ItemRow(403, 4, 3, 40), ItemRow(801, 8, 1, 80, {{6, "601"}})});
        std::vector<std::vector<std::string>> rows = {{"1", "1", "401", "1", "200"}, {"2", "2", "801", "6", "0"}};
        // The table is filled up to 46 rows with entries that name no artifact, as their item id
        // is 0.
        while (rows.size() < 46)
            rows.push_back({std::to_string(rows.size() + 1), "3", "0", "0", "0"});
        WriteTable("Main_Aartifact", rows);
        std::vector<std::vector<std::string>> bless;
        // Level 1 gets no skill and the others share skill 7, which gives the blessing list both a
        // level to skip and levels to print.
        for (int l = 1; l <= 6; ++l)
            bless.push_back({std::to_string(l), std::to_string(l), "", "0", "", "602", l == 1 ? "0" : "7",
                             "icon_blessing_" + std::to_string(l), "100"});
        WriteTable("Divine_Bless", bless);
        WriteSkills({SkillRow(7, 7, 0)}, {EffectRow(7, 3, 0, 5)}, {});
        Global::T_Rare_Artifact_Buy_Cost_First = 1000;
        Global::T_Rare_Artifact_Buy_Cost_Increase_Scale = 0.5f;
        Global::T_Rare_Artifact_Buy_Limit = 1;
        LoadItemTables();
        // Record 402 has grade 2, so ranking up from 401 is worth 30 points, and against a need of
        // 100 the bar reads 30%.
        DataManager::grade.dic[ItemGrade(2)].artifact_gain_divine_exp = 30;
        DataManager::TChar.LoadData();
        DataManager::inven.LoadData();
        DataManager::character.LoadData("CharacterData", SkillTarget::Character);
        DataManager::spirit.LoadData("SpiritData", SkillTarget::Spirit);
        DataManager::artifact.LoadData();
        for (auto& [type, money] : DataManager::inven.money)
            money.Set(engine::BigInt(1'000'000));
        StartScreens({{600, "Lion Banner"},
                      {601, "Sun Crown"},
                      {602, "Attack +{0}%"},
                      {Text_UI_Buy, "Buy"},
                      {Text_UI_Levelup, "Level Up"},
                      {Text_UI_Promote, "Rank Up"},
                      {Text_UI_Applying, "Active"},
                      {Text_UI_GetItem, "{0} obtained!"}});
        tab = BuildTabArtifact(engine::Object::Create("Tabs"));
        tab->GetObject().SetActive(true);
        tab->Open();
        // As the town's start-up does once the data is loaded.
        input->onRefresh.Add(*tab, [this] { tab->Refresh(); });
        Frames(1);
    }
    engine::Object* Row(int i) { return tab->gridNormal->RowFor(i); }
    engine::Object* Button(int i) { return Row(i)->FindChild("Reinforce"); }
    ItemPtr Owned(int id) { return DataManager::inven.artifactList.Find(id); }
    /// Holds the row's button for `seconds` of game time, then lets go over it.
    void Hold(int i, double seconds) {
        // The click after the release mirrors a real press. After a short press that click is what
        // gains the level; after a hold that has repeated, it must have no further effect.
        auto* hold = Button(i)->GetComponent<PressButton>();
        hold->OnPointerDown({0, 0});
        for (double t = 0; t < seconds; t += 0.01)
            Frames(1, 0.01);
        hold->OnPointerUp(true);
        Click(Button(i));
    }
};

TEST_F(ArtifactTab, ARowBuysLevelsAndRanksUpIntoTheBlessingAndThenShowsTheSuccessor) {
    EXPECT_EQ(TextOf(Row(0), "Reinforce/Caption"), "Buy");
    EXPECT_EQ(TextOf(Row(0), "Reinforce/Price/Amount"), "200");
    Click(Button(0));
    ASSERT_TRUE(Owned(401));
    EXPECT_EQ(Held(MoneyType::Gold), 1'000'000 - 200);
    EXPECT_EQ(TextOf(Row(0), "Reinforce/Caption"), "Level Up");
    EXPECT_TRUE(Button(0)->GetComponent<PressButton>()->Enabled());

    // The purchase leaves the artifact at level 0, so three clicks bring it to the top of grade 1
    // and turn the button to ranking up.
    for (int level = 1; level <= 3; ++level)
        Click(Button(0));
    EXPECT_EQ(Owned(401)->reinforce, 3);
    EXPECT_EQ(TextOf(Row(0), "Reinforce/Caption"), "Rank Up");
    EXPECT_FALSE(Button(0)->GetComponent<PressButton>()->Enabled()) << "only a level-up repeats while held";

    Click(Button(0));
    ASSERT_EQ(tab->list[0]->id, 402);
    EXPECT_TRUE(Owned(401)->isRankUp);
    EXPECT_EQ(DataManager::artifact.divineExp, 30) << "the new record's grade feeds the blessing";
    EXPECT_EQ(tab->divineExp->GetText(), "30 (30%)");
    EXPECT_EQ(Row(0)->GetComponent<Artifactitem>()->data->id, 402);
}

TEST_F(ArtifactTab, AStepThatCannotBePaidChangesNothing) {
    DataManager::inven.GetMoney(MoneyType::Gold).Set(engine::BigInt(199));
    // The money was set directly, to one less than the price of 200; Refresh lets the row take it
    // into account.
    tab->Refresh();
    Click(Button(0));
    EXPECT_FALSE(Owned(401));
    EXPECT_EQ(TextOf(Row(0), "Reinforce/Caption"), "Buy");
    EXPECT_EQ(Held(MoneyType::Gold), 199);
}

TEST_F(ArtifactTab, HoldingALevelUpRepeatsUpToTheTopButNeverRanksUp) {
    Click(Button(0));  // buy
    Hold(0, 0.45);
    EXPECT_EQ(Owned(401)->reinforce, 1) << "a short press is one level on release";
    // From level 1 the top is two steps away, but 0.62 s has room for repeats at 0.50, 0.55 and
    // 0.60; neither the spare one nor the closing click may rank up.
    Hold(0, 0.62);
    EXPECT_EQ(Owned(401)->reinforce, 3) << "repeats from 0.5 s and every 0.05 s, up to the top";
    EXPECT_EQ(tab->list[0]->id, 401) << "the release that ends the hold does not rank up";
    Click(Button(0));
    EXPECT_EQ(tab->list[0]->id, 402);
}

TEST_F(ArtifactTab, ARowShowsTheLastOwnedRecordOfItsRankUpChain) {
    EXPECT_FALSE(Owned(401));
    // With nothing owned, the chain falls back to its first record.
    ItemPtr fresh = TabArtifact::ShownRecord(DataManager::artifact.listNormal[0]);
    EXPECT_EQ(fresh->id, 401);

    for (int id : {401, 402, 403})
        DataManager::inven.GetItem(DataManager::item.MakeFresh(id));
    // The flags mark 401 and 402 as left behind, so the search passes both and ends at 403.
    Owned(401)->isRankUp = Owned(402)->isRankUp = true;
    EXPECT_EQ(TabArtifact::ShownRecord(DataManager::artifact.listNormal[0])->id, 403);
}

TEST_F(ArtifactTab, ADrawOpensItsRewardAndTheLimitIsRefusedWithAWarning) {
    tab->OnClickTab(tab->tabAdvanced.TryGet());
    ASSERT_FALSE(tab->groupNormal->ActiveSelf());
    EXPECT_EQ(tab->labelAdvancedProgress->GetText(), "0/1");
    tab->OnClickBuyAdvancedArtifact();
    Frames(1);
    auto* reward = Open<PopupItemReward>(PopupItemReward::kName);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->labelTitle->GetText(), "Sun Crown obtained!");
    EXPECT_TRUE(Owned(801));
    EXPECT_EQ(tab->labelAdvancedProgress->GetText(), "1/1");
    EXPECT_EQ(Held(MoneyType::Divine), 1'000'000 - 1000);

    // The limit is 1 and the first draw used it up, so this one ends in a notice and takes no
    // Divine.
    tab->OnClickBuyAdvancedArtifact();
    Frames(1);
    EXPECT_EQ(Count("Panel_Info"), 1);
    EXPECT_EQ(Held(MoneyType::Divine), 1'000'000 - 1000);
}

TEST_F(ArtifactTab, TheBlessingListMarksTheLevelsReached) {
    DataManager::artifact.divineLevel = 1;
    const std::string text = PopupDivineBlessStat::StatText();
    // At divineLevel 1 the line for LV.2 is active and LV.3 is greyed, so the printed level runs
    // one ahead of the field. The 5 comes from the effect row of skill 7.
    EXPECT_EQ(text.substr(0, text.find('\n')), "[E39B42]LV.2 Attack +5% (Active)");
    EXPECT_NE(text.find("\n[CCCCCC]LV.3 Attack +5%"), std::string::npos);
    EXPECT_EQ(text.find("LV.1"), std::string::npos) << "a level without a skill has no line";
    EXPECT_NE(text.back(), '\n');

    // Every row passed: the bar stands full instead of filling towards the first row's need again.
    DataManager::artifact.divineLevel = 6;
    // The table has six rows, so level 6 is past the last one; 250 points against a need of 100
    // show that what is left over does not move the bar.
    DataManager::artifact.divineExp = 250;
    tab->UpdateDivine();
    EXPECT_EQ(tab->divineExp->GetText(), "MAX");
    EXPECT_FLOAT_EQ(tab->divineExpSlider->Value(), 1.0f);
}

}  // namespace

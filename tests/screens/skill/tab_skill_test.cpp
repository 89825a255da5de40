/*
 * Tests the skill tab and the skill unlock popups on tables of three skills written by the
 * fixture. SetUp writes the tables, loads them, starts the screens and only then builds and opens
 * the tab, since the tab needs both the data and the registered templates. The tests then change
 * wallets or achievements directly, press buttons and compare the rows with the skill data and the
 * saved text. Wallet changes made directly reach the rows through Refresh or by showing the tab
 * again.
 */
#include "screens/skill/tab_skill.h"

#include "economy/achieve/achieve.h"
#include "economy/skills/skill.h"
#include "platform/ui/recycled_list.h"
#include "foundation/text/ui_text_key.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "screens/screen_fixture.h"
#include "screens/skill/skill_item.h"

namespace {

// Written into the skill table as the price's currency, so it has to equal the number of
// MoneyType::Gold, the wallet the tests fill.
constexpr int kGold = 1;

struct SkillTab : screen_test::ScreenTest {
    TabSkill* tab = nullptr;

    void SetUp() override {
        ScreenTest::SetUp();
        // Two hero skills (attack +5 % and 1 more a level, 100 gold rising 10 % a level, two levels) and a smith's.
        auto skill = [](int id, int max) {
            // The pairs are a column and its text. Columns 5 and 7 hold the ids of the name and
            // description texts given to StartScreens below, 27 to 29 the currency, first price
            // and percentage rise, and 30 the top level.
            return SkillRow(id, id, 2,
                            {{5, "500"},
                             {7, "501"},
                             {27, std::to_string(kGold)},
                             {28, "100"},
                             {29, "10"},
                             {30, std::to_string(max)},
                             {31, "skill_power"}});
        };
        // A top level of 0 makes skill 2 one that can never be upgraded, while skill 3 belongs to
        // the smith and so stays off the hero's page.
        WriteSkills({skill(1, 2), skill(2, 0), skill(3, 5)},
                    {EffectRow(1, 3, 0, 5, {{12, "1"}}), EffectRow(2, 3, 0, 1), EffectRow(3, 3, 0, 2)},
                    {{"1", "1", "1"}, {"2", "2", "3"}, {"3", "1", "2"}});
        WriteItems({});
        LoadItemTables();
        DataManager::TChar.LoadData();
        DataManager::inven.LoadData();
        DataManager::character.LoadData("CharacterData", SkillTarget::Character);
        DataManager::spirit.LoadData("SpiritData", SkillTarget::Spirit);
        StartScreens({{500, "Power"}, {501, "Attack +{0}%"}, {Text_UI_NoMoney, "Not enough"}});
        engine::Object* area = engine::Object::Create("Tabs");
        tab = BuildTabSkill(area);
        tab->GetObject().SetActive(true);
        tab->Open();
        Frames(1);
    }
    engine::Object* Row(int i) { return tab->grid->RowFor(i); }
    // Replaces the achievements with a single mission. The list is written directly, so Reindex
    // has to follow; the tab does not move its mark until UpdateMission or a page choice.
    void Mission(int32_t skillId, bool done = false) {
        AchieveData row;
        row.isActive = true;
        row.isDone = done;
        row.type = AchieveType::Mission;
        row.targetSkillId = skillId;
        DataManager::achieve.achieveList.list = {row};
        DataManager::achieve.Reindex();
    }
    // One mark is shared by the whole tab and hung under the row it belongs to, so its parent
    // tells which row is marked.
    bool MarkOn(engine::Object* row) {
        engine::Object* mark = tab->missionEffect.TryGet();
        return mark && mark->ActiveSelf() && mark->Parent() == row;
    }
};

// Level 0 costs 100 and level 1 costs 100 + 10 % = 110, so 250 gold goes to 150 and then 40. The
// attack is 5 plus the level, giving 5, 6 and 7 %.
TEST_F(SkillTab, AnUpgradePaysThePriceShownAndStopsAtTheTop) {
    DataManager::inven.GetMoney(MoneyType::Gold).Set(250);
    ASSERT_EQ(tab->rows.size(), 2u) << "the hero's page holds the hero's main skills in table order";
    engine::Object* row = Row(0);
    EXPECT_EQ(TextOf(row, "Description"), "Attack +5%");
    EXPECT_EQ(TextOf(row, "Note"), "-> Attack +6%");
    EXPECT_EQ(TextOf(row, "Level"), "[FFE478]Lv.0 [C1C1C1][Max Lv.2]");
    EXPECT_EQ(TextOf(row, "Reinforce/Price/Amount"), "100");

    Click(row->FindChild("Reinforce"));
    EXPECT_EQ(Held(MoneyType::Gold), 150);
    EXPECT_EQ(DataManager::skill.Get(1).reinforce, 1);
    EXPECT_EQ(TextOf(row, "Reinforce/Price/Amount"), "110");
    // The upgrade is saved as part of the click, with no frame in between.
    EXPECT_NE(DataManager::LOADDATA("Skill", "").find(R"("reinforce":1)"), std::string::npos);

    Click(row->FindChild("Reinforce"));
    EXPECT_EQ(Held(MoneyType::Gold), 40);
    EXPECT_EQ(TextOf(row, "Description"), "Attack +7%");
    EXPECT_EQ(TextOf(row, "Note"), "");
    EXPECT_FALSE(row->FindChild("Reinforce")->ActiveSelf()) << "no upgrade button at the top level";
    // A skill that has no levels at all never offers one.
    EXPECT_FALSE(Row(1)->FindChild("Reinforce")->ActiveSelf());
}

// 99 gold is one short of the price. The button still answers, but only with an info panel:
// nothing is paid, raised or saved.
TEST_F(SkillTab, AnUpgradeThatCannotBePaidOnlyWarns) {
    DataManager::inven.GetMoney(MoneyType::Gold).Set(99);
    tab->Refresh();
    engine::Object* row = Row(0);
    EXPECT_EQ(row->Find("Reinforce/Price/Amount")->GetComponent<engine::Label>()->color, engine::theme::kCannotPay);
    Click(row->FindChild("Reinforce"));
    Frames(1);
    EXPECT_EQ(Held(MoneyType::Gold), 99);
    EXPECT_EQ(DataManager::skill.Get(1).reinforce, 0);
    EXPECT_EQ(DataManager::LOADDATA("Skill", ""), "");
    EXPECT_EQ(Count("Panel_Info"), 1);
}

TEST_F(SkillTab, AHiddenTabRedrawsWhenItIsNextShown) {
    DataManager::inven.GetMoney(MoneyType::Gold).Set(1000);
    tab->Refresh();
    // Looks the row up anew at each call, so it does not depend on the list keeping the same row
    // object.
    auto amount = [&] { return Row(0)->Find("Reinforce/Price/Amount")->GetComponent<engine::Label>()->color; };
    EXPECT_EQ(amount(), engine::theme::kText);
    tab->GetObject().SetActive(false);
    DataManager::inven.GetMoney(MoneyType::Gold).Set(10);
    tab->Refresh();
    EXPECT_EQ(amount(), engine::theme::kText) << "a hidden tab does no work on a refresh";
    // No Refresh follows: showing the tab has to bring the colour up to date by itself, and 10
    // gold no longer covers the price of 100.
    tab->GetObject().SetActive(true);
    EXPECT_EQ(amount(), engine::theme::kCannotPay);
}

TEST_F(SkillTab, PagesShowTheirOwnSkillsAndTheMissionMarkFollowsItsSkill) {
    Mission(3);
    tab->UpdateMission();
    EXPECT_FALSE(tab->missionEffect->ActiveSelf()) << "the mission's skill is on another page";

    tab->OnClickTab(tab->tabReinforce.TryGet());
    ASSERT_EQ(tab->rows.size(), 1u);
    EXPECT_EQ(tab->rows[0]->id, 3);
    EXPECT_TRUE(tab->tabReinforce->Value());
    EXPECT_TRUE(MarkOn(Row(0)));

    // Choosing the page shown again keeps its rows and only moves the mark.
    engine::Object* before = Row(0);
    // The same mission, now done, so the mark must go although its skill is on the page. Comparing
    // row pointers shows that the rows were not rebuilt.
    Mission(3, true);
    tab->OnClickTab(tab->tabReinforce.TryGet());
    EXPECT_EQ(Row(0), before);
    EXPECT_FALSE(tab->missionEffect->ActiveSelf());

    tab->OnClickTab(tab->tabSpirit.TryGet());
    EXPECT_TRUE(tab->rows.empty());
    EXPECT_EQ(tab->grid->Count(), 0);
}

// An empty list opens nothing. Of two skills only the first gets a popup, and the second waits
// until that one is closed.
TEST_F(SkillTab, UnlockPopupsComeOneAfterAnotherAndThenCountAsGained) {
    AchieveData gained;
    gained.isActive = true;
    gained.category = AchieveCategory::GainSkill;
    gained.targetId = 3;
    gained.recodeValue = engine::BigInt(1);
    DataManager::achieve.achieveList.list = {gained};
    DataManager::achieve.Reindex();

    ui->ShowSkillUnlockPopup({});
    Frames(1);
    EXPECT_EQ(Count(PopupSkillUnlock::kName), 0);

    ui->ShowSkillUnlockPopup({&DataManager::skill.Get(1), &DataManager::skill.Get(3)});
    Frames(1);
    ASSERT_EQ(Count(PopupSkillUnlock::kName), 1);
    auto* first = Open<PopupSkillUnlock>(PopupSkillUnlock::kName);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->labelReward->GetText(), "Power");
    first->Close();
    // The frames let the closed popup disappear and the next one open; Count still includes a
    // closing popup until it is destroyed.
    Frames(2);
    ASSERT_EQ(Count(PopupSkillUnlock::kName), 1);
    EXPECT_EQ(DataManager::achieve.achieveList.list[0].currentValue, 0) << "counted only once every popup is gone";
    Open<PopupSkillUnlock>(PopupSkillUnlock::kName)->Close();
    Frames(2);
    EXPECT_EQ(Count(PopupSkillUnlock::kName), 0);
    // Two skills were shown but the achievement targets only skill 3, so the count is 1 and not 2.
    EXPECT_EQ(DataManager::achieve.achieveList.list[0].currentValue, 1);
}

}  // namespace

#include "screens/achieve/tab_achieve.h"

#include "platform/core/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/recycled_list.h"
#include "screens/achieve/achieve_item.h"
#include "screens/delivery/tab_delivery.h"
#include "screens/delivery/quest_tabs_fixture.h"
#include "screens/tutorial/tutorial_behaviour.h"

namespace {

using quest_test::Quest;
using C = AchieveCategory;
constexpr auto kMission = AchieveType::Mission;
constexpr auto kQuest = AchieveType::Quest;

struct AchieveTab : quest_test::QuestTabs {
    TabAchieve& tab() { return dynamic_cast<TabAchieve&>(*town->tabAchieve.Get()); }
    /// The widget showing an achievement now; null when its line is out of view.
    AchieveItem* Widget(int id) {
        if (tab().firstItem && tab().firstItem->targetId == id) return tab().firstItem.Get();
        const int line = tab().LineOf(id);
        engine::Object* o = line < 0 ? nullptr : tab().list->RowFor(line);
        engine::Object* row = o ? o->FindChild("Row") : nullptr;
        return row && row->ActiveSelf() ? row->GetComponent<AchieveItem>() : nullptr;
    }
    std::string Figure(int id) { return Widget(id)->sliderValue->GetText(); }
    void Press(int id) { Widget(id)->Button->onClick.Invoke(); }
    AchieveData& Row(int id) { return *DataManager::achieve.Find(id); }
};

TEST_F(AchieveTab, AThousandRowsMakeWidgetsOnlyForTheLinesInView) {
    std::vector<AchieveData> rows{Quest(1, kMission, C::NormalMonster, 10)};
    for (int id = 2; id <= 1000; ++id)
        rows.push_back(Quest(id, kQuest, C::NormalMonster, 10));
    quest_test::SetAchievements(rows);
    OpenTown(&TownManager::tabAchieve);

    ASSERT_EQ(tab().lines.size(), 1003u);  // three headers
    const int pool = tab().list->PoolSize();
    EXPECT_LE(pool, 8);
    // The first row draws with its own widget (the tutorial points at it); the pooled line under it is empty.
    EXPECT_EQ(tab().firstItem->targetId, 1);
    EXPECT_TRUE(tab().firstItem->GetObject().ActiveSelf());
    EXPECT_FALSE(tab().list->RowFor(1)->FindChild("Row")->ActiveSelf());
    AchieveItem* first = tab().firstItem.Get();
    auto* target = first->Button->GetObject().GetComponent<TutorialBehaviour>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->orderType, TutorialOrderType::TabAchieve_Shortcut);

    tab().list->ScrollToIndex(1001, true);
    Frames(1);
    ASSERT_NE(Widget(1000), nullptr);
    EXPECT_EQ(Widget(1000)->order, 1001);
    EXPECT_LE(tab().list->PoolSize(), pool + 1);  // a line more while the view stands between two
    // Scrolled back, the first row is still the widget the tutorial points at, not a pooled line bound to it.
    tab().list->ScrollToIndex(0, true);
    Frames(1);
    EXPECT_EQ(Widget(1), first);
    EXPECT_EQ(first->targetId, 1);
    EXPECT_EQ(first->Button->GetObject().GetComponent<TutorialBehaviour>(), target);
    EXPECT_FALSE(tab().list->RowFor(1)->FindChild("Row")->ActiveSelf());
}

TEST_F(AchieveTab, AHiddenTabRedrawsWhenShownWhileItsClockRunsOnTime) {
    Global::T_Specific_Time_Login_Achieve_Time_Limit = 3600;
    SetNow(engine::DateTime(2026, 1, 5, 11, 59, 57));
    quest_test::SetAchievements({Quest(10, kQuest, C::NormalMonster, 10), Quest(11, kQuest, C::PlayTime, 5),
                                 Quest(12, kQuest, C::OnTime, 12 * 3600, 0, true)});
    OpenTown(&TownManager::tabAchieve);
    EXPECT_EQ(Figure(10), "0/10");
    town->OnClickTabDelivery();

    DataManager::achieve.AddValue(4, C::NormalMonster, 0, false);
    DataManager::achieve.SaveData();
    EXPECT_EQ(Figure(10), "0/10");  // hidden: no redraw yet
    Frames(60);
    EXPECT_GE(Row(11).value(), engine::BigInt(5));  // play time counted while hidden
    EXPECT_EQ(Row(12).value(), engine::BigInt(achieve_list::DayNumber(engine::DateTime(2026, 1, 5))));

    town->OnClickTabAchieve();
    EXPECT_EQ(Figure(10), "4/10");
    EXPECT_EQ(Figure(12), "1/1");
    // Shown again, the list sorts: the finished play-time quest leads the quests.
    EXPECT_EQ(tab().LineOf(11), 1);
}

TEST_F(AchieveTab, TheButtonClaimsAFullRowAndOtherwiseTakesThePlayerThere) {
    quest_test::SetAchievements({Quest(1, kMission, C::NormalMonster, 3, 3), Quest(2, kQuest, C::Delivery, 10),
                                 Quest(3, kQuest, C::NormalMonster, 2, 5, true),
                                 Quest(4, kQuest, C::AchieveShortcut, 5)});
    OpenTown(&TownManager::tabAchieve);
    const auto gold = DataManager::inven.GetMoney(MoneyType::Gold).Get();

    Press(1);
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), gold + engine::BigInt(50));
    EXPECT_EQ(tab().LineOf(1), -1);               // claimed for good
    EXPECT_TRUE(tab().lines.front().IsHeader());  // no missions left: the quests head the list
    EXPECT_EQ(tab().lines.front().section, achieve_list::Section::Finished);

    Press(3);  // repeatable: 5 of 2 claims once and stays claimable
    EXPECT_EQ(Row(3).value(), engine::BigInt(3));
    EXPECT_NE(tab().LineOf(3), -1);
    EXPECT_TRUE(Widget(3)->isDone);

    Press(2);
    EXPECT_TRUE(town->tabDelivery->GetObject().ActiveSelf());
    EXPECT_FALSE(town->tabAchieve->GetObject().ActiveSelf());
    auto& delivery = dynamic_cast<TabDelivery&>(*town->tabDelivery.Get());
    EXPECT_TRUE(delivery.groupDelivery->ActiveSelf());
    EXPECT_EQ(Row(4).value(), engine::BigInt(1));
}

}  // namespace

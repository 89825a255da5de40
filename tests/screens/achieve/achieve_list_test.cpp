/*
 * Tests the achievement list's sorting and progress figures without building widgets. The sort
 * cases turn rows into a short string through SortOf and Describe, so one comparison covers
 * headers, order and omissions. The login cases use a fixture whose timed quest lives in
 * DataManager and whose clock is moved by At; a claim changes that stored row, and the later
 * checks of the same test depend on it.
 */
#include "screens/achieve/achieve_list.h"

#include "economy/achieve/achieve.h"
#include "economy/economy_fixture.h"
#include "platform/core/date_time.h"

namespace {

using achieve_list::Line;
using achieve_list::Section;

AchieveData Quest(int id, AchieveType type, int value, int target, bool repeat = false, bool active = true,
                  bool done = false) {
    AchieveData a;
    a.id = id;
    a.descid = 1;
    a.type = type;
    a.setValue(engine::BigInt(value));
    a.recodeValue = engine::BigInt(target);
    a.isRepeat = repeat;
    a.isActive = active;
    a.isDone = done;
    return a;
}

std::vector<Line> SortOf(const std::vector<AchieveData>& rows) {
    std::vector<const AchieveData*> in;
    for (const AchieveData& a : rows)
        in.push_back(&a);
    return achieve_list::Sort(in);
}

// A header becomes # and its section's digit, a row its id; the digit arithmetic holds for
// sections 0 to 9.
std::string Describe(const std::vector<Line>& lines) {
    std::string out;
    for (const Line& l : lines)
        out += (out.empty() ? "" : " ") +
               (l.IsHeader() ? std::string("#") + char('0' + int(l.section)) : std::to_string(l.id));
    return out;
}

// In the first case quest 3 at 10/10 moves ahead of quest 2 at 1/10, while mission 5 stays behind
// mission 1 although it is full. The other cases show that an empty mission section loses its
// header, while empty quest and repeatable sections keep theirs.
TEST(AchieveListSort, SectionsKeepListOrderAndDropWhatIsOver) {
    const auto M = AchieveType::Mission, Q = AchieveType::Quest;
    struct Case {
        const char* name;
        std::vector<AchieveData> rows;
        const char* lines;  // #0 missions, #1 quests, #3 repeatable
    } cases[] = {
        {"every section",
         {Quest(1, M, 0, 5), Quest(2, Q, 1, 10), Quest(3, Q, 10, 10), Quest(4, Q, 0, 3, true), Quest(5, M, 9, 5)},
         "#0 1 5 #1 3 2 #3 4"},
        {"no missions: the quests start the list", {Quest(2, Q, 1, 10)}, "#1 2 #3"},
        {"inactive and claimed one-time rows are gone, a claimed repeatable stays",
         {Quest(1, M, 0, 5, false, false), Quest(2, Q, 10, 10, false, true, true), Quest(3, Q, 0, 3, true, true, true)},
         "#1 #3 3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(SortOf(c.rows)), c.lines) << c.name;
}

// 1 of 3 gives 0.333 and not 0.33333, a difference EXPECT_FLOAT_EQ can see. At 250 of 100 the bar
// stops at 1 while the figure keeps the real count.
TEST(AchieveListProgress, CountedRowsFillInThousandthsAndHoldAtFull) {
    struct Case {
        int value, target;
        float bar;
        const char* figure;
    } cases[] = {
        {5, 10, 0.5f, "5/10"}, {10, 10, 1, "10/10"}, {250, 100, 1, "250/100"},
        {1, 3, 0.333f, "1/3"}, {0, 0, 1, "0/0"},  // a target of nothing is reached, not a division by zero
    };
    for (const Case& c : cases) {
        const auto p = achieve_list::CountProgress(Quest(1, AchieveType::Quest, c.value, c.target));
        EXPECT_FLOAT_EQ(p.bar, c.bar) << c.figure;
        EXPECT_EQ(p.figure, c.figure);
    }
}

struct LoginWindow : economy_test::EconomyTest {
    AchieveData* row = nullptr;
    void SetUp() override {
        EconomyTest::SetUp();
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));
        // The quest's target is its opening time in seconds of the day, 43200 for noon; with this
        // limit the window closes at 46800, which is 13:00:00.
        Global::T_Specific_Time_Login_Achieve_Time_Limit = 3600;
        AchieveData noon = Quest(40, AchieveType::Quest, 0, 12 * 3600, true);
        noon.category = AchieveCategory::OnTime;
        noon.rewardType = MoneyType::Ruby;
        noon.rewardValue = 10;
        DataManager::achieve.achieveList.list.push_back(noon);
        DataManager::achieve.Reindex();
        row = DataManager::achieve.Find(40);
    }
    /// The clock at a time of 2026-01-05 plus `days`.
    engine::DateTime At(int days, int hour, int minute, int second = 0) {
        engine::DateTime when = engine::DateTime(2026, 1, 5, hour, minute, second).AddDays(days);
        // The shift is the distance from the clock's present reading to the wanted time, so
        // repeated calls do not add up. Callers pass the returned time on, and code that reads the
        // clock sees the same moment.
        clock.ShiftWallClock((when - engine::DateTime(1970, 1, 1)) - clock.LocalSeconds());
        return when;
    }
};

TEST_F(LoginWindow, LightsOnceADayInsideItsWindowEndsIncluded) {
    struct Case {
        int hour, minute, second;
        bool lit;
    } cases[] = {{11, 59, 59, false}, {12, 0, 0, true}, {13, 0, 0, true}, {13, 0, 1, false}};
    // Each case falls on a later day, which keeps the once-a-day rule from mixing the cases.
    for (int day = 0; day < int(std::size(cases)); ++day) {
        const Case& c = cases[day];
        const auto p = achieve_list::LoginProgress(*row, At(day, c.hour, c.minute, c.second));
        EXPECT_EQ(p.Full(), c.lit) << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_EQ(p.figure, c.lit ? "1/1" : "0/1");
    }
}

TEST_F(LoginWindow, AClaimDarkensTheRowUntilTheNextDaysWindow) {
    ASSERT_TRUE(achieve_list::LoginProgress(*row, At(0, 12, 30)).Full());
    row->GetReward();
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Ruby).Get(), engine::BigInt(10));
    EXPECT_FALSE(achieve_list::LoginProgress(*row, At(0, 12, 45)).Full());
    // A new day has begun, but 9:00 is before the window, so the row is still dark.
    EXPECT_FALSE(achieve_list::LoginProgress(*row, At(1, 9, 0)).Full());
    EXPECT_TRUE(achieve_list::LoginProgress(*row, At(1, 12, 5)).Full());
}

}  // namespace

// Measurements, not checks: run with --gtest_also_run_disabled_tests --gtest_filter='*Measure*' to print them.

#include <time.h>

#include <cstdio>

#include "platform/ui/recycled_list.h"
#include "platform/ui/scroll_view.h"
#include "screens/achieve/tab_achieve.h"
#include "screens/delivery/quest_tabs_fixture.h"

namespace {

/// The thread's own processor time, so that other programs on a busy machine do not count.
struct Clock {
    using time_point = double;
    // Gives microseconds: seconds times 1e6 plus nanoseconds times 1e-3. The value is meaningful
    // as a difference between two readings on the same thread.
    static double now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e6 + double(t.tv_nsec) * 1e-3;
    }
};

// The average cost of one pass when times is the loop count; a single action uses the default of
// 1.
double Micros(Clock::time_point since, int times = 1) {
    return (Clock::now() - since) / times;
}

struct AchieveTabCost : quest_test::QuestTabs {};

TEST_F(AchieveTabCost, DISABLED_MeasureOpeningScrollingAndRefreshing) {
    // The rows mix types, progress and repeatability, so the sort has several sections to fill.
    // Row 7, for example, is a repeatable mission of category 8 with 7 of 100 done.
    std::vector<AchieveData> rows;
    for (int id = 1; id <= Achieve::kRowCount; ++id)
        rows.push_back(quest_test::Quest(id, id <= 60 ? AchieveType::Mission : AchieveType::Quest,
                                         AchieveCategory(1 + id % 35), 100, id % 150, id % 7 == 0));
    quest_test::SetAchievements(rows);
    OpenTown(&TownManager::tabAchieve);
    auto& tab = dynamic_cast<TabAchieve&>(*town->tabAchieve.Get());
    constexpr int kTimes = 200;

    auto t = Clock::now();
    for (int i = 0; i < kTimes; ++i)
        tab.SortList(0);
    const double sort = Micros(t, kTimes);

    t = Clock::now();
    for (int i = 0; i < kTimes; ++i) {
        // The target moves five lines at a time and wraps at the end; Sync inside the loop puts
        // the update of the rows into the measured time.
        tab.list->ScrollToIndex(i * 5 % int(tab.lines.size()), true);
        tab.list->Sync();
    }
    const double scroll = Micros(t, kTimes);

    // A finger's drag: the list moves a little each frame, and a row leaves or enters every few frames.
    tab.list->ScrollToIndex(0, true);
    tab.list->Sync();
    auto* view = tab.scrollView.Get();
    constexpr float kFingerPerFrame = 18;
    t = Clock::now();
    for (int i = 0; i < kTimes; ++i) {
        view->MoveRelative({0, kFingerPerFrame});
        tab.list->Sync();
    }
    const double drag = Micros(t, kTimes);

    t = Clock::now();
    for (int i = 0; i < kTimes; ++i)
        DataManager::achieve.onRefresh.Invoke();
    const double shown = Micros(t, kTimes);

    // Leaving the tab is not timed. The refreshes that follow reach a hidden tab, which puts its
    // redraw off until it is shown, so the last measurement carries that cost.
    town->OnClickTabDelivery();
    t = Clock::now();
    for (int i = 0; i < kTimes; ++i)
        DataManager::achieve.onRefresh.Invoke();
    const double hidden = Micros(t, kTimes);

    t = Clock::now();
    town->OnClickTabAchieve();
    const double show = Micros(t);

    std::printf(
        "achievement tab, %zu lines, %d row widgets, processor time: sort %.1f us, scroll jump %.1f us, drag frame "
        "%.1f us, refresh shown %.1f us, refresh hidden %.2f us, show again %.1f us\n",
        tab.lines.size(), tab.list->PoolSize(), sort, scroll, drag, shown, hidden, show);
}

}  // namespace

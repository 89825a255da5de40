#pragma once
// The achievement tab: the missions, the finished and running quests and the repeatable quests, each section under
// its header, in one scrolling list that makes widgets only for the lines in view. The tab also keeps the clock of
// the achievements that count time: play time every second, and the daily log-in window of the time-of-day rows,
// whether the tab is shown or not.

#include <cstdint>
#include <vector>

#include "foundation/ui/tab.h"
#include "platform/core/ref.h"
#include "screens/achieve/achieve_list.h"

namespace engine {
class Object;
class RecycledList;
class ScrollView;
}  // namespace engine
class AchieveItem;

class TabAchieve : public Tab {
public:
    static constexpr float kDefaultDistance = 124;
    static constexpr float kHeaderHeight = 44;

    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::RecycledList> list;
    /// The three section headers; they keep their own widgets and move to their lines at each sort.
    engine::Ref<engine::Object> missionLine, normalLine, repeatLine;
    /// The first achievement's row keeps its own widget: the tutorial points at its button.
    engine::Ref<AchieveItem> firstItem;
    float distance = kDefaultDistance;
    float headerHeight = kHeaderHeight;
    /// The achievements listed, in list order (the rows are made for these).
    std::vector<int32_t> ItemList;
    /// The lines as last sorted.
    std::vector<achieve_list::Line> lines;

    void Open() override;
    /// Rows redraw through the achievements' own refresh, not the broadcast.
    void Refresh() override {}
    /// Groups and places the lines; `clearItem` (or 0) is the achievement whose claim called for it.
    void SortList(int32_t clearItem);
    void UpdatePlayTime();
    /// Redraws the rows in view; a hidden tab only notes that it must redraw when shown.
    void RefreshRows();
    /// The list line of an achievement; -1 when it is not shown.
    int LineOf(int32_t achieveId) const;
    /// How much of the list a line takes: a header less than a row.
    float LineHeight(int index) const;
    /// Binds a pooled line widget to line `index` (the list calls it).
    void BindLine(engine::Object& line, int index);

protected:
    void OnEnable() override;

private:
    void CreateItemList();
    void OnSecond();
    /// The rows of the log-in window that are still open, in list order.
    void CheckLoginRows();
    void PlaceFixedLines();
    engine::Object* HeaderOf(achieve_list::Section section) const;

    std::vector<int32_t> loginRows_;
    bool stale_ = false;
};

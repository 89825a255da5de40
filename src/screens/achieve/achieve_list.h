#pragma once
// What the achievement list shows, apart from how it looks: which rows are shown and in which section, the order
// of the lines, the progress of a row, and the daily log-in window of the rows that count a time of day.

#include <cstdint>
#include <string>
#include <vector>

class AchieveData;
namespace engine {
class DateTime;
}

namespace achieve_list {

enum class Section { Mission, Finished, InProgress, Repeat };

/// One line of the list: a section header (no row) or an achievement.
struct Line {
    Section section = Section::Mission;
    int32_t id = 0;  ///< the achievement's id; 0 for a header
    bool IsHeader() const { return id == 0; }
};

/// Rows of the tab: missions and quests.
bool Listed(const AchieveData& row);
/// Shown rows are active and not claimed for good.
bool Shown(const AchieveData& row);
Section SectionOf(const AchieveData& row);

/// The lines in list order: the missions (with their header only when there are any), the quests header with the
/// finished quests before those in progress, then the repeatable header and its quests. Within a section rows keep
/// the order of `rows`.
std::vector<Line> Sort(const std::vector<const AchieveData*>& rows);

/// What a row's bar and figure show.
struct Progress {
    float bar = 0;  ///< 0 to 1
    std::string figure;
    /// Nothing more to do here (inactive, or claimed for good): the row offers no button.
    bool closed = false;
    bool Full() const { return bar >= 1; }
};
/// A counted row: value over target, in thousandths, held at 1; a target of 0 or less counts as reached.
Progress CountProgress(const AchieveData& row);
/// A log-in row on the day of `now`: lit once a day inside its window (which this call opens by writing today's
/// number into the row), dark again once claimed.
Progress LoginProgress(AchieveData& row, const engine::DateTime& now);
/// Either of the above, by category; a closed row shows full when done and empty ("0/0") otherwise, with no
/// figure for a done one (the screen writes its word there).
Progress ProgressOf(AchieveData& row, const engine::DateTime& now);

/// Whole days from the earliest date to `now`'s date: the number a log-in row stores.
int64_t DayNumber(const engine::DateTime& now);

}  // namespace achieve_list

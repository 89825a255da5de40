/*
 * Decides which achievements are shown, in what order, and how far along each one is, without
 * touching any widget. Sort filters with Shown and groups with SectionOf, while ProgressOf picks
 * between counted and log-in progress. LoginProgress also writes to the record when it opens the
 * day's window.
 */
#include "screens/achieve/achieve_list.h"

#include <algorithm>

#include "economy/achieve/achieve.h"
#include "foundation/data/global.h"
#include "platform/core/composite_format.h"
#include "platform/core/date_time.h"

namespace achieve_list {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kThousandths = 1000;
constexpr const char* kLoginFigure = "{0}/1";

}  // namespace

bool Listed(const AchieveData& row) {
    return row.id != 0 && (row.type == AchieveType::Mission || row.type == AchieveType::Quest);
}

bool Shown(const AchieveData& row) {
    return row.isActive && !(row.isDone && !row.isRepeat);
}

// The order of the tests matters: a repeatable mission stays with the missions, and a repeatable
// quest stays in Repeat even at its target.
Section SectionOf(const AchieveData& row) {
    if (row.type == AchieveType::Mission) return Section::Mission;
    if (row.isRepeat) return Section::Repeat;
    return row.currentValue >= row.recodeValue ? Section::Finished : Section::InProgress;
}

std::vector<Line> Sort(const std::vector<const AchieveData*>& rows) {
    std::vector<Line> missions, finished, inProgress, repeat;
    for (const AchieveData* row : rows) {
        if (!row || !Shown(*row)) continue;
        const Section s = SectionOf(*row);
        auto& group = s == Section::Mission    ? missions
                      : s == Section::Finished ? finished
                      : s == Section::Repeat   ? repeat
                                               : inProgress;
        group.push_back({s, row->id});
    }
    std::vector<Line> out;
    // Room for all rows and the three possible headers. One finished and one unfinished quest, for
    // example, give four lines: header, finished, unfinished, repeat header.
    out.reserve(rows.size() + 3);
    if (!missions.empty()) {
        out.push_back({Section::Mission, 0});
        out.insert(out.end(), missions.begin(), missions.end());
    }
    out.push_back({Section::Finished, 0});
    out.insert(out.end(), finished.begin(), finished.end());
    out.insert(out.end(), inProgress.begin(), inProgress.end());
    out.push_back({Section::Repeat, 0});
    out.insert(out.end(), repeat.begin(), repeat.end());
    return out;
}

int64_t DayNumber(const engine::DateTime& now) {
    return (now.Date() - engine::DateTime::MinValue()) / kSecondsPerDay;
}

Progress CountProgress(const AchieveData& row) {
    Progress p;
    p.figure = row.currentValue.ToString() + "/" + row.recodeValue.ToString();
    // A target of zero must leave before the division below.
    if (row.recodeValue <= engine::BigInt(0)) {
        p.bar = 1;
        return p;
    }
    // Multiplying first keeps the fraction: 7 of 20 gives 7000 / 20 = 350, a bar of 0.35. A value
    // of 30 gives 1.5 and is held at 1.
    const engine::BigInt thousandths = row.currentValue * engine::BigInt(kThousandths) / row.recodeValue;
    p.bar = std::clamp(float(thousandths.ToDouble()) / float(kThousandths), 0.0f, 1.0f);
    return p;
}

Progress LoginProgress(AchieveData& row, const engine::DateTime& now) {
    Progress p;
    const engine::BigInt today(DayNumber(now));
    // For a log-in row currentValue holds the day its window was last opened, and recodeValue the
    // second of the day it opens at. A stored day later than today matches neither branch and
    // leaves the bar empty.
    if (row.currentValue == today) {
        p.bar = row.isDone ? 0.0f : 1.0f;
    } else if (row.currentValue < today) {
        const engine::BigInt timeOfDay(now.TimeOfDaySeconds());
        const engine::BigInt windowEnd =
            row.recodeValue + engine::BigInt(Global::T_Specific_Time_Login_Achieve_Time_Limit);
        if (timeOfDay >= row.recodeValue && timeOfDay <= windowEnd) {
            row.setValue(today);
            // Yesterday's claim is cleared so today's can be made. Callers test Shown first, so a
            // claimed row gets here only if it is repeatable.
            row.isDone = false;
            p.bar = 1;
        }
    }
    p.figure = engine::FormatText(kLoginFigure, int(p.bar));
    return p;
}

Progress ProgressOf(AchieveData& row, const engine::DateTime& now) {
    if (!Shown(row)) {
        Progress p;
        p.closed = true;
        p.bar = row.isDone ? 1.0f : 0.0f;
        if (!row.isDone) p.figure = "0/0";
        return p;
    }
    if (row.category == AchieveCategory::OnTime) return LoginProgress(row, now);
    return CountProgress(row);
}

}  // namespace achieve_list

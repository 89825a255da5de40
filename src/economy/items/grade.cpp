/*
 * Loads the grade table into a map keyed by grade and translates grades to their names. Item code
 * looks a grade up here for its level cap, stat gains and prices, so the table has to be loaded
 * before items compute their stats.
 */
#include "economy/items/grade.h"

#include <array>

#include "economy/tables/table_cells.h"
#include "foundation/data/data_xls.h"

const char* GradeKey(ItemGrade grade) {
    switch (grade) {
        case ItemGrade::LOW:
            return "LOW";
        case ItemGrade::MID:
            return "MID";
        case ItemGrade::HIGH:
            return "HIGH";
        case ItemGrade::RARE:
            return "RARE";
        case ItemGrade::HERO:
            return "HERO";
        case ItemGrade::LEGEND:
            return "LEGEND";
        case ItemGrade::ANCIENT:
            return "ANCIENT";
        case ItemGrade::MYTH:
            return "MYTH";
        case ItemGrade::ETERNAL:
            return "ETERNAL";
        case ItemGrade::SUPERIOR:
            return "SUPERIOR";
    }
    // Reached when a number outside the enum was cast to a grade, as a table cell can do.
    return "";
}

void Grade::LoadData() {
    using namespace table_cells;
    // A reload starts from nothing, and pointers obtained from Find before it are no longer valid.
    dic.clear();
    for (int y = 0; y < kRowCount; ++y) {
        const CsvRow& row = DataXls::Table_Data("Grade", y);
        GradeData d;
        // Read strictly, unlike the lenient number cells below: the grade is the map key, so a bad
        // cell must not pass as some other grade.
        d.grade = ItemGrade(Int(row, 0));
        d.icon_file_name = Text(row, 2);
        d.max_level = LenientInt(row, 3);
        d.is_rankup_able = Flag(row, 4);
        d.rankup_cost_ruby = LenientInt(row, 5);
        d.rankup_cost_divine = LenientInt(row, 6);
        d.increase_hp = LenientInt(row, 7);
        d.increase_atk = LenientInt(row, 8);
        d.levelup_cost_gold = LenientInt(row, 9);
        // Percent to fraction: a cell of 5 becomes 0.05, and the gold price then grows by a factor
        // of 1.05 per level.
        d.levelup_cost_gold_increase_per = LenientFloat(row, 10) * 0.01f;
        d.levelup_cost_divine = LenientInt(row, 11);
        d.levelup_cost_divine_increase = LenientInt(row, 12);
        d.artifact_gain_divine_exp = LenientInt(row, 13);
        d.stamina_cost = LenientInt(row, 14);
        d.levelup_cost_jelly = LenientInt(row, 15);
        d.levelup_cost_jelly_increase = LenientInt(row, 16);
        d.levelup_cost_crystal = LenientInt(row, 17);
        d.levelup_cost_crystal_increase = LenientInt(row, 18);
        d.levelup_cost_medal = LenientInt(row, 19);
        d.levelup_cost_medal_increase = LenientInt(row, 20);
        // If two rows carry the same grade, the later one replaces the earlier.
        dic[d.grade] = d;
    }
}

const GradeData* Grade::Find(ItemGrade grade) const {
    // The pointer leads into the map itself; null tells the caller that the grade has no row.
    auto it = dic.find(grade);
    return it == dic.end() ? nullptr : &it->second;
}

std::string_view ItemGradeName(ItemGrade grade) {
    static constexpr std::array<std::string_view, Grade::kRowCount> kNames = {
        "LOW", "MID", "HIGH", "RARE", "HERO", "LEGEND", "ANCIENT", "MYTH", "ETERNAL", "SUPERIOR"};
    const int g = int(grade);
    // Grades count from 1 and the array from 0: HERO is 5 and reads entry 4.
    return g >= 1 && g <= int(kNames.size()) ? kNames[size_t(g - 1)] : std::string_view();
}

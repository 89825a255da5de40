#pragma once
// The "Grade" table: per item grade its top level, stat gain per level and the prices of levelling and ranking up.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "economy/items/item_enums.h"

/// The enum name of a grade ("LOW" ... "SUPERIOR"), as the analytics events report it.
const char* GradeKey(ItemGrade grade);

struct GradeData {
    ItemGrade grade = ItemGrade::LOW;
    std::string icon_file_name;
    int32_t max_level = 0;
    bool is_rankup_able = false;
    int32_t rankup_cost_ruby = 0;
    int32_t rankup_cost_divine = 0;
    int32_t increase_hp = 0;
    int32_t increase_atk = 0;
    int32_t levelup_cost_gold = 0;
    float levelup_cost_gold_increase_per = 0;  ///< a fraction: the table's percent × 0.01
    int32_t levelup_cost_divine = 0;
    int32_t levelup_cost_divine_increase = 0;
    int32_t artifact_gain_divine_exp = 0;
    int32_t stamina_cost = 0;
    int32_t levelup_cost_jelly = 0;
    int32_t levelup_cost_jelly_increase = 0;
    int32_t levelup_cost_crystal = 0;
    int32_t levelup_cost_crystal_increase = 0;
    int32_t levelup_cost_medal = 0;
    int32_t levelup_cost_medal_increase = 0;
};

class Grade {
public:
    static constexpr int kRowCount = 10;
    std::map<ItemGrade, GradeData> dic;

    /// Throws when a strict cell does not parse.
    void LoadData();
    /// The row of a grade, or nothing when the table has none.
    const GradeData* Find(ItemGrade grade) const;
};

/// A grade's own name ("LOW" ... "SUPERIOR"), as the analytics events spell it; empty for a number out of range.
std::string_view ItemGradeName(ItemGrade grade);

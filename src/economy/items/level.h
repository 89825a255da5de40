#pragma once
// The "Level" table: per level, a character's experience need and base stats, and the experience an item of each
// grade needs for its next level.

#include <array>
#include <cstdint>
#include <vector>

#include "economy/items/item_enums.h"

struct LevelData {
    int32_t level = 0;
    int32_t needExp = 0;
    int32_t hp = 0;
    int32_t atk = 0;
    int64_t divine_bless_need_exp = 0;
    /// Indexed by grade - 1, LOW to SUPERIOR.
    std::array<int64_t, 10> grade_need_exp{};
};

class Level {
public:
    static constexpr int kRowCount = 220;
    std::vector<LevelData> levelDatas;

    void LoadData();
    /// The row of that level; the last row at or past the end (and the first below 0).
    const LevelData& GetLevelData(int level) const;
    /// 0 for a grade outside LOW to SUPERIOR, or when there are no rows.
    int64_t GetNeedExp(int level, ItemGrade grade) const;
};

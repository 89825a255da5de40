/*
 * Reads the level table into memory and answers lookups by position: a level is used as the row
 * index and is not matched against the level column. Lookups clamp to the ends of the table, and
 * the item experience lookup goes through the row lookup.
 */
#include "economy/items/level.h"

#include <exception>

#include "economy/tables/table_cells.h"
#include "foundation/data/data_xls.h"
#include "platform/core/log.h"

namespace {
constexpr const char* kTable = "Level";
constexpr int kFirstGradeColumn = 12;
}  // namespace

void Level::LoadData() {
    using namespace table_cells;
    levelDatas.clear();
    for (int y = 0; y < kRowCount; ++y) {
        LevelData d;
        try {
            const CsvRow& row = DataXls::Table_Data(kTable, y);
            d.level = LenientInt(row, 0);
            d.needExp = LenientInt(row, 1);
            d.hp = LenientInt(row, 2);
            d.atk = LenientInt(row, 3);
            d.divine_bless_need_exp = LenientInt64(row, 11);
            for (int g = 0; g < 10; ++g)
                d.grade_need_exp[g] = LenientInt64(row, kFirstGradeColumn + g);
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
        }
        // Pushed even after a failed read, with the cells read so far and defaults for the rest,
        // since a skipped row would shift the later levels by one.
        levelDatas.push_back(d);
    }
}

const LevelData& Level::GetLevelData(int level) const {
    static const LevelData kEmpty;
    if (levelDatas.empty()) return kEmpty;
    if (level < 0) return levelDatas.front();
    if (level >= int(levelDatas.size())) return levelDatas.back();
    return levelDatas[level];
}

int64_t Level::GetNeedExp(int level, ItemGrade grade) const {
    int g = int(grade);
    if (g < 1 || g > 10 || levelDatas.empty()) return 0;
    // Grade 3 reads slot 2, which was filled from column 14.
    return GetLevelData(level).grade_need_exp[g - 1];
}

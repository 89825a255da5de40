/*
 * Loads the chest rewards and picks one at random, each row weighted by its percentage.
 */
#include "economy/rewards/lucky_box.h"

#include <stdexcept>

#include "economy/rewards/reward.h"
#include "economy/tables/table_cells.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"

void LuckyBox::LoadData() {
    using namespace table_cells;
    luckyboxes.clear();
    for (int y = 0; y < kRowCount; ++y) {
        const CsvRow& row = DataXls::Table_Data("Lucky_Box", y);
        luckyboxes.push_back({Int(row, 0), MoneyType(Int(row, 1)), Int(row, 2), Int(row, 3), Text(row, 4)});
    }
}

LuckyBoxData& LuckyBox::Pick(int roll) {
    // The fallback to the first row needs at least one row.
    if (luckyboxes.empty()) throw std::logic_error("no lucky boxes loaded");
    // With shares 50, 30 and 20, a roll of 60 leaves 10 after the first row and picks the second.
    int i = PickCovering(luckyboxes, roll, [](const LuckyBoxData& b) { return int64_t(b.appearance_percentage); });
    return luckyboxes[i < 0 ? 0 : i];
}

LuckyBoxData& LuckyBox::GetRandomLuckyBoxData() {
    return Pick(Global::Rand().Range(0, 100));
}

/*
 * Fills the records for the smith and for the player's taps from two rows of one table, using the
 * same column mapping for both.
 */
#include "economy/items/black_smith.h"

#include "economy/tables/table_cells.h"
#include "foundation/data/data_xls.h"

namespace {

BlackSmithData ReadRow(int y) {
    using namespace table_cells;
    const CsvRow& row = DataXls::Table_Data("Blacksmith", y);
    BlackSmithData d;
    d.id = Int(row, 0);
    // Cells are read by position and column 1 is skipped, so moving a table column means changing
    // these indices.
    d.nameid = Int(row, 2);
    d.stamina = Int(row, 3);
    d.hammering_speed = Float(row, 4);
    d.hammering_exp = Int(row, 5);
    d.stamina_reduction_per_time = Int(row, 6);
    d.stamina_reduction_time_interval_second = Float(row, 7);
    return d;
}

}  // namespace

void BlackSmith::LoadData() {
    data = ReadRow(0);
    user = ReadRow(1);
}

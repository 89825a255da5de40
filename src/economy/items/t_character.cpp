/*
 * Fills a short in-memory list from the character table and finds rows in it by type and id.
 */
#include "economy/items/t_character.h"

#include "economy/tables/table_cells.h"
#include "foundation/data/data_xls.h"

void TCharacter::LoadData() {
    using namespace table_cells;
    datas.clear();
    for (int y = 0; y < kRowCount; ++y) {
        // A cell that throws ends the load and leaves only the rows before it in datas.
        const CsvRow& row = DataXls::Table_Data("Character", y);
        CharacterData d;
        d.id = Int(row, 0);
        d.type = CharacterType(Int(row, 1));
        d.nameid = Int(row, 3);
        d.start_level = Int(row, 4);
        d.max_level = Int(row, 5);
        d.is_evolve_able = Flag(row, 6);
        d.evolve_cost_type = MoneyType(Int(row, 7));
        d.evolve_cost = Int(row, 8);
        d.evolve_change_id = Int(row, 9);
        d.image = Text(row, 10);
        d.face_icon = Text(row, 11);
        d.be_attacked_sound = Text(row, 12);
        datas.push_back(d);
    }
}

// The pointer leads into datas, so it holds only until the next LoadData. Among duplicates the
// first in table order wins.
const CharacterData* TCharacter::GetData(int id, CharacterType type) const {
    for (const auto& d : datas)
        if (d.type == type && (id == 0 || d.id == id)) return &d;
    return nullptr;
}

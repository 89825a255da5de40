/*
 * Loads the objects hammering can throw out and picks one by walking the percentage shares with a
 * random roll.
 */
#include "economy/creatures/t_random_object.h"

#include <stdexcept>

#include "economy/tables/table_cells.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"

void TRandomObject::LoadData() {
    using namespace table_cells;
    // Rows are added one at a time, so a cell that throws leaves the rows before it loaded.
    randomObjects.clear();
    for (int y = 0; y < kRowCount; ++y) {
        const CsvRow& row = DataXls::Table_Data("User_Hammering_Random_Object", y);
        RandomObjectData d;
        d.id = Int(row, 0);
        d.type = ObjectType(Int(row, 1));
        d.skill_id = Int(row, 2);
        d.money_value = Int(row, 3);
        d.exp_value = Int(row, 4);
        d.appear_percentage = Int(row, 5);
        d.image = Text(row, 6);
        d.sound = Text(row, 7);
        randomObjects.push_back(d);
    }
}

const RandomObjectData& TRandomObject::Pick(int roll) const {
    // PickByPercent answers 0 even for an empty list, which would index past the end. With shares
    // 20, 30 and 50, a roll of 35 leaves 15 after the first row and picks the second.
    if (randomObjects.empty()) throw std::logic_error("no random objects loaded");
    return randomObjects[PickByPercent(randomObjects, roll,
                                       [](const RandomObjectData& r) { return r.appear_percentage; })];
}

const RandomObjectData& TRandomObject::GetRandomObject() const {
    return Pick(Global::Rand().Range(0, 100));
}

/*
 * Rebuilds the monster templates from the table; pointers that Find handed out die with the next
 * LoadData.
 */
#include "economy/creatures/npc.h"

#include "foundation/data/data_xls.h"

void NPC::LoadData() {
    dic.clear();
    for (int y = 0; y < kRowCount; ++y) {
        ObjectData d;
        d.LoadData(DataXls::Table_Data("NPC", y));
        dic[d.id] = d;
    }
}

const ObjectData* NPC::Find(int32_t id) const {
    auto it = dic.find(id);
    return it == dic.end() ? nullptr : &it->second;
}

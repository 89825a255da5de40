#pragma once
// The monster templates of "NPC" by id. Fighters never change these: each gets its own scaled copy.

#include <map>

#include "economy/creatures/object_data.h"

class NPC {
public:
    static constexpr int kRowCount = 1020;
    std::map<int32_t, ObjectData> dic;

    void LoadData();
    /// The template of a monster; null when the id is unknown.
    const ObjectData* Find(int32_t id) const;
};

#pragma once
// The "Character" table: the hero and the spirit with their evolutions.

#include <cstdint>
#include <string>
#include <vector>

#include "economy/data_container.h"
#include "economy/inventory/money_type.h"
#include "economy/items/item_enums.h"

struct CharacterData {
    int32_t id = 0;
    CharacterType type = CharacterType::None;
    int32_t nameid = 0;
    int32_t start_level = 0;
    int32_t max_level = 0;
    bool is_evolve_able = false;
    MoneyType evolve_cost_type = MoneyType::None;
    int32_t evolve_cost = 0;
    int32_t evolve_change_id = 0;  ///< the character that evolution gives
    std::string image;
    std::string face_icon;
    std::string be_attacked_sound;
};

class TCharacter : public DataContainer {
public:
    static constexpr int kRowCount = 4;
    std::vector<CharacterData> datas;

    /// Throws when a cell does not parse.
    void LoadData() override;
    /// Design data only: nothing is stored.
    void SaveData() override {}
    /// Among the rows of that type, the first when id is 0, else the one with that id; null when none.
    const CharacterData* GetData(int id, CharacterType type) const;
};

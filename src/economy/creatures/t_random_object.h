#pragma once
// The objects that hammering throws out, one picked by chance.

#include <cstdint>
#include <string>
#include <vector>

/// What a thrown-out object pays.
enum class ObjectType : int32_t {
    Gold = 1,
    Ruby = 2,
    Crystal = 3,
    Jelly = 4,
    Medal = 5,
    Divine = 6,
    Skill = 7,
    Exp = 8
};

struct RandomObjectData {
    int32_t id = 0;
    ObjectType type = ObjectType::Gold;
    int32_t skill_id = 0;
    int32_t money_value = 0;
    int32_t exp_value = 0;
    int32_t appear_percentage = 0;  ///< whole percent
    std::string image, sound;
};

class TRandomObject {
public:
    static constexpr int kRowCount = 24;
    std::vector<RandomObjectData> randomObjects;

    /// Throws when a cell does not parse.
    void LoadData();
    const RandomObjectData& GetRandomObject() const;
    /// The row a roll of 0 to 99 picks: the first whose share covers what is left of the roll, else the first row.
    const RandomObjectData& Pick(int roll) const;
};

/// Index of the row a roll of 0 to 99 picks from shares in percent: the first row when none covers it.
template <class Rows, class Share>
size_t PickByPercent(const Rows& rows, int roll, Share share) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (share(rows[i]) > roll) return i;
        roll -= share(rows[i]);
    }
    return 0;
}

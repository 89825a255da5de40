#pragma once
// The stage rewards of "Reward" (experience, five growing currencies, rubies on every n-th stage, a rune chance
// from "Reward_Item_Group") and the damage-dungeon ranks the same rows carry.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/inventory/money_type.h"
#include "foundation/data/csv_parser.h"
#include "platform/core/big_int.h"

class Character;

struct RewardItemData {
    int32_t group_id = 0;
    int32_t item_id = 0;          ///< the rune kind dropped
    int32_t drop_percentage = 0;  ///< in 1/10000
};

class RewardData {
public:
    int32_t id = 0, type = 0, group = 0;
    std::string desc;
    int32_t fixed_exp = 0, fixed_gold = 0, fixed_jelly = 0, fixed_medal = 0, fixed_crystal = 0, fixed_divine = 0;
    float increase_exp_per = 0, increase_money_per = 0;
    int32_t increase_frequency = 0;
    int32_t fixed_ruby = 0, ruby_frequency = 0;
    engine::BigInt require_damage;
    int32_t damage_ruby = 0;
    std::string reward_rank, rank_icon;
    int32_t reward_item_group_id = 0;
    int32_t select_exp_per = 0, select_exp_probability = 0;

    /// A failing cell is logged and the row kept as filled.
    void LoadData(const CsvRow& cells);
    /// A base amount grown by `percent` for every whole step of the stage, in single precision.
    float Grow(int32_t base, float percent, int32_t stageNum) const;
    /// Pays the stage: experience to the character, the currencies, the rubies and the rune roll.
    void GetReward(Character& target, int32_t stageNum);
    /// One currency of the stage, doubled by its artifact when that succeeds; credited, and returned.
    int64_t GetReward(MoneyType type, int32_t stageNum);
    /// The rubies of a ruby stage (0 otherwise); credited, and returned.
    int64_t GetSpecialReward(int32_t stageNum);
    /// The rune kind a roll of the drop group gives, 0 when none drops.
    int32_t GetItemReward();
};

class Reward {
public:
    static constexpr int kRowCount = 82;
    static constexpr int kItemRowCount = 174;
    std::vector<RewardData> dataList;
    std::map<int32_t, std::vector<RewardItemData>> itemGroup;

    void LoadData();
    /// The row with that id; throws std::out_of_range when none.
    RewardData& FindReward(int32_t id);
    void GetFixedReward(int32_t id, Character& target, int32_t stageNum);
    int32_t FindRewardGold(int32_t id, int32_t stageNum);
};

/// The index of the row a roll picks from shares, walking and subtracting; -1 when none covers the roll.
template <class Rows, class Share>
int PickCovering(const Rows& rows, int64_t roll, Share share) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (roll < share(rows[i])) return int(i);
        roll -= share(rows[i]);
    }
    return -1;
}

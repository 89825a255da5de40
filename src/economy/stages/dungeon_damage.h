#pragma once
// The damage dungeon's record: the best run total of all time and of today, the day that best belongs to, and the
// total of the run under way. A run pays the rubies of the damage ranks it passes beyond today's best.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/event.h"

class DungeonData;
class RewardData;

class DungeonDamage {
public:
    // Saved.
    int64_t best = 0;
    int64_t best_daily = 0;
    /// The day `best_daily` belongs to ("2026-01-05"), or empty.
    std::string reward_date;

    /// The run under way; not saved.
    int64_t current = 0;
    /// Fired on every damage added (the damage panels redraw).
    engine::Event<> onRefresh;

    /// The damage ranks of a dungeon: the reward rows its stage rows name, in their order.
    static std::vector<const RewardData*> Ladder(const DungeonData& dungeon);
    /// The rubies of the ranks above `after` up to and including `upTo`.
    static int64_t RubiesBetween(const DungeonData& dungeon, int64_t after, int64_t upTo);
    /// Today's date in the stored form.
    static std::string Today();

    /// Stored under "DungeonDamage" as {"best", "best_daily", "reward_date"}; loading overwrites those three.
    void Save() const;
    void Load();

    void AddDamage(int64_t damage);
    /// A new day forgets today's best (nothing is saved here).
    void CheckTime();
    /// The rubies the run brought beyond today's best, paid into the wallet (also when 0). Returns them.
    int64_t CheckReward(const DungeonData& dungeon);
    /// Ends the run: raises the bests when asked, then clears the run total. Stored when a best changed.
    void InitDamage(bool updateBest);
};

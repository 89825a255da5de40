#pragma once
// The dungeons of "Dungeon" merged with the player's progress: entries per day with a daily reset, best stages,
// the dungeon game speed and the damage-dungeon record.

#include <cstdint>
#include <string>
#include <vector>

#include "economy/inventory/money_type.h"
#include "economy/stages/dungeon_damage.h"
#include "foundation/data/csv_parser.h"

#include <map>

class Character;

/// What a range of dungeon stages pays.
struct RangedReward {
    std::map<MoneyType, int64_t> money;
    int64_t exp = 0;
    std::vector<int32_t> runes;
};

enum class DungeonType : int32_t { Infinite = 1, Finite = 2, Damage = 3 };

class DungeonData {
public:
    // Saved progress.
    int32_t enter_num_record = 0;
    int32_t enter_num = 0;
    std::string limit_time;  ///< the next daily reset; empty when not entered since the last one
    int32_t highStage = 0;
    int32_t currentStage = 0, portalStage = 0;
    bool isContinue = false, isAuto = false;
    int32_t id = 0;

    // Design values.
    DungeonType type = DungeonType::Infinite;
    int32_t nameid = 0, descid = 0;
    std::string image;
    int32_t normal_stage_group_id = 0, boss_stage_group_id = 0;
    int32_t boss_stage_frequency = 0;
    int32_t elevator_able_stage = 0;
    float elevator_cost_per = 0;
    int32_t stage_group_id = 0;
    bool enter_limit = false;
    int32_t enter_limit_num = 0;
    std::string dungeon_reinforce_desc, elevator_reinforce_desc, elevator_config_desc;
    int32_t sweep_shop_id = 0;
    int32_t open_achieve_id = 0;
    int32_t time_limit = 0;  ///< seconds
    std::string enter_asset_name;

    /// Fills the design values and keeps the progress. Throws when a strict cell does not parse.
    void LoadData(const CsvRow& cells);
    /// Runs the daily reset when it is due: true when it ran. A reset time that cannot be read counts as due.
    bool IsOpen();
    /// The daily reset check of the one-second tick: stores the dungeons when it ran.
    void CheckTime();
    /// Whether today's entries are used up, after the daily reset if it is due: a player back after a day away
    /// may enter at once, not only after the next tick.
    bool LimitReached();
    void Enter();
    /// An entry without playing, paid as the stages it skips; nothing at the daily limit.
    bool Sweep();
    /// Adds up what the stages from min to max of this dungeon pay (currencies doubled by their artifacts, a
    /// rune roll per stage row).
    RangedReward GatherRangedReward(int32_t minStageNum, int32_t maxStageNum) const;
    /// Pays a range: the experience to the target, the currencies and the runes to the player.
    RangedReward GetRangedReward(Character& target, int32_t minStageNum, int32_t maxStageNum, bool sweep);
};

struct DungeonList {
    std::vector<DungeonData> list;
};

class TDungeon {
public:
    static constexpr int kRowCount = 4;
    DungeonList dungeons;
    float gameSpeed = 1;
    DungeonDamage damage;

    void LoadData();
    void SaveData() const;
    /// Runs every due daily reset and stores the dungeons when any ran.
    void CheckTime();
    /// The dungeon with an id; throws std::out_of_range when there is none.
    DungeonData& FindDungeon(int32_t id);
    bool IsInifiniteDungeonStage(int32_t group) const;
    int32_t GetTotalDungeonEnterNum() const;
    /// The tick that checks each dungeon's daily reset once a second while the game clock runs.
    void ListenToClock();

private:
    bool listening_ = false;
};

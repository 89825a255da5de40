#pragma once
// The "Stage" table: the field stage ranges of the side view and the stage groups of the dungeons.

#include <cstdint>
#include <string>
#include <vector>

#include "economy/inventory/money_type.h"
#include "foundation/data/csv_parser.h"

enum class StageArea : int32_t { Field = 1, Dungeon = 2 };

struct StageData {
    int32_t id = 0;
    StageArea type_area = StageArea::Field;
    int32_t group = 0, sub_group = 0;
    std::string group_name, type;
    int32_t field_start_num = 0, field_end_num = 0;
    int32_t increase_level = 0, increase_level_frequency = 0;
    int64_t increase_hp_per = 0, increase_atk_per = 0;
    int64_t increase_boss_hp_per = 0, increase_boss_atk_per = 0;
    int32_t increase_cri_def_per = 0;
    int32_t increase_frequency = 0;  ///< stages per growth step
    int32_t increase_range = 0;
    int32_t monster_quantity_min = 0, monster_quantity_max = 0;
    float bossOverProbability = 0;
    std::vector<int32_t> normal_monsters;
    int32_t final_monster = 0;
    int32_t reward_id = 0, reward_frequency = 0;
    std::string stage_image, stage_bgm;
    float random_object_rate = 0, lucky_box_rate = 0;  ///< fractions: the table's percent × 0.01
    int32_t battle_area_count = 0;
    MoneyType portal_cost_type = MoneyType::None;
    int64_t portal_cost = 0;
    MoneyType auto_battle_cost_type = MoneyType::None;
    int64_t auto_battle_cost = 0;
    float auto_battle_cost_increase_scale = 0;  ///< percent of the base cost added per step
    int32_t auto_battle_cost_increase_frequency = 0;

    /// Throws when a strict cell does not parse.
    void LoadData(const CsvRow& cells);
    /// The automatic-play price at a stage of this row; false when the stage is outside the row.
    bool GetAutoBattleCost(int32_t stageNum, int64_t& cost) const;
};

class TStage {
public:
    static constexpr int kRowCount = 196;
    std::vector<StageData> fieldStages;
    std::vector<StageData> dungeonStages;

    void LoadData();
    /// The field row that holds the stage number, or the last field row (null only when there is none).
    const StageData* GetFieldData(int32_t stageNum) const;
    std::vector<const StageData*> GetDungeonListData(int32_t group) const;
    const StageData* GetDungeonData(int32_t id) const;
    StageArea GetStageArea(int32_t group) const;
    /// The field row with an id; null when none.
    const StageData* FindFieldStage(int32_t id) const;
};

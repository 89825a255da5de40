#pragma once
// The achievements: missions, quests, tutorial goals and platform rows, each counting one kind of progress towards
// a target with a currency reward to claim. Reports find their rows through an index by category and target, so a
// report on every hammer stroke touches only the rows it concerns.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/achieve/achieve_category.h"
#include "economy/data_container.h"
#include "economy/inventory/money_type.h"
#include "economy/items/item_enums.h"
#include "foundation/data/csv_parser.h"
#include "platform/core/big_int.h"

class AchieveData {
public:
    // Saved.
    std::string saveValue = "0";
    engine::BigInt currentValue;
    int32_t id = 0;
    bool isDone = false;
    bool isActive = false;

    AchieveType type = AchieveType::Mission;
    bool isRepeat = false;
    AchieveCategory category = AchieveCategory::None;
    int32_t descid = 0;
    engine::BigInt recodeValue;
    int32_t progressRouteid = 0;
    int32_t sortOrder = 0;
    ItemKind targetItemType = ItemKind::NONE;
    int32_t targetItemId = 0, targetStageId = 0, targetCharacterType = 0, targetSkillId = 0;
    TargetStat targetStatId = TargetStat::none;
    int32_t beforeAchieveId = 0;
    int32_t rewardItemId = 0;
    MoneyType rewardType = MoneyType::None;
    int32_t rewardValue = 0;
    std::string platformAchieveID, platformLeaderboardID;
    bool isDisabled = false;
    int32_t targetId = 0;
    bool isTutorialAchieve = false;

    /// Fills the design values; progress comes from saveValue. A failing cell is logged and the row kept as filled.
    void LoadData(const CsvRow& cells);
    const engine::BigInt& value() const { return currentValue; }
    void setValue(const engine::BigInt& v);
    /// Claims the row: takes the target off the progress and pays the reward.
    void GetReward();
};

struct AchieveList {
    std::vector<AchieveData> list;
};

class Achieve : public DataContainer {
public:
    static constexpr int kRowCount = 1125;

    int32_t highStage = 0;
    int32_t highReinforceWeapon = 0, highReinforceShield = 0;
    int32_t bossCount = 0;
    AchieveList achieveList;
    /// Whether the mission alarm is lit: a finished active mission waits to be claimed.
    bool missionAlarm = false;

    void LoadData() override;
    void SaveData() override;
    /// Counts up every row of the category (id 0) or of the category and target.
    void AddValue(int32_t value, AchieveCategory category, int32_t id, bool save = true);
    /// Raises every matching row below the value to it.
    void SetValue(const engine::BigInt& value, AchieveCategory category, int32_t id, bool save = true);
    void CheckAchieveData(AchieveData& row);
    /// Activates chained rows and stores at once.
    void CheckData();
    /// Stores once, 0.05 s of game time after the first request of a burst.
    void SaveDataAsync();
    /// The row with an id; null when none.
    AchieveData* Find(int32_t id);
    /// The rows of a category, in list order.
    std::vector<AchieveData*> RowsOf(AchieveCategory category);
    /// Rebuilds the index after the list changed.
    void Reindex();

private:
    std::vector<size_t>* Rows(AchieveCategory category, int32_t id);
    std::map<std::pair<int32_t, int32_t>, std::vector<size_t>> byTarget_;
    std::map<int32_t, std::vector<size_t>> byCategory_;
    std::map<int32_t, size_t> byId_;
    bool savePending_ = false;
};

std::string ToJsonText(const Achieve& a);
/// Reads a stored text over the record; false when it cannot be read (the record is then filled as far as it went).
bool FromJsonText(std::string_view text, Achieve& a);

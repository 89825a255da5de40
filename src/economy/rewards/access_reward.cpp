/*
 * Works out a reward for the time since the last stored access and holds it until it is paid.
 * LoadData and ReloadReward measure the absence and hand it to Choose, which fills the pending
 * reward and its flag. Paying flips the flag back, and only then does SaveData store a new moment.
 * The highest stage has to be in place before an absence is measured, as it limits the steps.
 */
#include "economy/rewards/access_reward.h"

#include <limits>

#include "economy/achieve/achieve.h"
#include "economy/inventory/inven.h"
#include "economy/tables/table_cells.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace {

constexpr const char* kTable = "Access_Reward";

engine::DateTime Now() {
    return engine::DateTime::Now(engine::World::Current().GetClock());
}

}  // namespace

void AccessReward::LoadData() {
    using namespace table_cells;
    for (int y = 0; y < kRowCount; ++y) {
        const CsvRow& row = DataXls::Table_Data(kTable, y);
        // The id is the row position, by which LoadReward reads the row again. Minutes become
        // seconds in 64 bits, capped to fit: 90 gives 5400, 40,000,000 gives INT32_MAX.
        datas[y] = {y, Int(row, 3), Int(row, 4), int32_t(std::min<int64_t>(int64_t(Int(row, 5)) * 60, INT32_MAX))};
    }
    access_reward_received = true;
    const int64_t sinceStart = int64_t(engine::Time::RealtimeSinceStartup());
    std::string stored = DataManager::LOADDATA(DataManager::LAST_ACCESS_TIME_KEY, "");
    auto parsed = engine::DateTime::Parse(stored);
    if (!parsed) {
        // Without a readable moment the start of the process counts as the last access, and
        // nothing is pending.
        last_access_time = Now().AddSeconds(-double(sinceStart));
        return;
    }
    last_access_time = *parsed;
    // Time already spent running is no absence: stored 4000 seconds ago and started 100 seconds
    // ago gives 3900.
    Choose((Now() - last_access_time) - sinceStart);
}

void AccessReward::Choose(int64_t absence) {
    access_reward_received = !LoadReward(absence, reward_type, reward_value, messageid);
}

bool AccessReward::LoadReward(int64_t seconds, MoneyType& type, int64_t& value, int32_t& message) const {
    const int32_t highStage = DataManager::achieve.highStage;
    const AccessRewardData* chosen = nullptr;
    int64_t wait = 0;
    for (const AccessRewardData& step : datas) {
        // Later rows win ties on end_stage but may not lower the wait. With equal stages and waits
        // of 3600, 7200 and 10800, an absence of 8000 takes the 7200 row. A negative absence
        // matches no step.
        if (step.start_stage > highStage || step.wait_seconds > seconds || step.wait_seconds < wait) continue;
        if (!chosen || step.end_stage >= chosen->end_stage) {
            chosen = &step;
            wait = step.wait_seconds;
        }
    }
    type = MoneyType::None;
    value = 0;
    message = 0;
    if (!chosen) return false;
    const CsvRow& row = DataXls::Table_Data(kTable, chosen->id);
    type = MoneyType(table_cells::Int(row, 6));
    value = table_cells::Int64(row, 7);
    message = table_cells::Int(row, 2);
    return true;
}

void AccessReward::SaveData() {
    if (!access_reward_received) return;
    last_access_time = Now();
    DataManager::SAVEDATA(DataManager::LAST_ACCESS_TIME_KEY, last_access_time.ToString());
}

int64_t AccessReward::OnGiveReward(float multiplier, glm::vec3 flyPos) {
    if (access_reward_received) return 0;
    // Set before SaveData, which would otherwise store nothing; it also makes a second call pay 0.
    access_reward_received = true;
    int64_t amount = engine::Truncate<int64_t>(float(reward_value) * multiplier);
    // Stored now, with the mark of the reward taken; the bar counts the coins as they land.
    UIManager::PayFlying(reward_type, amount, flyPos);
    DataManager::achieve.CheckData();
    SaveData();
    return amount;
}

void AccessReward::ReloadReward() {
    if (!access_reward_received) return;
    auto stored = engine::DateTime::Parse(DataManager::LOADDATA(DataManager::LAST_ACCESS_TIME_KEY, ""));
    if (!stored) {
        last_access_time = Now();
        return;
    }
    // The startup time is not subtracted here, unlike in LoadData, because the process was already
    // running when the absence began.
    Choose(Now() - *stored);
}

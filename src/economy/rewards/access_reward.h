#pragma once
// The time-away reward: the moment of the last access ("LastAccessTime") and the reward pending for the time the
// player was away, chosen from the steps of "Access_Reward" by the absence and the highest stage.

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "economy/data_container.h"
#include "economy/inventory/money_type.h"
#include "platform/core/date_time.h"

struct AccessRewardData {
    int32_t id = 0;
    int32_t start_stage = 0;
    int32_t end_stage = 0;
    int32_t wait_seconds = 0;
};

class AccessReward : public DataContainer {
public:
    static constexpr int kRowCount = 105;

    engine::DateTime last_access_time;
    bool access_reward_received = true;  ///< true when nothing is pending
    MoneyType reward_type = MoneyType::None;
    int64_t reward_value = 0;
    int32_t messageid = 0;
    std::array<AccessRewardData, kRowCount> datas{};

    void LoadData() override;
    /// Stores the present moment, but only while nothing is pending: the absence keeps counting until paid.
    void SaveData() override;
    /// The step for an absence of `seconds` at the current highest stage; false (and None, 0, 0) when none applies.
    bool LoadReward(int64_t seconds, MoneyType& type, int64_t& value, int32_t& message) const;
    /// Pays the pending reward once, multiplied; returns the amount paid (0 when nothing was pending).
    int64_t OnGiveReward(float multiplier, glm::vec3 flyPos = glm::vec3(0));
    /// On a return from the background: works out the reward for the new absence unless one is still pending.
    void ReloadReward();

private:
    void Choose(int64_t absence);
};

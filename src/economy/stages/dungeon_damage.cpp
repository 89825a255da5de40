/*
 * Sums a run's damage in `current` and turns it into rubies and records at the end. CheckReward
 * has to come before InitDamage: it pays for the gap between best_daily and current, and
 * InitDamage closes that gap.
 */
#include "economy/stages/dungeon_damage.h"

#include "economy/achieve/achieve.h"
#include "economy/inventory/inven.h"
#include "economy/rewards/reward.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_manager_json.h"
#include "online/social/social_manager.h"
#include "platform/core/date_time.h"
#include "platform/core/world.h"

KELVAND_JSON_RECORD(DungeonDamage, best, best_daily, reward_date)

void DungeonDamage::Save() const {
    saved_state::SaveData(DataManager::DUNGEON_DAMAGE_KEY, *this);
}

void DungeonDamage::Load() {
    saved_state::LoadData(DataManager::DUNGEON_DAMAGE_KEY, *this);
}

std::vector<const RewardData*> DungeonDamage::Ladder(const DungeonData& dungeon) {
    std::vector<const RewardData*> ladder;
    // The stage rows drive the outer loop, so their order sets the ladder's. The pointers lead
    // into the reward table's own list and hold only while that list is unchanged.
    for (const StageData* row : DataManager::stage.GetDungeonListData(dungeon.stage_group_id))
        for (const RewardData& reward : DataManager::reward.dataList)
            if (reward.id == row->reward_id) ladder.push_back(&reward);
    return ladder;
}

int64_t DungeonDamage::RubiesBetween(const DungeonData& dungeon, int64_t after, int64_t upTo) {
    // Leaving out the lower bound keeps a rank from being paid twice: with ranks at 100, 200 and
    // 300, going from 100 to 250 pays only the one at 200.
    const engine::BigInt lo(after), hi(upTo);
    int64_t rubies = 0;
    for (const RewardData* rank : Ladder(dungeon))
        if (lo < rank->require_damage && rank->require_damage <= hi) rubies += rank->damage_ruby;
    return rubies;
}

std::string DungeonDamage::Today() {
    return engine::DateTime::Now(engine::World::Current().GetClock()).ToDateString();
}

void DungeonDamage::AddDamage(int64_t damage) {
    current += damage;
    onRefresh();
}

void DungeonDamage::CheckTime() {
    // Dates are compared as text, and an empty one means there is no daily best to forget.
    if (reward_date.empty() || reward_date == Today()) return;
    best_daily = 0;
    reward_date.clear();
}

int64_t DungeonDamage::CheckReward(const DungeonData& dungeon) {
    if (current <= best_daily) return 0;
    const int64_t rubies = RubiesBetween(dungeon, best_daily, current);
    DataManager::inven.GetMoney(MoneyType::Ruby).AddValue(engine::BigInt(rubies), true);
    return rubies;
}

void DungeonDamage::InitDamage(bool updateBest) {
    if (updateBest && current > best_daily) {
        best_daily = current;
        // Nested because best is never below best_daily, so a new all-time best also beats
        // today's.
        if (current > best) {
            best = current;
            DataManager::achieve.SetValue(engine::BigInt(current), AchieveCategory::DungeonDamage, 0, true);
            SocialManager::EventLog("highdamage", {{"damage", std::to_string(best)}});
        }
        reward_date = Today();
        Save();
    }
    current = 0;
    // A best raised just now carries today's date and stays; one left from another day is dropped.
    CheckTime();
}

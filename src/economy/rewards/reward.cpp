/*
 * Loads the stage rewards and pays them out. A payout starts from a row found by id, grows its
 * base amounts with the stage, and sends experience to the character and money through Credit,
 * which also updates the tally of the current run. Item drops are rolled from groups shared by the
 * rows and become new owned runes. GetFixedReward saves all data once the whole payout is done, so
 * a caller that pays through a row directly has to see to saving itself.
 */
#include "economy/rewards/reward.h"

#include <exception>
#include <stdexcept>

#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/runes/rune.h"
#include "economy/skills/skill.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "economy/tables/table_cells.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "foundation/input/input_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"

namespace {

void LogRow(const std::exception& e) {
    engine::Log::Error(std::string("Table Loaded Error!! \nCause : ") + e.what());
}

struct Payout {
    MoneyType type;
    int32_t RewardData::*base;
    SkillEffectType doubled;
};
// Ties each currency to its base amount, held as a member pointer, and to its doubling effect.
// Ruby is absent because it neither grows nor doubles; GetSpecialReward pays it.
constexpr Payout kPayouts[] = {
    {MoneyType::Gold, &RewardData::fixed_gold, SkillEffectType::GOLD_2X},
    {MoneyType::Crystal, &RewardData::fixed_crystal, SkillEffectType::CRYSTAL_2X},
    {MoneyType::Jelly, &RewardData::fixed_jelly, SkillEffectType::JELLY_2X},
    {MoneyType::Medal, &RewardData::fixed_medal, SkillEffectType::MEDAL_2X},
    {MoneyType::Divine, &RewardData::fixed_divine, SkillEffectType::DIVINE_2X},
};

/// Paid as coins flying from the hero: stored at once, counted on the bar as they land, and added to the tally of
/// the run under way (the field dungeon's, or a side-view dungeon's).
void Credit(MoneyType type, int64_t amount) {
    UIManager::PayFlying(type, amount, UIManager::HeroFlyPoint());
    // The scene decides which manager keeps the tally. When that manager does not exist the money
    // is still paid, only not tallied.
    if (GameSceneManager::ActiveScene == GameSceneManager::Scene::GAME) {
        if (auto* field = GameManager::I()) field->CheckDungeonReward(type, amount);
    } else if (auto* side = SideViewManager::I()) {
        side->CheckDungeonReward(type, amount);
    }
}

}  // namespace

void RewardData::LoadData(const CsvRow& c) {
    using namespace table_cells;
    // Cells are read in column order, so a failure at column 10 keeps columns 0 to 9 and leaves
    // the later fields at their defaults.
    try {
        id = Int(c, 0);
        type = Int(c, 1);
        group = Int(c, 2);
        desc = Text(c, 3);
        fixed_exp = Int(c, 4);
        fixed_gold = Int(c, 5);
        fixed_jelly = Int(c, 6);
        fixed_medal = Int(c, 7);
        fixed_crystal = Int(c, 8);
        fixed_divine = Int(c, 9);
        increase_exp_per = Float(c, 10);
        increase_money_per = Float(c, 11);
        increase_frequency = Int(c, 12);
        fixed_ruby = Int(c, 13);
        ruby_frequency = Int(c, 14);
        auto damage = engine::BigInt::Parse(Text(c, 15));
        // Thrown so that an unreadable number takes the same path to the log as the other cells.
        if (!damage) throw std::invalid_argument("column 15 is not a whole number: '" + Text(c, 15) + "'");
        require_damage = *damage;
        damage_ruby = Int(c, 16);
        reward_rank = Text(c, 17);
        rank_icon = Text(c, 18);
        reward_item_group_id = Int(c, 19);
    } catch (const std::exception& e) {
        LogRow(e);
    }
}

float RewardData::Grow(int32_t base, float percent, int32_t stageNum) const {
    float amount = float(base);
    // A step counts only once the stage is past it: with base 100, 5 percent and a frequency of
    // 10, stage 20 gives 105 and stage 21 gives 110. Growth is linear, as each step adds a share
    // of the base. The 64-bit counter cannot overflow near the top of the stage range, and a
    // frequency of 0 would never end the loop.
    if (increase_frequency > 0)
        for (int64_t step = increase_frequency; step < stageNum; step += increase_frequency)
            amount += float(base) * percent * 0.01f;
    return amount;
}

void RewardData::GetReward(Character& target, int32_t stageNum) {
    // Experience is truncated, while the currencies are rounded.
    target.IncreaseExp(engine::Truncate<int64_t>(Grow(fixed_exp, increase_exp_per, stageNum)));
    for (const Payout& p : kPayouts)
        GetReward(p.type, stageNum);
    if (auto* input = InputManager::I()) input->Refresh();
    GetSpecialReward(stageNum);
    // Kind 0 means no drop. New has already stored the rune when the field tally hears of it.
    if (int32_t kind = GetItemReward()) {
        const RuneData& rune = DataManager::rune.New(kind);
        if (GameSceneManager::ActiveScene == GameSceneManager::Scene::GAME)
            if (auto* field = GameManager::I()) field->CheckDungeonReward(rune);
    }
}

int64_t RewardData::GetReward(MoneyType currency, int32_t stageNum) {
    for (const Payout& p : kPayouts) {
        if (p.type != currency) continue;
        const int32_t base = this->*p.base;
        // Returns before the doubling effect is asked, so a currency the row does not pay never
        // consults it.
        if (base == 0) return 0;
        float grown = Grow(base, increase_money_per, stageNum) * float(DataManager::skill.isGet2X(p.doubled));
        // Rounding comes after the doubling: 10.4 doubled pays 21, not 20.
        int64_t amount = engine::RoundToInt<int64_t>(grown);
        Credit(currency, amount);
        return amount;
    }
    return 0;
}

int64_t RewardData::GetSpecialReward(int32_t stageNum) {
    // The zero test on the frequency must precede the remainder, which would divide by zero. A
    // frequency of 5 pays on stage 10 but not on 12.
    if (fixed_ruby == 0 || ruby_frequency == 0 || stageNum % ruby_frequency != 0) return 0;
    Credit(MoneyType::Ruby, fixed_ruby);
    return fixed_ruby;
}

int32_t RewardData::GetItemReward() {
    auto it = DataManager::reward.itemGroup.find(reward_item_group_id);
    if (reward_item_group_id == 0 || it == DataManager::reward.itemGroup.end()) return 0;
    // The shares need not add up to 10000: with a total of 3000, rolls from 3000 up give no item.
    int i = PickCovering(it->second, Global::Rand().Range(0, 10000),
                         [](const RewardItemData& r) { return int64_t(r.drop_percentage); });
    return i < 0 ? 0 : it->second[i].item_id;
}

void Reward::LoadData() {
    using namespace table_cells;
    dataList.clear();
    itemGroup.clear();
    for (int y = 0; y < kRowCount; ++y)
        dataList.emplace_back().LoadData(DataXls::Table_Data("Reward", y));
    int32_t current = 0;
    for (int y = 0; y < kItemRowCount; ++y) {
        RewardItemData d;
        try {
            const CsvRow& row = DataXls::Table_Data("Reward_Item_Group", y);
            d.group_id = Int(row, 0);
            d.item_id = Int(row, 1);
            d.drop_percentage = Int(row, 2);
        } catch (const std::exception& e) {
            LogRow(e);
        }
        // A row with group 0 belongs to the last group named above it. A row that failed to parse
        // is still added, but without a share it can never be picked.
        if (d.group_id != 0) current = d.group_id;
        itemGroup[current].push_back(d);
    }
}

// The reference leads into dataList and ends with the next LoadData.
RewardData& Reward::FindReward(int32_t id) {
    for (auto& r : dataList)
        if (r.id == id) return r;
    throw std::out_of_range("no reward " + std::to_string(id));
}

void Reward::GetFixedReward(int32_t id, Character& target, int32_t stageNum) {
    FindReward(id).GetReward(target, stageNum);
    DataManager::SaveAllData();
}

int32_t Reward::FindRewardGold(int32_t id, int32_t stageNum) {
    RewardData& r = FindReward(id);
    // Computes the gold without paying it and leaves out the doubling, so the amount paid can be
    // higher.
    return engine::RoundToInt<int32_t>(r.Grow(r.fixed_gold, r.increase_money_per, stageNum));
}

/*
 * Merges dungeon rows with saved progress, limits entries per day, and works out and pays what a
 * stretch of stages earns. LimitReached applies a due reset before comparing the count, Enter
 * counts the entry and sets the next reset time, and GetRangedReward hands out what
 * GatherRangedReward adds up. Sweep chains these steps and saves. TDungeon owns the list and
 * repeats the reset check on every clock second.
 */
#include "economy/stages/dungeon_data.h"

#include <limits>
#include <stdexcept>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/daily_reset.h"
#include "economy/inventory/inven.h"
#include "economy/rewards/reward.h"
#include "economy/runes/rune.h"
#include "economy/skills/skill.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/ui/ui_manager.h"
#include "screens/dungeon/popup_dungeon_exit.h"
#include "foundation/input/input_manager.h"
#include "platform/core/numbers.h"
#include "economy/tables/table_cells.h"
#include "foundation/clock/time_manager.h"
#include "foundation/data/data_manager_json.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "foundation/data/number_text.h"
#include "platform/core/composite_format.h"
#include "platform/core/date_time.h"
#include "platform/core/world.h"

// The id is stored along with the progress because TDungeon::LoadData matches saved entries to
// table rows by it.
KELVAND_JSON_RECORD(DungeonData, enter_num_record, enter_num, limit_time, highStage, currentStage, portalStage,
                    isContinue, isAuto, id)
KELVAND_JSON_RECORD(DungeonList, list)

void DungeonData::LoadData(const CsvRow& c) {
    using namespace table_cells;
    id = Int(c, 0);
    type = DungeonType(Int(c, 1));
    nameid = LenientInt(c, 4);
    descid = LenientInt(c, 6);
    image = Text(c, 7);
    normal_stage_group_id = Int(c, 8);
    boss_stage_group_id = Int(c, 9);
    boss_stage_frequency = Int(c, 10);
    elevator_able_stage = Int(c, 11);
    elevator_cost_per = Float(c, 12);
    stage_group_id = Int(c, 13);
    enter_limit = Flag(c, 14);
    enter_limit_num = Int(c, 15);
    dungeon_reinforce_desc = Text(c, 18);
    elevator_reinforce_desc = Text(c, 22);
    elevator_config_desc = Text(c, 26);
    sweep_shop_id = Int(c, 31);
    open_achieve_id = Int(c, 32);
    time_limit = Int(c, 33);
    enter_asset_name = Text(c, 34);
    // Reports highStage, which is progress and not a cell, so the saved entry must be in place
    // before its row is read.
    if (stage_group_id != 0)
        DataManager::achieve.SetValue(highStage, AchieveCategory::DungeonClear, stage_group_id, false);
}

bool DungeonData::IsOpen() {
    if (!daily_reset::IsDue(limit_time)) return false;
    enter_num = 0;
    limit_time.clear();
    return true;
}

void DungeonData::CheckTime() {
    if (IsOpen()) DataManager::dungeon.SaveData();
}

bool DungeonData::LimitReached() {
    CheckTime();
    return enter_limit && enter_num >= enter_limit_num;
}

void DungeonData::Enter() {
    if (enter_num < std::numeric_limits<int32_t>::max()) ++enter_num;
    // With an entry limit each entry is recorded; without one, only the first after a reset. Five
    // entries in a day add 5 or 1. This has to precede the next step, which fills limit_time.
    if ((enter_limit || limit_time.empty()) && enter_num_record < std::numeric_limits<int32_t>::max())
        ++enter_num_record;
    if (limit_time.empty()) limit_time = daily_reset::NextResetText();
}

bool DungeonData::Sweep() {
    if (LimitReached()) return false;
    Enter();
    // With normal and boss groups, one full cycle is paid to the spirit: at frequency 5 that is
    // stages 1 to 4 plus boss stage 5. Otherwise the hero gets every stage up to the best one.
    if (normal_stage_group_id + boss_stage_group_id != 0)
        GetRangedReward(DataManager::spirit, 1, boss_stage_frequency, true);
    else
        GetRangedReward(DataManager::character, 1, highStage, true);
    DataManager::dungeon.SaveData();
    Inven::CheckInvenCommonData();
    return true;
}

RangedReward DungeonData::GatherRangedReward(int32_t minStageNum, int32_t maxStageNum) const {
    RangedReward out;
    struct Source {
        const StageData* row;
        bool boss;
    };
    std::vector<Source> sources;
    const TStage& stages = DataManager::stage;
    if (stage_group_id != 0) {
        for (const StageData* s : stages.GetDungeonListData(stage_group_id))
            sources.push_back({s, false});
    } else {
        // Here highStage selects the sub_group, and each row is tagged normal or boss so that
        // `counts` can tell which stage numbers belong to it.
        for (const StageData* s : stages.GetDungeonListData(normal_stage_group_id))
            if (s->sub_group == highStage) sources.push_back({s, false});
        for (const StageData* s : stages.GetDungeonListData(boss_stage_group_id))
            if (s->sub_group == highStage) sources.push_back({s, true});
    }
    struct Payout {
        MoneyType type;
        int32_t RewardData::*base;
        SkillEffectType doubled;
    };
    // Member pointers let one loop handle these currencies. Ruby is handled apart because it pays
    // only at multiples of ruby_frequency.
    static constexpr Payout kPayouts[] = {
        {MoneyType::Gold, &RewardData::fixed_gold, SkillEffectType::GOLD_2X},
        {MoneyType::Jelly, &RewardData::fixed_jelly, SkillEffectType::JELLY_2X},
        {MoneyType::Medal, &RewardData::fixed_medal, SkillEffectType::MEDAL_2X},
        {MoneyType::Crystal, &RewardData::fixed_crystal, SkillEffectType::CRYSTAL_2X},
        {MoneyType::Divine, &RewardData::fixed_divine, SkillEffectType::DIVINE_2X},
    };
    for (const Source& src : sources) {
        const StageData& row = *src.row;
        int32_t hi = maxStageNum;
        if (hi < row.field_start_num) continue;
        // An end of 0 leaves the row open-ended. Otherwise the request is clipped to the row:
        // asking for 1 to 30 on a row of 11 to 20 pays 11 to 20.
        if (row.field_end_num != 0) {
            if (row.field_end_num < minStageNum) continue;
            hi = std::min(hi, row.field_end_num);
        }
        const int32_t lo = std::max(minStageNum, row.field_start_num);
        RewardData& r = DataManager::reward.FindReward(row.reward_id);
        // At frequency 5, boss rows take stages 5, 10 and so on, and normal rows the rest; at 0
        // every stage counts for every row.
        auto counts = [&](int32_t i) {
            if (boss_stage_frequency == 0) return true;
            return src.boss == (i % boss_stage_frequency == 0);
        };
        // Whole growth steps before a stage: at frequency 10, stages 1 to 10 give 0 and stage 11
        // gives 1.
        auto steps = [&](int32_t i) { return r.increase_frequency == 0 ? 0 : (i - 1) / r.increase_frequency; };
        // Indexing creates a zero entry, so ruby is listed even when no stage in the range pays
        // it.
        if (r.fixed_ruby != 0 && r.ruby_frequency != 0) out.money[MoneyType::Ruby];
        for (int32_t i = lo; i <= hi; ++i) {
            if (!counts(i)) continue;
            if (r.ruby_frequency != 0 && i % r.ruby_frequency == 0) out.money[MoneyType::Ruby] += r.fixed_ruby;
            // With fixed_exp 200, increase_exp_per 10 and two steps, a stage gives 200 + 40 = 240.
            float e = r.increase_frequency == 0
                          ? float(r.fixed_exp)
                          : r.increase_exp_per * 0.01f * float(r.fixed_exp) * float(steps(i)) + float(r.fixed_exp);
            out.exp = engine::SaturatingAdd(out.exp, engine::RoundToInt<int64_t>(e));
        }
        for (const Payout& p : kPayouts) {
            const int32_t fixed = r.*p.base;
            if (fixed <= 0) continue;
            int64_t sum = 0;
            for (int32_t i = lo; i <= hi; ++i) {
                if (!counts(i)) continue;
                float twice = float(DataManager::skill.isGet2X(p.doubled));
                float v = r.increase_frequency == 0
                              ? float(fixed) * twice
                              : (r.increase_money_per * 0.01f * float(fixed) * float(steps(i)) + float(fixed)) * twice;
                // Rounded per stage before adding, so the sum matches stages paid one by one.
                sum = engine::SaturatingAdd(sum, engine::RoundToInt<int64_t>(v));
            }
            out.money[p.type] = engine::SaturatingAdd(out.money[p.type], sum);
        }
        // Asked once per stage row, however many stages of it were covered; 0 means no rune.
        if (int32_t rune = r.GetItemReward()) out.runes.push_back(rune);
    }
    return out;
}

RangedReward DungeonData::GetRangedReward(Character& target, int32_t minStageNum, int32_t maxStageNum, bool sweep) {
    RangedReward out = GatherRangedReward(minStageNum, maxStageNum);
    target.IncreaseExp(out.exp);
    using Scene = GameSceneManager::Scene;
    const Scene scene = GameSceneManager::ActiveScene;
    GameManager* field = GameManager::I();
    auto* ui = UIManager::I();
    // A sweep shows what it paid in the result popup; the rows are added as the coins fly.
    PopupDungeonExit* popup =
        scene == Scene::TOWN && sweep && ui ? ui->ShowDungeonExitPopup(target, highStage, highStage) : nullptr;
    for (auto& [type, amount] : out.money) {
        // Zero amounts are dropped only in town; elsewhere they still reach the display.
        if (scene == Scene::TOWN && amount == 0) continue;
        // A currency without a wallet entry is neither paid nor shown.
        if (!DataManager::inven.money.contains(type)) continue;
        UIManager::PayFlying(type, amount, UIManager::HeroFlyPoint());
        // Only one display gets the amount: the field in the game scene, elsewhere the popup if
        // there is one, or else the side view.
        if (scene == Scene::GAME) {
            if (field) field->CheckDungeonReward(type, amount);
        } else if (popup) {
            popup->AddReward(type, amount, false);
        } else if (auto* side = SideViewManager::I()) {
            side->CheckDungeonReward(type, amount);
        }
    }
    for (int32_t id : out.runes) {
        // Created before a display is chosen, so the player gets the rune even with neither popup
        // nor field.
        const RuneData& rune = DataManager::rune.New(id);
        if (popup)
            popup->AddReward(rune);
        else if (field)
            field->CheckDungeonReward(rune);
    }
    if (auto* input = InputManager::I()) input->Refresh();
    return out;
}

void TDungeon::LoadData() {
    // Progress comes first, so the row loop below can fill design values into the saved entries.
    saved_state::LoadData(DataManager::DUNGEON_KEY, dungeons);
    damage.Load();
    gameSpeed = ParseFloatText(DataManager::LOADDATA(DataManager::DUNGEON_SPEED_KEY, "1")).value_or(1.0f);
    for (int y = 0; y < kRowCount; ++y) {
        const CsvRow& row = DataXls::Table_Data("Dungeon", y);
        const int32_t rowId = table_cells::Int(row, 0);
        DungeonData* saved = nullptr;
        for (auto& d : dungeons.list)
            if (d.id == rowId) saved = &d;
        // Growing the list may move its entries, so this pointer is good for the current row only.
        if (!saved) saved = &dungeons.list.emplace_back();
        saved->LoadData(row);
    }
    // nameid is not saved, so a stored dungeon whose id no longer has a row still holds 0 and is
    // removed here.
    std::erase_if(dungeons.list, [](const DungeonData& d) { return d.nameid == 0; });
    CheckTime();
    ListenToClock();
}

void TDungeon::ListenToClock() {
    // Keeps a repeated LoadData from adding a second listener. Without a clock the flag stays
    // false, so a later call can still register.
    if (listening_ || !TimeManager::instance) return;
    listening_ = true;
    // The callback captures `this`, so this object must outlive the listener.
    TimeManager::instance->onSecond.Add([this] {
        for (auto& d : dungeons.list)
            d.CheckTime();
    });
}

void TDungeon::SaveData() const {
    saved_state::SaveData(DataManager::DUNGEON_KEY, dungeons);
    damage.Save();
    DataManager::SAVEDATA(DataManager::DUNGEON_SPEED_KEY, engine::FormatText("{0}", gameSpeed));
}

void TDungeon::CheckTime() {
    bool any = false;
    // IsOpen stands before `any` so that short-circuiting never skips a dungeon's reset; one save
    // then covers them all.
    for (auto& d : dungeons.list)
        any = d.IsOpen() || any;
    if (any) SaveData();
}

DungeonData& TDungeon::FindDungeon(int32_t id) {
    for (auto& d : dungeons.list)
        if (d.id == id) return d;
    throw std::out_of_range("no dungeon " + std::to_string(id));
}

bool TDungeon::IsInifiniteDungeonStage(int32_t group) const {
    // Dungeons without these groups hold 0, which a group of 0 would otherwise match.
    for (const auto& d : dungeons.list)
        if (group != 0 && (d.normal_stage_group_id == group || d.boss_stage_group_id == group)) return true;
    return false;
}

int32_t TDungeon::GetTotalDungeonEnterNum() const {
    // Summed in 64 bits and capped, as several large records could overflow 32.
    int64_t sum = 0;
    for (const auto& d : dungeons.list)
        sum += d.enter_num_record;
    return int32_t(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

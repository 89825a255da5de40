/*
 * Joins saved progress with the table's rows by id, then counts reports into them. A report enters
 * through AddValue or SetValue, finds its rows in the index, and CheckAchieveData acts on those
 * that reached their target. CheckData activates rows whose predecessor is done and saves;
 * GetReward ends by calling it. The index stores positions in the list, so a change to the list's
 * order, or to a row's id, category or target, needs a Reindex before the next lookup.
 */
#include "economy/achieve/achieve.h"

#include <exception>

#include "economy/inventory/inven.h"
#include "economy/tables/table_cells.h"
#include "foundation/data/data_manager_json.h"
#include "foundation/data/data_xls.h"
#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/world.h"
#include "online/social/social_manager.h"
#include "screens/tutorial/tutorial_manager.h"

// The design values are left out because LoadData takes them from the table again, so a changed
// table also reaches old saves.
KELVAND_JSON_RECORD(AchieveData, saveValue, currentValue, id, isDone, isActive)
KELVAND_JSON_RECORD(AchieveList, list)
KELVAND_JSON_RECORD(Achieve, highStage, highReinforceWeapon, highReinforceShield, bossCount, achieveList)

namespace {

constexpr const char* kTable = "Achieve";

// Picks the one target column that matters for the row's category; the result is half of the index
// key. A DungeonEnter row with stage 12 is filed under {31, 12}, a Hammering row under {20, 0}.
int32_t TargetIdOf(const AchieveData& a) {
    using C = AchieveCategory;
    switch (a.category) {
        case C::ItemLevel:
        case C::ItemRank:
        case C::AchieveItem:
        case C::DeliveryItem:
        case C::CharacterEquipItem:
        case C::SpiritEquipItem:
        case C::ItemReinforce:
        case C::ItemRankUp:
        case C::ArtifactReinforce:
        case C::ArtifactRankUp:
            return a.targetItemId;
        case C::FieldClear:
        case C::DungeonClear:
        case C::DungeonStage:
        case C::DungeonEnter:
            return a.targetStageId;
        case C::AchieveItemType:
            return int32_t(a.targetItemType);
        case C::AchieveLevel:
        case C::AchieveRank:
            return a.targetCharacterType;
        case C::AchieveSkillLevel:
        case C::UseSkill:
        case C::GainSkill:
            return a.targetSkillId;
        case C::CharacterStat:
        case C::SpiritStat:
            return int32_t(a.targetStatId);
        default:
            return 0;
    }
}

engine::Routine DebouncedSave(engine::Ref<DataManager> owner) {
    co_await engine::WaitSeconds{0.05f};
    // The manager may have gone during the wait; nothing is saved then.
    if (!owner) co_return;
    DataManager::achieve.SaveData();
}

}  // namespace

std::string ToJsonText(const Achieve& a) {
    return engine::WriteJson(a);
}

bool FromJsonText(std::string_view text, Achieve& a) {
    return engine::ReadJsonInto(text, a);
}

// Keeps the number and its text in step. LoadData restores progress from the text, so setting
// currentValue alone would lose the change at the next load.
void AchieveData::setValue(const engine::BigInt& v) {
    currentValue = v;
    saveValue = v.ToString();
}

void AchieveData::LoadData(const CsvRow& c) {
    using namespace table_cells;
    if (auto parsed = engine::BigInt::Parse(saveValue)) currentValue = *parsed;
    try {
        id = Int(c, 0);
        type = AchieveType(Int(c, 1));
        isRepeat = Flag(c, 2);
        bool initialActive = Flag(c, 3);
        // The table's start flag counts only for a row neither done nor active, so a row activated
        // by its chain stays active after a reload.
        if (!isDone && !isActive) isActive = initialActive;
        category = AchieveCategory(Int(c, 4));
        descid = Int(c, 7);
        auto target = engine::BigInt::Parse(Text(c, 8));
        if (!target) throw std::invalid_argument("column 8 is not a whole number: '" + Text(c, 8) + "'");
        recodeValue = *target;
        progressRouteid = Int(c, 10);
        sortOrder = Int(c, 11);
        targetItemType = ItemKind(Int(c, 12));
        targetItemId = Int(c, 13);
        targetStageId = Int(c, 14);
        targetCharacterType = Int(c, 15);
        targetSkillId = Int(c, 16);
        targetStatId = TargetStat(Int(c, 17));
        beforeAchieveId = Int(c, 18);
        rewardItemId = Int(c, 19);
        rewardType = MoneyType(Int(c, 20));
        rewardValue = Int(c, 21);
        platformAchieveID = Text(c, 22);
        platformLeaderboardID = Text(c, 23);
        isDisabled = Flag(c, 24);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Table Loaded Error!! \nCause : ") + e.what());
    }
    // Comes after the cells, since it reads the category and the target columns.
    targetId = TargetIdOf(*this);
    isTutorialAchieve = false;
}

// Expects progress that has reached the target, as the subtraction has no floor. A repeating row
// with target 100 and progress 130 keeps 30 towards the next claim; any other row was trimmed to
// its target by CheckAchieveData and drops to 0.
void AchieveData::GetReward() {
    setValue(currentValue - recodeValue);
    if (!isRepeat) {
        isDone = true;
        if (isTutorialAchieve) TutorialManager::CheckPlayableTutorial();
    } else if (category == AchieveCategory::OnTime) {
        auto now = engine::DateTime::Now(engine::World::Current().GetClock());
        // 86400 seconds make a day, so the progress now holds the number of the day of the claim.
        setValue((now.Date() - engine::DateTime::MinValue()) / 86400);
        isDone = true;
    }
    if (rewardType != MoneyType::None && DataManager::inven.money.contains(rewardType))
        DataManager::inven.GetMoney(rewardType).AddValue(rewardValue, true);
    if (type == AchieveType::Mission) SocialManager::EventLog("mission_clear", {{"id", std::to_string(id)}});
    // Runs last, when isDone is set, so that rows chained to this one can activate.
    DataManager::achieve.CheckData();
}

void Achieve::LoadData() {
    saved_state::LoadData(DataManager::ACHIEVE_KEY, *this);
    // Positions rather than pointers, because the appends below may move the list's storage. For a
    // repeated id the first row wins.
    std::map<int32_t, size_t> saved;
    for (size_t i = 0; i < achieveList.list.size(); ++i)
        saved.emplace(achieveList.list[i].id, i);
    for (int y = 0; y < kRowCount; ++y) {
        const CsvRow& row = DataXls::Table_Data(kTable, y);
        auto id = DataXls::ParseInt(row.empty() ? "" : row[0]);
        auto it = id ? saved.find(*id) : saved.end();
        if (it != saved.end())
            achieveList.list[it->second].LoadData(row);
        else
            achieveList.list.emplace_back().LoadData(row);
    }
    // Also drops saved rows whose id has left the table: descid is not saved, so theirs is still
    // 0.
    std::erase_if(achieveList.list, [](const AchieveData& a) { return a.id == 0 || a.descid == 0; });
    // The erase shifted positions, and the two calls below look rows up.
    Reindex();
    // Brings every FieldClear row up to the saved highest stage; no save is requested because
    // CheckData stores right after.
    SetValue(highStage, AchieveCategory::FieldClear, 0, false);
    CheckData();
}

void Achieve::Reindex() {
    byTarget_.clear();
    byCategory_.clear();
    byId_.clear();
    for (size_t i = 0; i < achieveList.list.size(); ++i) {
        const AchieveData& a = achieveList.list[i];
        byCategory_[int32_t(a.category)].push_back(i);
        byTarget_[{int32_t(a.category), a.targetId}].push_back(i);
        byId_.emplace(a.id, i);
    }
}

// Id 0 selects the whole category. The pointer leads into the index and holds until the next
// Reindex; null means no row matches.
std::vector<size_t>* Achieve::Rows(AchieveCategory category, int32_t id) {
    if (id == 0) {
        auto it = byCategory_.find(int32_t(category));
        return it == byCategory_.end() ? nullptr : &it->second;
    }
    auto it = byTarget_.find({int32_t(category), id});
    return it == byTarget_.end() ? nullptr : &it->second;
}

// The pointers lead into the list's storage, so they must not be kept across a change of its size.
std::vector<AchieveData*> Achieve::RowsOf(AchieveCategory category) {
    std::vector<AchieveData*> out;
    if (auto* rows = Rows(category, 0))
        for (size_t i : *rows)
            out.push_back(&achieveList.list[i]);
    return out;
}

AchieveData* Achieve::Find(int32_t id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &achieveList.list[it->second];
}

void Achieve::AddValue(int32_t value, AchieveCategory category, int32_t id, bool save) {
    if (auto* rows = Rows(category, id))
        for (size_t i : *rows) {
            AchieveData& a = achieveList.list[i];
            a.setValue(a.currentValue + value);
            CheckAchieveData(a);
        }
    // Boss kills are also totalled apart from the rows. The sum is made in 64 bits and then
    // clamped, so 2147483647 + 1 stays at 2147483647 instead of overflowing.
    if (category == AchieveCategory::BossMonster)
        bossCount = int32_t(std::clamp<int64_t>(int64_t(bossCount) + value, INT32_MIN, INT32_MAX));
    if (save) SaveDataAsync();
}

void Achieve::SetValue(const engine::BigInt& value, AchieveCategory category, int32_t id, bool save) {
    if (auto* rows = Rows(category, id))
        for (size_t i : *rows) {
            AchieveData& a = achieveList.list[i];
            // Progress only rises here: a row at 7 ignores a report of 5. An equal value is
            // skipped too, so a finished row is not processed again.
            if (a.currentValue >= value) continue;
            a.setValue(value);
            CheckAchieveData(a);
        }
    if (save) SaveDataAsync();
}

// Missions and quests only light the alarm and wait for GetReward, while tutorial and leaderboard
// rows are done at once.
void Achieve::CheckAchieveData(AchieveData& row) {
    if (row.currentValue < row.recodeValue) return;
    switch (row.type) {
        case AchieveType::Mission:
        case AchieveType::Quest:
            if (row.isActive && !row.isDone) missionAlarm = true;
            break;
        case AchieveType::Tutorial:
            row.isDone = true;
            if (row.isTutorialAchieve) TutorialManager::CheckPlayableTutorial();
            break;
        case AchieveType::PlatformLeaderboard:
            row.isDone = true;
            break;
        case AchieveType::PlatformAchievement:
            if (auto* social = SocialManager::I())
                social->ReportAchievement(row.platformAchieveID, static_cast<float>(row.currentValue.ToDouble()));
            break;
        default:
            break;
    }
    // Trims the surplus, so 12 of 10 becomes 10; a repeating row keeps its 12. It follows the
    // switch, so a platform report carries the untrimmed progress.
    if (!row.isRepeat) row.setValue(row.recodeValue);
}

void Achieve::CheckData() {
    missionAlarm = false;
    for (AchieveData& row : achieveList.list) {
        if (row.isActive) {
            // A disabled row counts as done once active, which lets the chain move on past it.
            if (row.isDisabled) row.isDone = true;
            continue;
        }
        if (row.beforeAchieveId == 0 || (row.isDone && !row.isRepeat)) continue;
        // One pass in list order: a row finished here releases a successor further down in the
        // same pass, one higher up at the next call.
        if (AchieveData* before = Find(row.beforeAchieveId); before && before->isDone) {
            row.isActive = true;
            if (row.isDisabled) row.isDone = true;
        }
        // Progress is counted before activation too, so a mission activated just now may already
        // be complete and light the alarm.
        CheckAchieveData(row);
    }
    SaveData();
}

// The first request of a burst starts the timer and later ones return until SaveData clears the
// flag. With no manager to run the routine, it saves at once.
void Achieve::SaveDataAsync() {
    if (savePending_) return;
    DataManager* owner = DataManager::I();
    if (!owner) {
        SaveData();
        return;
    }
    savePending_ = true;
    owner->StartRoutine(DebouncedSave(owner->GetRef<DataManager>()));
}

// The deferred lambda reads the global DataManager::achieve, so it can serve only that object;
// another instance is encoded on the spot.
void Achieve::SaveData() {
    savePending_ = false;
    // The game's own list counts with almost every action: it is encoded when the store commits.
    if (this == &DataManager::achieve)
        DataManager::SAVEDATA_LATER(DataManager::ACHIEVE_KEY, [] { return ToJsonText(DataManager::achieve); });
    else
        DataManager::SAVEDATA(DataManager::ACHIEVE_KEY, ToJsonText(*this));
    onRefresh.Invoke();
}

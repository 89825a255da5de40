/*
 * Holds the game's tables and the player's saved state in static containers and brings them up in
 * a fixed sequence. Awake loads the tables, then the saves, then repairs the inventory and applies
 * the steps for older versions, all before it returns. CheckLoad then waits over several frames
 * for the pools, lets the town open its tabs and starts the scene flow. SaveAllData stores the
 * broad set of player data, while pausing or quitting stores just the achievements and access
 * rewards, and only once loading has finished.
 */
#include "foundation/data/data_manager.h"

#include <string>

#include "economy/achieve/achieve.h"
#include "economy/artifacts/artifact.h"
#include "economy/characters/character.h"
#include "economy/crafting/craft.h"
#include "economy/deliveries/delivery.h"
#include "economy/rewards/access_reward.h"
#include "economy/runes/rune.h"
#include "economy/rewards/lucky_box.h"
#include "economy/rewards/reward.h"
#include "economy/shop/shop.h"
#include "economy/creatures/npc.h"
#include "economy/creatures/t_random_object.h"
#include "economy/inventory/inven.h"
#include "economy/items/black_smith.h"
#include "economy/items/grade.h"
#include "economy/items/item.h"
#include "economy/items/level.h"
#include "economy/items/t_character.h"
#include "economy/skills/skill.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/data/compensation_errors.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "foundation/input/input_manager.h"
#include "foundation/resources/pool_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/services/system.h"
#include "screens/tutorial/tutorial_data.h"

// Made in this order when the program starts; each lives for the whole run.
Achieve DataManager::achieve;
AccessReward DataManager::access_reward;
ErrorReward DataManager::error;
Inven DataManager::inven;
Character DataManager::character;
Character DataManager::spirit;
TCharacter DataManager::TChar;
Reward DataManager::reward;
Skill DataManager::skill;
Level DataManager::level;
Grade DataManager::grade;
Item DataManager::item;
TStage DataManager::stage;
TDungeon DataManager::dungeon;
Artifact DataManager::artifact;
Delivery DataManager::delivery;
NPC DataManager::npc;
BlackSmith DataManager::blacksmith;
Shop DataManager::shop;
Tutorial DataManager::tutorial;
LuckyBox DataManager::luckybox;
Craft DataManager::craft;
Rune DataManager::rune;
TRandomObject DataManager::randomobject;
// Refunds gathered per currency by ItemRecovery; CheckInvalid pays them out and empties the map.
std::map<MoneyType, engine::BigInt> DataManager::recovery;

namespace {

/// Waits for the pools, marks the data loaded and hands over to the scene flow.
engine::Routine CheckLoad(engine::Ref<DataManager> self) {
    for (;;) {
        auto* pools = PoolManager::I();
        if (pools && pools->isLoaded) break;
        co_await engine::NextFrame();
        // The manager may be destroyed during a wait, so it is tested after each one before being
        // touched.
        if (!self) co_return;
    }
    // Set before the town opens its tabs, because their start-up waits for the data; setting it
    // after WaitLoad would hold them back.
    self->isLoaded = true;
    if (auto* town = TownManager::I()) {
        engine::Ref<TownManager> townRef = town->GetRef<TownManager>();
        co_await TownManager::WaitLoad(townRef);
        if (!self) co_return;
    }
    if (auto* flow = GameSceneManager::I()) flow->Init();
}

/// An achievement that earlier versions could finish wrongly; it starts again on every start.
constexpr int32_t kResetAchieveId = 1018582;

constexpr MoneyType kCurrencies[] = {MoneyType::Gold,  MoneyType::Ruby,  MoneyType::Crystal,
                                     MoneyType::Jelly, MoneyType::Medal, MoneyType::Divine};

/// Removes the later of two entries with one id (the earlier when it has the lower level), refunding it.
/// Returns whether anything was removed.
bool RemoveDuplicates(ItemList& list) {
    // Each id ends up once, with its highest level. For levels 2, 1 and 4 of one id, the 1 is
    // removed first, then the 4 displaces the 2; both removed entries are refunded.
    auto& v = list.list;
    const size_t before = v.size();
    for (size_t i = 0; i < v.size();) {
        bool removedHere = false;
        for (size_t j = i + 1; j < v.size(); ++j) {
            if (v[j]->id != v[i]->id) continue;
            // Strictly greater, so on equal levels the earlier entry stays.
            if (v[j]->reinforce > v[i]->reinforce) {
                // The refund reads the entry, so it has to come before the erase.
                DataManager::ItemRecovery(*v[i]);
                v.erase(v.begin() + long(i));
                // The next entry has moved into slot i, so i must not advance or that entry would
                // be skipped.
                removedHere = true;
                break;
            }
            DataManager::ItemRecovery(*v[j]);
            v.erase(v.begin() + long(j));
            // Makes up for the shift after the erase; j is at least 1 here, so it cannot wrap
            // below zero.
            --j;
        }
        if (!removedHere) ++i;
    }
    return v.size() != before;
}

/// Follows the worn item's rank-up chain through the owned list and wears the last owned step.
void WearBestRank(Character& who, const ItemList& list, int32_t wornId) {
    ItemPtr worn = list.Find(wornId);
    if (!worn) return;
    ItemPtr best = worn;
    // The chain has to end in 0 or in an item that is not owned; a ring of owned items would keep
    // the loop running.
    while (best->rankup_item_id != 0) {
        ItemPtr next = list.Find(best->rankup_item_id);
        // The first gap ends the search: owning steps 1 and 3 but not 2 leaves step 1 worn.
        if (!next) break;
        best = next;
    }
    if (best == worn) return;
    who.EquipItem(best);
    who.SyncData();
}

/// Weapons whose pictures an earlier release showed wrong: a character wearing a weapon of the same family wears
/// the mended one.
constexpr int kReplacedWeaponIds[] = {101057, 102057};
constexpr const char* kSelectReinforceKey = "SelectReinforceID";

// Does nothing unless the player owns the weapon `id`. Two weapons count as one family when their
// sort_order is equal, and both the character and the spirit are checked.
void ReplaceWeapon(int id) {
    ItemPtr item = DataManager::inven.weaponList.Find(id);
    if (!item) return;
    for (Character* who : {&DataManager::character, &DataManager::spirit}) {
        ItemPtr worn = DataManager::inven.weaponList.Find(who->weaponId);
        if (worn && worn->sort_order == item->sort_order) who->EquipItem(item);
    }
    // The selection stored for the forge follows the same family rule. The default is `id` itself,
    // so a missing entry resolves to this weapon; text that is not a number gives no selection and
    // nothing is written.
    auto selected = DataXls::ParseInt(DataManager::LOADDATA(kSelectReinforceKey, std::to_string(id)));
    ItemPtr chosen = selected ? DataManager::inven.FindItemData(*selected) : nullptr;
    if (chosen && chosen->sort_order == item->sort_order && chosen->type == ItemKind::WEAPON)
        DataManager::SAVEDATA(kSelectReinforceKey, std::to_string(id));
}

}  // namespace

// The data is complete when this returns; the routine only waits for the pools and the town.
void DataManager::Awake() {
    LoadEverything();
    StartRoutine(CheckLoad(GetRef<DataManager>()));
}

void DataManager::LoadEverything() {
    // The order matters: each step may read what the steps before it loaded.
    Global::LoadGlobalTableData();
    LoadTableData();
    LoadAllData();
    CheckInvalid();
    // The stored version must be read before the next line overwrites it, or the steps for older
    // saves would compare against the running version.
    CheckOldVersion(LOADDATA(LAST_VERSION_KEY, ""));
    SAVEDATA(LAST_VERSION_KEY, engine::SystemServices::Version());
    // Comes last, so that a quit during loading cannot write half-filled containers over the save.
    dataReady_ = true;
}

// Loads the containers that LoadAllData and the repairs look things up in. `craft` is not among
// them; it loads after the inventory and the characters.
void DataManager::LoadTableData() {
    achieve.LoadData();
    TChar.LoadData();
    reward.LoadData();
    skill.LoadData();
    level.LoadData();
    grade.LoadData();
    item.LoadData();
    stage.LoadData();
    dungeon.LoadData();
    npc.LoadData();
    artifact.LoadData();
    delivery.LoadData();
    blacksmith.LoadData();
    shop.LoadData();
    tutorial.LoadData();
    luckybox.LoadData();
    randomobject.LoadData();
    rune.LoadData();
}

void DataManager::LoadAllData() {
    error.LoadData();
    inven.LoadData();
    // One class serves both wearers; the key and the skill target tell them apart.
    character.LoadData(CHARACTER_DATA_KEY, SkillTarget::Character);
    spirit.LoadData(SPIRIT_DATA_KEY, SkillTarget::Spirit);
    access_reward.LoadData();
    craft.LoadData();
    for (auto& [id, s] : skill.skills)
        s.IsUnlocked();
    delivery.CheckTime();
    initionalUserID = LOADDATA(INIT_USER_ID, "", true);
}

// Adds what a removed item had cost to `recovery`, without paying it out. Only the id and level
// come from the removed entry; prices come from the item and grade tables, and an id absent from
// the item table refunds nothing.
void DataManager::ItemRecovery(const ItemData& removed) {
    ItemPtr row = item.FindItem(removed.id);
    if (!row) return;
    if (row->BuyMoneyType != MoneyType::None) recovery[row->BuyMoneyType] += row->BuyCost;
    // The cost of reaching a grade is kept with the grade below it, hence the minus one. LOW has
    // no grade below and skips this.
    if (row->grade != ItemGrade::LOW)
        if (const GradeData* below = grade.Find(ItemGrade(int(row->grade) - 1)))
            recovery[MoneyType::Ruby] += below->rankup_cost_ruby;
    const GradeData* g = grade.Find(row->grade);
    if (!g) return;
    // Adds up the level-ups from 1 to the removed level, each rounded on its own. With a base of
    // 100, an increase of 0.1 and level 3, it refunds 110 + 121 = 231; level 1 refunds nothing.
    for (int i = 1; i < removed.reinforce; ++i) {
        float price = float(g->levelup_cost_gold);
        for (int k = 0; k < i; ++k)
            price *= 1.0f + g->levelup_cost_gold_increase_per;
        recovery[row->LevelUpCostType] += engine::RoundToInt<int64_t>(price);
    }
}

// Repairs the loaded save in a needed order: duplicates go first, so that the wearing steps look
// up ids in lists that hold each one once, and refunds are paid after the last removal.
void DataManager::CheckInvalid() {
    // The mended lists are stored at once: a duplicate left in the save would be refunded again at every start.
    if (RemoveDuplicates(inven.weaponList)) inven.weaponList.Save();
    if (RemoveDuplicates(inven.shieldList)) inven.shieldList.Save();

    WearBestRank(character, inven.weaponList, character.weaponId);
    WearBestRank(character, inven.shieldList, character.shieldId);
    WearBestRank(spirit, inven.weaponList, spirit.weaponId);
    WearBestRank(spirit, inven.shieldList, spirit.shieldId);
    for (int id : kReplacedWeaponIds)
        ReplaceWeapon(id);

    bool refunded = false;
    std::string line = "ERROR_RECOVERY";
    for (auto& [type, amount] : recovery) {
        // Amounts in a currency the inventory does not hold are skipped here and dropped by the
        // clear below.
        if (amount.IsZero() || !inven.money.contains(type)) continue;
        inven.GetMoney(type).AddValue(amount, true);
        line += " (" + std::string(MoneyKey(type)) + "." + amount.ToString() + ")";
        refunded = true;
    }
    if (refunded) engine::Log::Info(line);
    // Emptied so that another pass cannot pay the same refunds twice.
    recovery.clear();

    // Only a player who has played before can have met the fault this compensates; a new one never sees it.
    if (!tutorial.complete_tutorial_group.list.empty())
        error.ErrorOccurred(ErrorCode::ERROR_WEAPON_ANIMATION_1);
    else
        error.ErrorSolved(ErrorCode::ERROR_WEAPON_ANIMATION_1);

    // The rank achievement is set only for a hero whose table row has a start_level other than 1;
    // a missing row leaves it alone.
    if (const CharacterData* hero = TChar.GetData(character.objectData.id, CharacterType::Adventurer);
        hero && hero->start_level != 1)
        achieve.SetValue(1, AchieveCategory::AchieveRank, int32_t(hero->type));
}

// Brings a save from an older version up to date. The steps run from the oldest threshold to the
// newest and build on each other, so a new one belongs after those with lower versions.
void DataManager::CheckOldVersion(std::string_view lastVersion) {
    if (RequireBelowVersion(lastVersion, "0.4.2") && initionalUserID.empty())
        engine::Log::Info("Override InitionalUserID Complete ... !");
    if (RequireBelowVersion(lastVersion, "0.4.7"))
        for (ShopData* row : shop.dataDic[PackageType::Daily])
            if (!row->is_package_leader) row->purchase_num = 0;
    // Dungeons without a normal stage group keep their progress; the others start again from stage
    // 0, along with their clear achievement.
    if (RequireBelowVersion(lastVersion, "0.6")) {
        for (DungeonData& d : dungeon.dungeons.list) {
            if (d.normal_stage_group_id == 0) continue;
            d.portalStage = 0;
            d.highStage = 0;
            achieve.SetValue(0, AchieveCategory::DungeonClear, d.boss_stage_group_id);
        }
        dungeon.SaveData();
    }
    if (AchieveData* row = achieve.Find(kResetAchieveId)) {
        row->setValue(0);
        row->isDone = false;
    }
    // Copies the best stage into the clear achievement, so a highStage of 7 sets 7. It has to
    // follow the 0.6 step, which may just have set highStage to 0.
    if (RequireBelowVersion(lastVersion, "0.6.1"))
        for (const DungeonData& d : dungeon.dungeons.list)
            if (d.boss_stage_group_id != 0)
                achieve.SetValue(d.highStage, AchieveCategory::DungeonClear, d.boss_stage_group_id);
}

// Leaves out `error`, whose paid list is stored by ErrorSolved. The refresh runs after the last
// store and is skipped when there is no input manager.
void DataManager::SaveAllData() {
    inven.SaveData();
    character.SaveData(CHARACTER_DATA_KEY);
    spirit.SaveData(SPIRIT_DATA_KEY);
    achieve.SaveData();
    skill.SaveData();
    dungeon.SaveData();
    artifact.SaveData();
    delivery.SaveData();
    shop.SaveData();
    access_reward.SaveData();
    if (auto* input = InputManager::I()) input->Refresh();
}

// Treats going to the background like quitting, since a suspended app may be ended without a quit
// call. Resuming does nothing.
void DataManager::OnApplicationPause(bool paused) {
    if (paused) OnApplicationQuit();
}

void DataManager::OnApplicationQuit() {
    // Until loading has finished the containers may hold only defaults, and storing those would
    // replace the player's progress.
    if (!dataReady_) return;
    achieve.SaveData();
    access_reward.SaveData();
}

// Despite its name, adds 10000 of each of the six listed currencies, passing over those the
// inventory does not hold.
void DataManager::GetGold() {
    for (MoneyType type : kCurrencies)
        if (inven.money.contains(type)) inven.GetMoney(type).AddValue(10000, true);
}

// Puts fresh objects in place of the loaded ones, which as statics would otherwise keep their
// contents for the whole run. LoadEverything has to run again before the data is used; isLoaded
// and initionalUserID are not reset here.
void DataManager::ResetContainers() {
    achieve = Achieve();
    access_reward = AccessReward();
    error = ErrorReward();
    inven = Inven();
    character = Character();
    spirit = Character();
    npc = NPC();
    stage = TStage();
    dungeon = TDungeon();
    artifact = Artifact();
    delivery = Delivery();
    randomobject = TRandomObject();
    TChar = TCharacter();
    reward = Reward();
    luckybox = LuckyBox();
    shop = Shop();
    tutorial = Tutorial();
    craft = Craft();
    rune = Rune();
    skill = Skill();
    level = Level();
    grade = Grade();
    item = Item();
    blacksmith = BlackSmith();
    recovery.clear();
    // Blocks the save on pause or quit until the next load, so the emptied containers are not
    // stored.
    dataReady_ = false;
}

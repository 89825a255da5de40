/*
 * Makes the save by running the game's own data code in a temporary folder: it loads the tables,
 * raises the loaded data part by part, saves it and takes the result as one text. The helpers
 * change DataManager's static state in place, so they work only after LoadEverything and before
 * the saves. That state is reset before the load and again once the text is taken.
 */
#include "late_save/late_save.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>

#include "economy/achieve/achieve.h"
#include "economy/artifacts/artifact.h"
#include "economy/characters/character.h"
#include "economy/crafting/craft.h"
#include "economy/deliveries/delivery.h"
#include "economy/inventory/inven.h"
#include "economy/items/item.h"
#include "economy/items/t_character.h"
#include "economy/runes/rune.h"
#include "economy/skills/skill.h"
#include "economy/stages/dungeon_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/storage/preferences_store.h"

namespace late_save {
namespace {

namespace fs = std::filesystem;

/// Far into the endless stages, and as far into each dungeon.
constexpr int32_t kLateStage = 2500;
constexpr int32_t kLateDungeonStage = 300;
/// What a player this far along holds of every currency.
constexpr const char* kLatePurse = "1000000000000000000000000";
constexpr int64_t kNoon = 1767614400;  // 2026-01-05 12:00:00, read as local time

// The first loop takes one of each table item, passing over types that have no list; the second
// raises all that is then owned. The maximum keeps an item that is already higher from being
// lowered.
void EveryItemAtItsTop() {
    for (const ItemPtr& row : DataManager::item.list)
        if (DataManager::inven.ListOf(row->type)) DataManager::inven.GetItem(row);
    for (ItemList* list : DataManager::inven.AllLists())
        for (const ItemPtr& item : list->list) {
            item->reinforce = std::max(item->reinforce, item->MaxLevel());
            item->isRankUp = item->rankup_item_id != 0;
            item->CheckReinforce();
        }
}

// Evolution comes first, because the level limit is read from the form reached at the end. The
// guard stops after 8 steps, so a chain in the table that leads back to itself cannot loop for
// ever.
void CharacterAtItsTop(Character& c) {
    for (int guard = 0; c.characterData.is_evolve_able && c.characterData.evolve_change_id != 0 && guard < 8; ++guard)
        c.Evolution();
    c.objectData.level = std::min(c.characterData.max_level, Global::T_MAX_LEVEL);
    c.objectData.exp = 0;
    c.SyncData();
}

void EverySkillAtItsTop() {
    for (auto& [id, skill] : DataManager::skill.skills) {
        skill.reinforce = std::max(skill.reinforce, skill.max_reinforce);
        skill.unlocked = true;
    }
}

/// Both rune bags full of runes enchanted to their top, abilities rolled from one seed.
void FullRuneBags() {
    std::mt19937 rng(7);
    auto fill = [&](ItemCategory category, int capacity) {
        std::vector<int32_t> ids;
        for (const BaseRune& b : DataManager::rune.list)
            if (b.category == category) ids.push_back(b.id);
        // Without a rune of this category the remainder below would divide by zero.
        if (ids.empty()) return;
        for (int i = 0; i < capacity; ++i) {
            RuneData& rune = DataManager::rune.New(ids[rng() % ids.size()]);
            // A rune whose base row is not found stays in the bag without enchantment.
            const BaseRune* base = rune.get_baseData();
            std::array<float, RuneData::kAbilityCount> gains{};
            for (int k = 0; base && k < base->maxLevel; ++k)
                rune.Reinforce(gains);
            rune.isNewRune = false;
        }
    };
    fill(ItemCategory::RuneTriangle, Global::T_Max_Have_Rune_Triangle);
    fill(ItemCategory::RuneSquare, Global::T_Max_Have_Rune_Square);
    DataManager::inven.runeList.Save();
}

// Dungeons already further than kLateDungeonStage keep their stage, and the current and portal
// stages follow the highest. The divine level comes from the last row of its table, which is read
// only if there is one.
void FarIntoTheStages() {
    DataManager::achieve.highStage = kLateStage;
    DataManager::character.currentStage = kLateStage;
    for (DungeonData& d : DataManager::dungeon.dungeons.list) {
        d.highStage = std::max(d.highStage, kLateDungeonStage);
        d.currentStage = d.portalStage = d.highStage;
    }
    if (!DataManager::artifact.divine.empty())
        DataManager::artifact.divineLevel = DataManager::artifact.divine.back().level;
}

void DeepPockets() {
    for (auto& [type, money] : DataManager::inven.money)
        money.Set(*engine::BigInt::Parse(kLatePurse));
}

}  // namespace

std::string MakeLateSave(const std::string& contentDir, std::string& error) {
    // The process id keeps two runs at the same time out of each other's folder; leftovers under
    // the same name are removed first.
    const fs::path folder = fs::temp_directory_path() / ("kelvand_late_save_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string text;
    try {
        engine::ManualClock clock(kNoon);
        engine::World world(clock);
        auto store = std::make_unique<engine::PreferencesStore>(engine::PreferencesStore::Options{folder}, clock);
        DataManager::ResetStatics();
        DataXls::Reset();
        Global::Reset();
        DataXls::SetDataFolder(contentDir);
        DataManager::AttachStore(store.get(), "late-save");
        DataManager::LoadEverything();

        EveryItemAtItsTop();
        CharacterAtItsTop(DataManager::character);
        CharacterAtItsTop(DataManager::spirit);
        EverySkillAtItsTop();
        FullRuneBags();
        FarIntoTheStages();
        DeepPockets();
        Inven::CheckInvenCommonData();

        // All the saves come before GetDataToString, so that the text holds the raised values.
        DataManager::SaveAllData();
        DataManager::skill.SaveData();
        DataManager::craft.SaveData();
        DataManager::rune.SaveData();
        for (ItemList* list : DataManager::inven.AllLists())
            list->Save();
        text = DataManager::GetDataToString();
        // DataManager was given a bare pointer to the store, which dies at the end of this block,
        // so the static state is reset while the store still lives.
        DataManager::ResetStatics();
        DataXls::Reset();
        Global::Reset();
    } catch (const std::exception& e) {
        error = std::string("the late save could not be made: ") + e.what();
        // An empty text tells the caller to look at `error`. The folder is removed after a failure
        // as well.
        text.clear();
    }
    fs::remove_all(folder);
    return text;
}

}  // namespace late_save

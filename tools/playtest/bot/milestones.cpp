#include "playtest/bot/milestones.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "economy/achieve/achieve.h"
#include "economy/artifacts/artifact.h"
#include "economy/characters/character.h"
#include "economy/crafting/craft.h"
#include "economy/deliveries/delivery.h"
#include "economy/inventory/inven.h"
#include "economy/skills/skill.h"
#include "economy/stages/dungeon_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"

namespace playtest::bot {
namespace {

constexpr double kProgressEvery = 60;
constexpr int kSpiritSkills = 3;

int ActiveSkillId(int n) {
    return n == 1 ? Global::T_Active_Skill_1_ID : n == 2 ? Global::T_Active_Skill_2_ID : Global::T_Active_Skill_3_ID;
}

/// Whether the character's level has reached the skill's unlock level (what the skill button shows).
bool SkillOpen(int id) {
    auto it = DataManager::skill.skills.find(id);
    if (it == DataManager::skill.skills.end()) return false;
    const SkillData& s = it->second;
    if (s.unlock_type == CharacterType::Adventurer) return DataManager::character.objectData.level >= s.unlock_level;
    if (s.unlock_type == CharacterType::Spirit) return DataManager::spirit.objectData.level >= s.unlock_level;
    return true;
}

bool DungeonOpen(const DungeonData& d) {
    if (d.open_achieve_id == 0) return true;
    const AchieveData* a = DataManager::achieve.Find(d.open_achieve_id);
    return !a || a->isDone;
}

std::string Wallet() {
    std::string out;
    for (const auto& [type, money] : DataManager::inven.money)
        out += fmt::format("{}\"{}\": \"{}\"", out.empty() ? "" : ", ", MoneyKey(type), money.Get().ToString());
    return "{" + out + "}";
}

}  // namespace

void Milestones::Note(double played, const std::string& name, const std::string& extra) {
    std::printf("{\"milestone\": \"%s\", \"t\": %.1f%s}\n", name.c_str(), played,
                extra.empty() ? "" : (", " + extra).c_str());
    std::fflush(stdout);
}

void Milestones::CheckItems(double played) {
    Inven& inven = DataManager::inven;
    for (const ItemList* list : {&inven.weaponList, &inven.shieldList})
        for (const ItemPtr& item : list->list) {
            if (!item) continue;
            if (item->reinforce > 0 && firsts_.insert("item_level_up").second) Note(played, "item_level_up");
            if (ownedGear_.insert(item->id).second && started_)
                Note(played, "new_gear", fmt::format("\"item\": {}, \"grade\": {}", item->id, int(item->grade)));
            // A ranked-up piece stays in the bag, marked, beside the stronger one it became.
            if (item->isRankUp && rankedUp_.insert(item->id).second && started_)
                Note(played, "rank_up", fmt::format("\"item\": {}, \"grade\": {}", item->id, int(item->grade)));
            bestGrade_ = std::max(bestGrade_, int(item->grade));
        }
    const auto level = [](const Character& c) { return int(c.objectData.level); };
    if (level(DataManager::character) > heroLevel_) {
        if (started_ && heroLevel_ > 0 && firsts_.insert("hero_level_up").second) Note(played, "hero_level_up");
        heroLevel_ = level(DataManager::character);
    }
    spiritLevel_ = std::max(spiritLevel_, level(DataManager::spirit));
    const int hero = DataManager::character.characterData.id, spirit = DataManager::spirit.characterData.id;
    if (started_ && hero != heroId_) Note(played, "evolution", "\"who\": \"hero\"");
    if (started_ && spirit != spiritId_) Note(played, "evolution", "\"who\": \"spirit\"");
    heroId_ = hero;
    spiritId_ = spirit;
    if (DataManager::achieve.highStage > highStage_) {
        highStage_ = DataManager::achieve.highStage;
        Note(played, "best_stage", fmt::format("\"stage\": {}", highStage_));
    }
}

void Milestones::CheckOpenings(double played) {
    for (const DungeonData& d : DataManager::dungeon.dungeons.list)
        if (DungeonOpen(d) && openDungeons_.insert(d.id).second)
            Note(played, "dungeon_open", fmt::format("\"id\": {}", d.id));
    for (int n = 1; n <= kSpiritSkills; ++n)
        if (SkillOpen(ActiveSkillId(n)) && openSkills_.insert(n).second)
            Note(played, "skill_open", fmt::format("\"n\": {}", n));
}

void Milestones::CheckMissions(double played) {
    for (const AchieveData& a : DataManager::achieve.achieveList.list) {
        if (a.type != AchieveType::Mission) continue;
        bool& active = missionActive_[a.id];
        if (a.isActive && !active) Note(played, "mission_up", fmt::format("\"id\": {}", a.id));
        active = a.isActive;
        bool& done = missionDone_[a.id];
        if (a.isDone && !done) Note(played, "mission_done", fmt::format("\"id\": {}", a.id));
        done = a.isDone;
    }
}

void Milestones::CheckFirsts(double played) {
    auto first = [&](bool reached, const char* name) {
        if (reached && firsts_.insert(name).second) Note(played, name);
    };
    const Character& hero = DataManager::character;
    const Character& spirit = DataManager::spirit;
    first(hero.runeTrianglePK || hero.runeSquarePK || spirit.runeTrianglePK || spirit.runeSquarePK, "rune_worn");
    bool ranked = DataManager::artifact.divineExp > 0 || DataManager::artifact.divineLevel > 0;
    for (const ItemPtr& a : DataManager::inven.artifactList.list)
        ranked = ranked || (a && a->isRankUp);
    first(ranked, "artifact_rank_up");
    bool delivered = false;
    for (const DeliveryData& d : DataManager::delivery.items.list)
        delivered = delivered || d.deliveryNum > 0;
    first(delivered, "delivery");
    bool crafted = false;
    for (const CraftData& c : DataManager::craft.craftList.list)
        crafted = crafted || (c.craftItem && DataManager::inven.isHaveItem(*c.craftItem));
    first(crafted, "costume_crafted");
}

void Milestones::PrintProgress(double played) {
    std::printf(
        "{\"progress\": {\"t\": %.0f, \"best_stage\": %d, \"stage\": %d, \"hero_level\": %d, \"spirit_level\": %d, "
        "\"best_grade\": %d, \"wallet\": %s}}\n",
        played, highStage_, int(DataManager::character.currentStage), heroLevel_, spiritLevel_, bestGrade_,
        Wallet().c_str());
    std::fflush(stdout);
}

void Milestones::Check(double played) {
    auto* data = DataManager::I();
    if (!data || !data->isLoaded) return;
    CheckItems(played);
    CheckOpenings(played);
    CheckMissions(played);
    CheckFirsts(played);
    started_ = true;
    if (played >= nextProgress_) {
        PrintProgress(played);
        nextProgress_ = played + kProgressEvery;
    }
}

void Milestones::PrintEnd(double played) {
    auto* data = DataManager::I();
    if (!data || !data->isLoaded) return;
    std::printf(
        "{\"end\": {\"t\": %.0f, \"best_stage\": %d, \"hero_level\": %d, \"best_grade\": %d, \"top_grade\": %d, "
        "\"wallet\": %s}}\n",
        played, highStage_, heroLevel_, bestGrade_, int(ItemGrade::SUPERIOR), Wallet().c_str());
    std::fflush(stdout);
}

}  // namespace playtest::bot

/*
 * Writes one JSON object per line to standard output and keeps the run's mark in the store.
 * PrintMarker has to run before the first BeforeFrame, which overwrites the mark the last run
 * left. AfterFrame takes a fresh snapshot from PossessionsJson, compares it as text with the last
 * one printed, and prints it only when the two differ.
 */
#include "playtest/trace.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "economy/artifacts/artifact.h"
#include "economy/inventory/inven.h"
#include "economy/runes/rune.h"
#include "economy/shop/shop.h"
#include "economy/skills/skill.h"
#include "foundation/data/data_manager.h"
#include "platform/storage/preferences_store.h"

namespace playtest {
namespace {

constexpr double kBeatSeconds = 0.25;

void PrintLine(const nlohmann::json& j) {
    // Flushed line by line, so a process killed right afterwards has already handed the line over.
    std::printf("%s\n", j.dump().c_str());
    std::fflush(stdout);
}

}  // namespace

std::string PossessionsJson() {
    // The empty string, unlike any JSON text, tells AfterFrame that there is nothing to compare
    // yet.
    if (!DataManager::DataReady()) return {};
    nlohmann::json j;
    for (const auto& [type, money] : DataManager::inven.money)
        j["money"][MoneyKey(type)] = money.Get().ToString();
    for (const ItemList* list : DataManager::inven.AllLists())
        for (const ItemPtr& item : list->list)
            j["items"][list->saveKey].push_back({item->id, item->reinforce, item->isRankUp});
    for (const auto& [id, skill] : DataManager::skill.skills)
        if (skill.reinforce > 0) j["skills"][std::to_string(id)] = skill.reinforce;
    for (const RuneData& rune : DataManager::inven.runeList.list)
        j["runes"].push_back({rune.pk, rune.id, rune.reinforceCount});
    j["divine"] = {DataManager::artifact.divineLevel, DataManager::artifact.advancedBuyCount};
    for (const ShopDataList* list :
         {&DataManager::shop.autoList, &DataManager::shop.sweepList, &DataManager::shop.shopList})
        for (const ShopData& offer : list->list)
            if (offer.purchase_num > 0) j["bought"][std::to_string(offer.id)] = offer.purchase_num;
    return j.dump();
}

void Trace::PrintMarker() {
    nlohmann::json marker;
    if (auto text = store_.FindString(kMarkerKey)) {
        uint64_t run = 0;
        double played = 0;
        // Both numbers must parse, or the marker is printed as null; "7 12.5" gives run 7 and
        // played_s 12.5.
        if (std::sscanf(text->c_str(), "%lu %lf", &run, &played) == 2) marker = {{"run", run}, {"played_s", played}};
    }
    PrintLine({{"marker", marker}});
}

void Trace::BeforeFrame(double playedAfterFrame) {
    store_.SetString(kMarkerKey, std::to_string(run_) + " " + std::to_string(playedAfterFrame));
}

void Trace::AfterFrame(double played) {
    std::string now = PossessionsJson();
    if (!now.empty() && now != last_) {
        last_ = now;
        // Parsed again so that the snapshot nests as an object instead of a quoted string.
        PrintLine({{loadedPrinted_ ? "state" : "loaded", nlohmann::json::parse(now)}, {"played_s", played}});
        loadedPrinted_ = true;
    }
    if (played >= nextBeat_) {
        // Counted from the present time, not from the missed beat, so a long frame gives one beat
        // and no burst: due at 0.25 but reached at 1.0, the next is due at 1.25.
        nextBeat_ = played + kBeatSeconds;
        PrintLine({{"played_s", played}});
    }
}

}  // namespace playtest

/*
 * Connects the achievements' refresh event to the mission banner and makes the first drawing once
 * the data is there.
 */
#include "forge_battle/effects/mission_watcher.h"

#include "economy/achieve/achieve.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/world.h"

namespace {

bool DataLoaded() {
    auto* data = DataManager::I();
    return data && data->isLoaded;
}

engine::Routine WaitForData(engine::Ref<MissionWatcher> self, void (*redraw)(MissionWatcher&)) {
    while (!DataLoaded())
        co_await engine::NextFrame();
    if (self) redraw(*self);
}

}  // namespace

void MissionWatcher::Start() {
    // Refreshes that arrive before the data is loaded are dropped by the check in Redraw; the
    // routine below then makes up for them with one drawing.
    DataManager::achieve.onRefresh.Add(*this, [this] { Redraw(); });
    StartRoutine(WaitForData(GetRef<MissionWatcher>(), [](MissionWatcher& w) { w.Redraw(); }));
}

void MissionWatcher::Redraw() {
    if (!DataLoaded()) return;
    auto* ui = UIManager::I();
    if (!ui) return;
    ui->UpdateMission();
    ui->UpdateMissionAlarm(DataManager::achieve.missionAlarm);
}

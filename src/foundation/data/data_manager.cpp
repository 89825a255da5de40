#include "foundation/data/data_manager.h"

#include "foundation/data/global.h"
#include "foundation/resources/pool_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "platform/services/system.h"

namespace {

/// Waits for the pools, marks the data loaded and hands over to the scene flow.
engine::Routine CheckLoad(engine::Ref<DataManager> self) {
    for (;;) {
        auto* pools = PoolManager::I();
        if (pools && pools->isLoaded) break;
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    self->isLoaded = true;
    if (auto* flow = GameSceneManager::I()) flow->Init();
}

}  // namespace

void DataManager::Awake() {
    // The order matters: each step may read what the steps before it loaded.
    Global::LoadGlobalTableData();
    SAVEDATA(LAST_VERSION_KEY, engine::SystemServices::Version());
    StartRoutine(CheckLoad(GetRef<DataManager>()));
}

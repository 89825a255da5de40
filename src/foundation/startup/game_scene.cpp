#include "foundation/startup/game_scene.h"

#include "foundation/clock/time_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/resources/pool_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/ui/game_interface.h"
#include "platform/core/world.h"

void BuildGameScene(engine::SceneLoad& load) {
    load.AddStep([] {
        engine::Object::Create("GameSceneManager")->AddComponent<GameSceneManager>();
        engine::Object::Create("TimeManager")->AddComponent<TimeManager>();
        engine::Object::Create("InputManager")->AddComponent<InputManager>();
        engine::Object::Create("PoolManager")->AddComponent<PoolManager>();
        BuildGameInterface();
    });
    load.AddStep([] { engine::Object::Create("DataManager")->AddComponent<DataManager>(); });
}

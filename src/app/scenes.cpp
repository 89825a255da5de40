/*
 * Ties the first scene's name and the game scene's name to the functions that build them.
 */
#include "app/scenes.h"

#include "foundation/startup/ci_scene.h"
#include "foundation/startup/game_scene.h"
#include "foundation/startup/start_scene.h"
#include "platform/core/world.h"

namespace app {

void RegisterScenes() {
    engine::World::RegisterScene(kFirstScene, BuildStartScene);
    engine::World::RegisterScene(CiScene::kGameScene, BuildGameScene);
}

}  // namespace app

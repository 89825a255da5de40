#include "app/scenes.h"

#include "foundation/startup/start_scene.h"
#include "platform/core/world.h"

namespace app {

void RegisterScenes() {
    engine::World::RegisterScene(kFirstScene, BuildStartScene);
}

}  // namespace app

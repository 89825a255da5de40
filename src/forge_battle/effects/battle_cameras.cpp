/*
 * Finds the three cameras afresh at each call, giving null when the owner or its camera is gone,
 * and carries points between their worlds.
 */
#include "forge_battle/effects/battle_cameras.h"

#include "forge_battle/effects/game_camera.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "platform/graphics/camera.h"
#include "platform/ui/ui_root.h"

namespace battle_cameras {

engine::Camera* Interface() {
    auto* root = engine::UIRoot::Current();
    return root ? root->camera.TryGet() : nullptr;
}

engine::Camera* SideView() {
    auto* side = SideViewManager::I();
    return side ? side->sideCamera.TryGet() : nullptr;
}

engine::Camera* Field() {
    auto* rig = GameManager::Camera();
    return rig ? rig->mainCamera.TryGet() : nullptr;
}

glm::vec3 Through(const engine::Camera* from, const engine::Camera* to, glm::vec3 world) {
    // The viewport is the common ground: a point at the middle of one camera's view lands at the
    // middle of the other's. Without two different cameras, x and y pass unchanged.
    if (!from || !to || from == to) return {world.x, world.y, 0};
    glm::vec2 p = to->ViewportToWorld(from->WorldToViewport({world.x, world.y}));
    return {p.x, p.y, 0};
}

}  // namespace battle_cameras

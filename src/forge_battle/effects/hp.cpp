/*
 * Binds a pooled bar to a figure and places it after the frame's updates, so it follows where the
 * figure now stands. An empty target switches the bar's work off.
 */
#include "forge_battle/effects/hp.h"

#include "forge_battle/effects/battle_cameras.h"
#include "forge_battle/effects/pooled.h"
#include "platform/graphics/camera.h"
#include "platform/ui/progress_bar.h"

void Hp::Awake() {
    if (!silder)
        if (auto* bar = GetObject().GetComponent<engine::ProgressBar>()) silder = bar->GetRef<engine::ProgressBar>();
}

void Hp::Init(engine::Camera* camera, engine::Object* follow, float value) {
    targetCamera = camera ? camera->GetRef<engine::Camera>() : engine::Ref<engine::Camera>();
    target = follow ? follow->GetRef() : engine::Ref<engine::Object>();
    // Comes after the target is set, since a value is ignored without one. The update that follows
    // places the bar at once.
    SetValue(value);
    LateUpdate();
}

void Hp::SetValue(float value) {
    if (!target) return;
    if (auto* bar = silder.TryGet()) bar->SetValue(value);
}

void Hp::Remove() {
    target = {};
    pooled::Return(object(), PoolManager::Kind::HP);
}

void Hp::LateUpdate() {
    auto* followed = target.TryGet();
    if (!followed) return;
    auto* camera = targetCamera.TryGet();
    const glm::vec3 at = camera
                             ? battle_cameras::Through(camera, battle_cameras::Interface(), followed->WorldPosition())
                             : followed->WorldPosition();
    GetObject().SetWorldPosition(at);
    // Added last, because setting the world position overwrites the local one.
    GetObject().localPosition.y += float(pointY);
}

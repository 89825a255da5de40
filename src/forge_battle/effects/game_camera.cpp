/*
 * Eases the camera's object towards a target and shakes it about its rest point. The two share
 * `originPos`: following rewrites it, and a shake reads it again each frame, so a shake moves
 * along with a followed target.
 */
#include "forge_battle/effects/game_camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "forge_battle/effects/pooled.h"
#include "foundation/data/global.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"

namespace {

glm::vec3 InUnitDisc() {
    auto& random = Global::Rand();
    const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the disc; a plain random radius would crowd
    // them at the centre. A draw of 0.25 gives a radius of 0.5.
    const float r = std::sqrt(random.Value01());
    return {r * std::cos(angle), r * std::sin(angle), 0};
}

engine::Routine Shaking(engine::Ref<GameCamera> rig, float amount, float duration) {
    float elapsed = 0;
    do {
        rig->GetObject().localPosition = rig->originPos + InUnitDisc() * amount;
        co_await engine::NextFrame();
        // The rig may have been destroyed during the wait.
        if (!rig) co_return;
        elapsed += engine::Time::deltaTime;
    } while (elapsed <= duration);
    rig->GetObject().localPosition = rig->originPos;
}

}  // namespace

void GameCamera::OnEnable() {
    if (!mainCamera)
        if (auto* cam = GetObject().GetComponent<engine::Camera>()) mainCamera = cam->GetRef<engine::Camera>();
    originPos = GetObject().localPosition;
}

void GameCamera::Update() {
    FollowTarget();
}

void GameCamera::FollowTarget() {
    auto* target = followTarget.TryGet();
    if (!target) return;
    // At 60 frames a second this covers about 8% of the way; the cap makes a frame longer than 0.2
    // s land on the goal instead of overshooting.
    const float k = std::min(1.0f, engine::Time::deltaTime * kFollowRate);
    glm::vec3 goal = Goal(*target);
    glm::vec3& p = GetObject().localPosition;
    p += (goal - p) * k;
    originPos = p;
}

glm::vec3 GameCamera::Goal(const engine::Object& target) const {
    glm::vec3 goal = target.WorldPosition() + followCorrection;
    // Each minimum must not exceed its maximum, as std::clamp requires; z is left free.
    if (clampFollow) {
        goal.x = std::clamp(goal.x, followMin.x, followMax.x);
        goal.y = std::clamp(goal.y, followMin.y, followMax.y);
    }
    return goal;
}

void GameCamera::FollowTargetImmediatly() {
    auto* target = followTarget.TryGet();
    if (!target) return;
    GetObject().localPosition = Goal(*target);
    originPos = GetObject().localPosition;
}

void GameCamera::Shake(float amount, float duration) {
    engine::Component* host = pooled::LongLivedHost();
    (host ? host : this)->StartRoutine(Shaking(GetRef<GameCamera>(), amount, duration));
}

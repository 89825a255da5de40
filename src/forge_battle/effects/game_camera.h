#pragma once
// A camera rig: it rests at `originPos`, may follow a target, and shakes. A shake runs on the scene's long-lived
// flow manager, so it finishes and puts the camera back even when whatever started it is gone.

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Camera;
}

class GameCamera : public engine::Component {
public:
    /// The share of the way to the target covered per second of frame time.
    static constexpr float kFollowRate = 5;

    engine::Ref<engine::Camera> mainCamera;
    glm::vec3 originPos{0};
    engine::Ref<engine::Object> followTarget;
    glm::vec3 followCorrection{0};
    /// When set, a followed target moves the camera only within these bounds (a room whose edges stay in view).
    bool clampFollow = false;
    glm::vec2 followMin{0}, followMax{0};

    /// Each frame for `duration` seconds (at least one frame) the camera sits at a random point within `amount` of
    /// its rest position; then it is back at rest. Shakes may overlap.
    void Shake(float amount, float duration);
    void FollowTarget();
    void FollowTargetImmediatly();

private:
    glm::vec3 Goal(const engine::Object& target) const;

protected:
    void OnEnable() override;
    void Update() override;
};

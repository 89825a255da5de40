#pragma once
// A pooled hit-point bar that follows a figure on screen: the target's point seen through its camera, placed in the
// interface's world and raised by `pointY` interface units.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Camera;
class ProgressBar;
}  // namespace engine

class Hp : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    engine::Ref<engine::ProgressBar> silder;
    engine::Ref<engine::Camera> targetCamera;
    int pointY = -45;

    void Init(engine::Camera* camera, engine::Object* follow, float value);
    /// Sets the bar while it follows something.
    void SetValue(float value);
    void SetPointY(int y) { pointY = y; }
    /// Lets go of the target and goes back to the bar pool.
    void Remove();

protected:
    void Awake() override;
    void LateUpdate() override;
};

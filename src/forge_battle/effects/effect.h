#pragma once
// A one-shot effect that starts when its object is switched on and ends by itself: after its animator's state has
// played through once, or else after `lifetime` seconds. It then goes back to the pool of `poolKind`, or is destroyed
// when it belongs to no pool.

#include <string>

#include "foundation/resources/pool_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
class FrameAnimation;

class Effect : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<FrameAnimation> animation2d;
    /// Plays every tween on the effect's object when it starts.
    bool playTween = false;
    float lifetime = 1;
    PoolManager::Kind poolKind = PoolManager::Kind::NONE;
    /// The effect pool (by the effect's name) it goes back to when it has no pool kind; empty: none.
    std::string poolName;
    float timer = 0;

    /// Whether the current animator state has played through (the end rule of an effect with an animator).
    static bool PlayedThrough(const engine::Animator& animator);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Finish();
};

/// Plays every tween on an object from its beginning.
void PlayTweens(engine::Object& object);

#pragma once
// A healing potion on the floor: the first fighter to step on it (the layers let only the spirit) heals 15 % of the
// spirit's hit points, and the potion flashes, fades and goes back to its pool.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/physics/collision_listener.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

class Potion : public engine::Component, public engine::CollisionListener {
public:
    static constexpr int kOrderOffset = 50;
    static constexpr int kFlashOrder = 1000;
    static constexpr float kFlashSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::SpriteRenderer> sprite, shadow, effect;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;

private:
    static engine::Routine ISort(engine::Ref<Potion> self);
    static engine::Routine IFade(engine::Ref<Potion> self);
};

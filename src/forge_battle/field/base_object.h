#pragma once
// The common part of everything that stands on the field dungeon's floor: its own stat record, its figure and
// shadow drawn in depth order (what stands lower on the floor is drawn in front), its body for the physics, and
// the pool it goes back to.

#include "economy/creatures/object_data.h"
#include "foundation/resources/pool_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine
class FieldFigure;

class BaseObject : public engine::Component {
public:
    /// Figures are drawn above the floor's pieces; shadows two orders under their figure.
    static constexpr int kFigureOrder = 100;
    static constexpr int kShadowBelow = 2;

    ObjectData objectData;
    engine::Ref<engine::SkeletonAnimation> sprite;
    engine::Ref<engine::SpriteRenderer> shadow;
    engine::Ref<FieldFigure> animator;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::BoxCollider> collider;
    PoolManager::Kind poolKind = PoolManager::Kind::NONE;

    /// Back to its pool, switched off; nothing for a piece of no pool.
    void PushPool();
    /// The depth order of a piece standing at a local height of the floor.
    static int SortingOrder(float localY, int offset);

protected:
    void Awake() override;
    void Update() override;
};

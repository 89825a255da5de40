/*
 * Fills a floor piece's empty component references on waking and refreshes its drawing order from
 * its local height on every update. A reference set beforehand is kept. The shadow takes its order
 * from the figure, so without a figure the shadow's order is left alone too.
 */
#include "forge_battle/field/base_object.h"

#include "forge_battle/effects/pooled.h"
#include "forge_battle/field/field_figure.h"
#include "foundation/data/global.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

// The order falls as the height rises: at a height of MAP_HALF_Y it is just the offset. The cast
// drops the fraction, so pieces less than one unit apart can share an order.
int BaseObject::SortingOrder(float localY, int offset) {
    return int(Global::MAP_HALF_Y - localY) + offset;
}

void BaseObject::PushPool() {
    if (poolKind == PoolManager::Kind::NONE) return;
    pooled::Return(object(), poolKind);
}

void BaseObject::Awake() {
    if (!sprite)
        if (auto* s = GetObject().GetComponentInChildren<engine::SkeletonAnimation>(true))
            sprite = s->GetRef<engine::SkeletonAnimation>();
    if (!rigidbody)
        if (auto* b = GetComponent<engine::Rigidbody>()) rigidbody = b->GetRef<engine::Rigidbody>();
    if (!collider)
        if (auto* c = GetComponent<engine::BoxCollider>()) collider = c->GetRef<engine::BoxCollider>();
    if (!animator)
        if (auto* a = GetComponent<FieldFigure>()) animator = a->GetRef<FieldFigure>();
}

void BaseObject::Update() {
    auto* figure = sprite.TryGet();
    if (!figure) return;
    figure->sortingOrder = SortingOrder(GetObject().localPosition.y, kFigureOrder);
    if (auto* s = shadow.TryGet()) s->sortingOrder = figure->sortingOrder - kShadowBelow;
}

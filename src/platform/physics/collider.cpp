/*
 * Turns colliders into world shapes from the object's matrix at the time of the call, and keeps
 * them registered with Physics while enabled.
 */
#include "platform/physics/collider.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace engine {

Rigidbody* Collider::AttachedRigidbody() const {
    return GetObject().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    Physics::Register(this);
}
void Collider::OnDisable() {
    Physics::Unregister(this);
}

WorldShape BoxCollider::Shape() const {
    const glm::mat3 m = GetObject().WorldMatrix();
    const glm::vec2 ax(m[0][0], m[0][1]), ay(m[1][0], m[1][1]);
    const glm::vec3 c = m * glm::vec3(offset, 1);
    const float lx = glm::length(ax), ly = glm::length(ay);
    // Size (2, 1) with an x axis of length 3 and a y axis of length 1 gives half extents (3, 0.5).
    WorldShape s = WorldShape::Box({c.x, c.y}, glm::abs(size) * 0.5f * glm::vec2(lx, ly));
    // A flattened axis still has a direction: square to the other one.
    if (lx > 0)
        s.axisX = ax / lx;
    else if (ly > 0)
        s.axisX = {ay.y / ly, -ay.x / ly};
    // A quarter turn from axisX, not ay / ly, so the axes stay square even under a skewed
    // transform.
    s.axisY = {-s.axisX.y, s.axisX.x};
    return s;
}

WorldShape CircleCollider::Shape() const {
    const glm::mat3 m = GetObject().WorldMatrix();
    const glm::vec3 c = m * glm::vec3(offset, 1);
    // Scales 2 and 3 turn radius 0.5 into 1.5.
    const float scale = std::max(glm::length(glm::vec2(m[0][0], m[0][1])), glm::length(glm::vec2(m[1][0], m[1][1])));
    return WorldShape::Circle({c.x, c.y}, radius * scale);
}

}  // namespace engine

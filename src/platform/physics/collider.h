#pragma once
// Collision shapes on objects, in the object's local x-y plane: a box or a circle, moved by `offset` and carried by
// the object's world transform (its rotation and scale; a scale of 0 flattens the shape). A collider takes part in
// queries and contacts while it is enabled on an active object; `isTrigger` makes it report entries without blocking.

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/physics/shape.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec2 offset{0};

    /// The shape where the object stands now.
    virtual WorldShape Shape() const = 0;
    /// The body that moves this collider: on its own object or the nearest parent's, or null.
    Rigidbody* AttachedRigidbody() const;
    int Layer() const { return GetObject().layer; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    glm::vec2 size{1, 1};
    WorldShape Shape() const override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    /// The radius grows with the larger of the two scales.
    WorldShape Shape() const override;
};

}  // namespace engine

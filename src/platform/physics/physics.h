#pragma once
// Flat physics: overlap and cast queries over the enabled colliders, and a pass after each fixed step that moves
// bodies and reports contacts. Both the side view and the field dungeon's floor use the world x-y plane.
// Query results point at live colliders; they stay valid until something is destroyed.

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "platform/physics/layers.h"
#include "platform/physics/shape.h"

namespace engine {

class Camera;
class Collider;
class Rigidbody;

struct CastHit {
    Collider* collider = nullptr;
    /// The point of the collider the cast first touched; (0, 0) for a collider overlapped at the start.
    glm::vec2 point{0};
    /// How far the cast went before touching it; 0 at the start.
    float distance = 0;
};

class Physics {
public:
    /// Whether queries see trigger colliders.
    static inline bool queriesHitTriggers = true;

    /// Colliders overlapping the shape whose layer is in the mask, in the order they were switched on.
    static std::vector<Collider*> Overlap(const WorldShape& shape, uint32_t mask = Layers::kEverything);
    static std::vector<Collider*> OverlapPoint(glm::vec2 point, uint32_t mask = Layers::kEverything);
    static std::vector<Collider*> OverlapCircle(glm::vec2 center, float radius, uint32_t mask = Layers::kEverything);
    static std::vector<Collider*> OverlapBox(glm::vec2 center, glm::vec2 halfExtents, float angleDegrees = 0,
                                             uint32_t mask = Layers::kEverything);
    /// Sweeps a box from `center` along `direction` over `distance`: first every collider it overlaps at the start,
    /// then those it touches on the way, nearest first.
    static std::vector<CastHit> BoxCast(glm::vec2 center, glm::vec2 halfExtents, float angleDegrees,
                                        glm::vec2 direction, float distance, uint32_t mask = Layers::kEverything);
    /// A tap on the world: the first collider within `radius` world units of the screen point as `camera` sees it.
    static Collider* TouchTest(const Camera& camera, glm::vec2 pixel, float radius, uint32_t mask);

    /// Whether colliders on the two layers touch each other (they all do unless told otherwise).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool LayersCollide(int layerA, int layerB);

    /// The pass after each fixed step: moves bodies, then reports contacts that began or ended. The frame loop runs
    /// it once a collider or body exists; tests may call it directly.
    static void Step();

    static void Register(Collider* collider);
    static void Unregister(Collider* collider);
    static void Register(Rigidbody* body);
    static void Unregister(Rigidbody* body);
    /// Forgets every contact and the layer matrix (a fresh world).
    static void Reset();
};

}  // namespace engine

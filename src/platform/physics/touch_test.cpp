/*
 * Turns a screen point into a circle query in the world and picks one collider from the result.
 */
#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"

namespace engine {

Collider* Physics::TouchTest(const Camera& camera, glm::vec2 pixel, float radius, uint32_t mask) {
    auto hits = OverlapCircle(camera.ScreenToWorld(pixel), radius, mask);
    // Overlap keeps registration order, so with several hits this is the earliest registered, not
    // the nearest.
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine

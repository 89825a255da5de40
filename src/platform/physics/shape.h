#pragma once
// Collider shapes placed in the world (oriented boxes and circles on the x-y plane) and the geometry the queries
// need: overlap depth, closest points and the distance a shape can travel before it touches another.

#include <glm/vec2.hpp>

#include <optional>

namespace engine {

struct WorldShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    glm::vec2 center{0};
    glm::vec2 axisX{1, 0}, axisY{0, 1};  ///< unit axes of a box
    glm::vec2 half{0};                   ///< half extents of a box; either may be 0
    float radius = 0;                    ///< of a circle

    static WorldShape Box(glm::vec2 center, glm::vec2 half, float angleDegrees = 0);
    static WorldShape Circle(glm::vec2 center, float radius);

    /// The point of this shape nearest to p (p itself when inside).
    glm::vec2 ClosestPoint(glm::vec2 p) const;
    WorldShape Moved(glm::vec2 by) const;
};

/// How deep two shapes overlap: 0 or more when they touch or overlap, negative when apart.
float Penetration(const WorldShape& a, const WorldShape& b);
inline bool Overlaps(const WorldShape& a, const WorldShape& b) {
    return Penetration(a, b) >= 0;
}

/// How far `moving` can travel along the unit vector `dir` before it first touches `target`, within `maxDistance`.
/// Nothing when they never touch on the way; 0 when they already touch at the start.
std::optional<float> SweepDistance(const WorldShape& moving, glm::vec2 dir, float maxDistance,
                                   const WorldShape& target);

}  // namespace engine

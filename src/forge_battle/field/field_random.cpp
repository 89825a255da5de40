/*
 * Shapes the shared random source's numbers into ranges, points and directions; each function
 * advances that source, so the order of calls decides the results.
 */
#include "forge_battle/field/field_random.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "foundation/data/global.h"

namespace field_random {

namespace {
/// Just under 1: Value01 may give 1 itself, which a half-open range leaves out.
constexpr float kBelowOne = 0.99999994f;
}  // namespace

float Between(float lo, float hi) {
    return lo + (hi - lo) * Global::Rand().Value01() * kBelowOne;
}

glm::vec2 InsideUnitCircle() {
    const float angle = Between(0, 2 * std::numbers::pi_v<float>);
    // The square root spreads points evenly by area; a plain draw would crowd them at the centre.
    const float r = std::sqrt(Global::Rand().Value01());
    return {r * std::cos(angle), r * std::sin(angle)};
}

glm::vec3 InsideUnitSphere() {
    const float z = Between(-1, 1);
    const float angle = Between(0, 2 * std::numbers::pi_v<float>);
    // The cube root evens the points out by volume.
    const float r = std::cbrt(Global::Rand().Value01());
    const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    return glm::vec3(ring * std::cos(angle), ring * std::sin(angle), z) * r;
}

glm::vec2 Heading() {
    const glm::vec2 p = InsideUnitCircle();
    // Normalizing a zero vector gives NaN, so the exact centre falls back to +x.
    return p == glm::vec2(0) ? glm::vec2(1, 0) : glm::normalize(p);
}

bool Coin() {
    return Global::Rand().Range(0, 2) == 0;
}

}  // namespace field_random

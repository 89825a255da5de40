#pragma once
// The field dungeon's draws from the game's random source, in the shapes its rules ask for.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace field_random {

/// A number from lo up to but not including hi.
float Between(float lo, float hi);
/// A point inside the unit circle, every point as likely.
glm::vec2 InsideUnitCircle();
/// A point inside the unit sphere, every point as likely.
glm::vec3 InsideUnitSphere();
/// A unit direction inside the circle's spread; never zero.
glm::vec2 Heading();
/// A fair coin.
bool Coin();

}  // namespace field_random

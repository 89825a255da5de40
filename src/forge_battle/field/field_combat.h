#pragma once
// What a blow shows on the field: the spark where it landed and the number that rises over the one it struck.

#include <cstdint>

#include <glm/vec3.hpp>

namespace field_combat {

/// How far a damage number rises, in floor units.
inline constexpr float kNumberRise = 10;

/// A pooled spark at a world point of the field, under the floor's effects.
void ShowHitEffect(glm::vec3 world);
/// A pooled damage number over a world point of the field, on the interface's field layer.
void ShowDamage(int64_t damage, bool critical, glm::vec3 world);

}  // namespace field_combat

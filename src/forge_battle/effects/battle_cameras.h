#pragma once
// The cameras the battle's effects look through, and moving a point from one camera's world to another's through
// the screen, so an interface piece shows over a world figure whatever the cameras' positions.

#include <glm/vec3.hpp>

namespace engine {
class Camera;
}

namespace battle_cameras {

/// The interface camera; null before the interface is built.
engine::Camera* Interface();
/// The side view's camera; null while there is no side view.
engine::Camera* SideView();
/// The field dungeon's camera; null while there is none.
engine::Camera* Field();

/// The point of `to`'s world that shows where `from` shows `world` (z = 0). A missing camera counts as one at the
/// origin of the shared world, which all the game's cameras cover alike.
glm::vec3 Through(const engine::Camera* from, const engine::Camera* to, glm::vec3 world);

}  // namespace battle_cameras

#pragma once
// Where the field dungeon's pieces sit and how the field is built: its world (camera, room, doors, the spirit and
// the floor object) on the floor's own units, and its interface over it (the spirit's level, the boss bar, the
// stick, the automatic play button and the boss alarm).

#include <glm/vec2.hpp>

namespace engine {
class Object;
}
class GameManager;
class UIManager;

namespace field_layout {

/// Interface units per floor unit: a picture drawn at `kArtScale` shows at its own size on screen.
inline constexpr float kPixelsPerUnit = 2.5f;
inline constexpr float kArtScale = 1 / kPixelsPerUnit;
/// Half the screen's height in floor units (the field camera's size).
inline constexpr float kViewHalfHeight = 569 / kPixelsPerUnit;

/// The walkable room (floor units, origin in the middle): the spirit enters near the top, the monsters gather in the
/// middle, and the back door waits at the bottom.
inline constexpr glm::vec2 kRoomMin{-116, -230};
inline constexpr glm::vec2 kRoomMax{116, 240};
/// The camera follows the spirit only as far as keeps the room's walls in view.
inline constexpr glm::vec2 kCameraMin{0, -28};
inline constexpr glm::vec2 kCameraMax{0, 140};

/// Draw order on the floor: the floor itself, its dressing, then the fighters (by depth, from 100).
inline constexpr int kFloorOrder = -200;
inline constexpr int kWallOrder = -150;
inline constexpr int kDoorOrder = -140;
inline constexpr int kPropOrder = -120;
inline constexpr int kFrontWallOrder = 400;

}  // namespace field_layout

namespace field_layout {
/// The field's world; its objects are shown and hidden with the field.
void BuildFieldWorld(GameManager& game);
/// The field's interface under the interface root.
void BuildFieldHud(engine::Object* uiRoot, GameManager& game, UIManager& ui);
}  // namespace field_layout

/// Builds the field dungeon, switched off until the game changes to it.
GameManager* BuildFieldDungeon(engine::Object* uiRoot);
/// The field's pool templates (monsters, pickups, potions) and the automatic play popup.
void RegisterFieldTemplates();

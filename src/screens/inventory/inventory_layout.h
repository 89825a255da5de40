#pragma once
// Shared pieces of the inventory screens' templates.

#include <glm/vec2.hpp>

#include <string>

namespace engine {
class Object;
}

namespace inventory_layout {

inline constexpr float kCell = 116;
inline constexpr float kCellIcon = 104;
inline constexpr int kPageTabGroup = 8201;
/// The gear and rune bags share one row of six page tabs across their content.
inline constexpr float kContentWidth = 592;
inline constexpr glm::vec2 kPageTab{98, 58};

std::string Text(int id);

/// A cell of an item list: the item's icon in its grade frame, dimmed while not owned, with a selection rim.
/// Root: ScrollItem + Button.
engine::Object* MakeItemCell(engine::Object* parent, float size = kCellIcon);
/// A horizontally scrolling strip. Root: clipping Panel + ScrollView; child "Cells" holds a Grid of `cell`.
engine::Object* MakeItemStrip(engine::Object* parent, glm::vec2 size, float cell, int depth);

}  // namespace inventory_layout

#pragma once
// The character preview as a part any screen can place: a dark well with the figure standing on its floor.

#include <glm/vec2.hpp>

#include <string_view>

namespace engine {
class Object;
}
class CharacterItem;

/// Builds a preview of `size` interface units under `parent`, centred on it. The figure is fitted to the height.
CharacterItem* BuildCharacterPreview(engine::Object* parent, std::string_view name, glm::vec2 size);

#pragma once
// The small steps the kit's builders share: a named child at a place, a sprite or a label on it.

#include <glm/vec2.hpp>

#include <string_view>

#include "platform/graphics/color.h"
#include "platform/graphics/text.h"

namespace engine {

class Label;
class Object;
class UISprite;

namespace kit::parts {

/// A child object at a local position.
Object* Node(Object* parent, std::string_view name, glm::vec2 at = {0, 0});
/// The depth a builder's root takes under `parent`: just above the parent's widget, or 0.
int BaseDepth(const Object* parent);
/// Puts a sprite widget on the object: sliced when the frame has borders, else simple.
UISprite* Sprite(Object* o, std::string_view sprite, glm::vec2 size, int depth);
/// A one-line label (set `maxLines` for more).
Label* Text(Object* o, std::string_view text, const TextStyle& style, Color color, glm::vec2 size, int depth);
TextStyle Aligned(TextStyle style, HAlign h);

}  // namespace kit::parts
}  // namespace engine

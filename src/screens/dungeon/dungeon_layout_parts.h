#pragma once
// Pieces the dungeon screens share: small builders over the kit, and the damage panel that the dungeon tab, the
// ladder popup and the damage result popup each place.

#include <string_view>

#include <glm/vec2.hpp>

#include "platform/core/object.h"
#include "platform/graphics/color.h"
#include "platform/graphics/text.h"

namespace engine {
class Label;
class UISprite;
}  // namespace engine
class TabDungeon_Damage;

namespace dungeon_layout {

template <class T>
engine::Ref<T> RefOf(engine::Object* o) {
    auto* c = o ? o->GetComponent<T>() : nullptr;
    return c ? c->template GetRef<T>() : engine::Ref<T>();
}

/// A label at a place, `depth` above its parent's own widget.
engine::Label* Text(engine::Object* parent, std::string_view name, const engine::TextStyle& style, engine::Color colour,
                    glm::vec2 size, glm::vec2 at, int depth);
/// The same with its words from a text id, kept in the current language.
engine::Label* Caption(engine::Object* parent, std::string_view name, int textId, const engine::TextStyle& style,
                       engine::Color colour, glm::vec2 size, glm::vec2 at, int depth);
engine::UISprite* Picture(engine::Object* parent, std::string_view name, std::string_view sprite, glm::vec2 size,
                          glm::vec2 at, int depth);

/// The damage panel over `size`: the run's damage and the best, the rank reached, and the ladder below them.
TabDungeon_Damage* BuildDamagePanel(engine::Object* parent, glm::vec2 size, int listDepth);

}  // namespace dungeon_layout

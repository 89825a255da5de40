/*
 * Supplies the steps a builder runs in order: BaseDepth picks its root's depth, Node makes the
 * objects, and Sprite or Text dresses them at depths counted up from that base.
 */
#include "platform/ui/kit_parts.h"

#include "platform/core/object.h"
#include "platform/graphics/sprite_library.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"

namespace engine::kit::parts {

Object* Node(Object* parent, std::string_view name, glm::vec2 at) {
    Object* o = Object::Create(name, parent);
    o->localPosition = {at.x, at.y, 0};
    // A child joins its parent's layer; without a parent it keeps the one Object::Create gave it.
    if (parent) o->layer = parent->layer;
    return o;
}

int BaseDepth(const Object* parent) {
    if (!parent) return 0;
    if (auto* w = parent->GetComponent<Widget>()) return w->depth + 1;
    return 0;
}

UISprite* Sprite(Object* o, std::string_view sprite, glm::vec2 size, int depth) {
    auto* s = o->AddComponent<UISprite>();
    s->SetSprite(sprite);
    const SpriteFrame* f = s->Frame();
    // The frame is read after SetSprite. One border above 0 is enough for Sliced, and a null frame
    // gives Simple.
    s->type = f && (f->border.x > 0 || f->border.y > 0 || f->border.z > 0 || f->border.w > 0) ? SpriteType::Sliced
                                                                                              : SpriteType::Simple;
    s->size = size;
    s->depth = depth;
    return s;
}

Label* Text(Object* o, std::string_view text, const TextStyle& style, Color color, glm::vec2 size, int depth) {
    auto* l = o->AddComponent<Label>();
    l->style = style;
    l->color = color;
    l->size = size;
    l->depth = depth;
    l->maxLines = 1;  // kit texts are one line unless a builder says otherwise
    l->SetText(text);
    return l;
}

TextStyle Aligned(TextStyle style, HAlign h) {
    style.hAlign = h;
    return style;
}

}  // namespace engine::kit::parts

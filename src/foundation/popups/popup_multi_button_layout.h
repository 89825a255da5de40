#pragma once
// The template of the choice popup: a title, a text and a row of two buttons.

namespace engine {
class Object;
}

engine::Object* BuildMultiButtonPopup(engine::Object* parent);

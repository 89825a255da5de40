#pragma once
// The evolution popup's template.

namespace engine {
class Object;
}

engine::Object* BuildEvolutionPopup(engine::Object* parent);

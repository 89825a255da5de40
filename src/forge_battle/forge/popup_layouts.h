#pragma once
// The forge's popup and pool templates.

namespace engine {
class Object;
}

engine::Object* BuildAutoPopup(engine::Object* parent);
engine::Object* BuildMacroPopup(engine::Object* parent);
engine::Object* BuildRandomObject(engine::Object* parent);

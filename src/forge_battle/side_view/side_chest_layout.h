#pragma once
// The lucky-box chest's template: its rig, its tap area, its hover and its burst of sparkles.

namespace engine {
class Object;
}

engine::Object* BuildSideChest(engine::Object* parent);

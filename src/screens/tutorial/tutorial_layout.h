#pragma once
// The tutorial's overlay and its runner, built once over the whole interface.

namespace engine {
class Object;
}

namespace tutorial_layout {

/// How far the pointing hand reaches out from the window's edge.
inline constexpr float kHandReach = 96;

}  // namespace tutorial_layout

/// Builds the overlay (hidden) under the interface root and the runner on it.
void BuildTutorial(engine::Object* uiRoot);

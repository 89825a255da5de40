#pragma once
// The game scene's interface: its root and camera, the currency bar, the popup parent and the exception screen.

namespace engine {
class Object;
}

/// Builds the interface under the game scene and returns its root object.
engine::Object* BuildGameInterface();

#pragma once
// The side view's interface over the top of the town.

namespace engine {
class Object;
}
class SideViewManager;

/// Builds it under the interface root and binds its parts to the manager and the hero.
engine::Object* BuildSideViewHud(engine::Object* uiRoot, SideViewManager& manager);

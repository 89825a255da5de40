#pragma once
// Where the forge's parts sit in the tab area, and the builder of the tab.

namespace engine {
class Object;
}
class TabReinforce;

/// Builds the forge under the town's tab area, switched off, and returns it.
TabReinforce* BuildTabReinforce(engine::Object* area);
/// The pooled pieces the forge's strokes show: the tap hammer, its burst, the rising number, the level-up text and
/// the sparkle of a collected object.
void RegisterForgeEffectTemplates();

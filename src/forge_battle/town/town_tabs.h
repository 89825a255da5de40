#pragma once
// The eight tabs of the town, each built by its own feature under the tab area.

namespace engine {
class Object;
}
class TownManager;

/// Builds every tab under `area` (each switched off; the town's start-up switches them on) and hands them to the
/// town manager.
void BuildTownTabs(TownManager& town, engine::Object* area);

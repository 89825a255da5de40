#pragma once
// The dungeon tab's layout.

namespace engine {
class Object;
}
class TabDungeon;

/// Builds the dungeon tab under the town's tab area, switched off.
TabDungeon* BuildTabDungeon(engine::Object* area);

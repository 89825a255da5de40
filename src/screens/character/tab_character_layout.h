#pragma once
// The character tab's template: the page tabs over the hero, blacksmith and spirit pages, filling the town's tab
// area.

namespace engine {
class Object;
}
class TabCharacter;

/// Builds the tab under the town's tab area, switched off.
TabCharacter* BuildTabCharacter(engine::Object* area);

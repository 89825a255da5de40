#pragma once
// The shop tab's template: the page tabs over the single and package views, filling the town's tab area.

namespace engine {
class Object;
}
class TabShop;

/// Builds the tab under the town's tab area, switched off.
TabShop* BuildTabShop(engine::Object* area);

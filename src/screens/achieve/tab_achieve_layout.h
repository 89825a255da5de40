#pragma once
// The look of the achievement tab: its backdrop, the scrolling list with its section headers and the row template.

namespace engine {
class Object;
}

/// Builds the tab under the town's tab area, switched off.
engine::Object* BuildTabAchieve(engine::Object* area);
/// One achievement row (the list's line widget holds one; the tutorial's first row is another).
engine::Object* BuildAchieveRow(engine::Object* parent);

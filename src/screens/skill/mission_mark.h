#pragma once
// The mark a tab puts on the row of the current mission's target. Only the rows in view have widgets, so the mark
// follows its row as rows are bound and waits hidden under the tab while that row is out of view.

namespace engine {
class Object;
}

namespace mission_mark {

/// Puts the mark back under the tab, hidden.
void Park(engine::Object* mark, engine::Object& tab);
/// A row was just bound: the mark goes onto it when it shows the target, and leaves it when it showed it before.
void Follow(engine::Object* mark, engine::Object& tab, engine::Object& row, bool isTarget);

}  // namespace mission_mark

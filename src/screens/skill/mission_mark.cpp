/*
 * Moves a mark between a tab and its rows by changing its parent; a null mark is ignored.
 */
#include "screens/skill/mission_mark.h"

#include "platform/core/object.h"

namespace mission_mark {

void Park(engine::Object* mark, engine::Object& tab) {
    if (!mark) return;
    mark->SetParent(&tab);
    mark->SetActive(false);
}

void Follow(engine::Object* mark, engine::Object& tab, engine::Object& row, bool isTarget) {
    if (!mark) return;
    if (isTarget) {
        mark->SetParent(&row);
        mark->localPosition = {0, 0, 0};
        mark->localScale = {1, 1, 1};
        mark->SetActive(true);
    } else if (mark->Parent() == &row) {
        // Only the row that holds the mark gives it up; binding another row leaves it where it is.
        Park(mark, tab);
    }
}

}  // namespace mission_mark

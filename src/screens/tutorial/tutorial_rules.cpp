/*
 * Picks which tutorial group may start from the table and its completion state, and works out the
 * highlight window's size and the progress line. Nothing here keeps state between calls.
 */
#include "screens/tutorial/tutorial_rules.h"

#include "foundation/data/global.h"
#include "platform/core/composite_format.h"
#include "screens/tutorial/tutorial_data.h"

namespace tutorial_rules {

int32_t PlayableGroup(const Tutorial& tutorial, const std::function<bool(int32_t)>& achieveDone) {
    for (const TutorialData& row : tutorial.datas) {
        if (tutorial.IsCompleted(row.groupid)) continue;
        if (row.before_tutorial_id != 0) {
            // The prerequisite names a step, but its whole group must be finished; an id missing
            // from the table keeps this row blocked.
            const TutorialData* before = tutorial.GetData(row.before_tutorial_id);
            if (!before || !tutorial.IsCompleted(before->groupid)) continue;
        }
        if (row.before_achieve_id != 0 && !achieveDone(row.before_achieve_id)) continue;
        return row.groupid;
    }
    return 0;
}

glm::vec2 BlindSize(glm::vec2 size) {
    auto even = [](float side) {
        // Truncation comes first: 101.7 becomes 101 and then 102, while 100.9 stays at 100.
        const int whole = int(side);
        return float(whole + whole % 2);
    };
    return {even(size.x), even(size.y)};
}

std::string ProgressText(std::string_view description, const engine::BigInt& target, const engine::BigInt& current) {
    std::string goal =
        Global::CountArguments(description) > 0 ? engine::FormatText(description, target) : std::string(description);
    return goal + engine::FormatText(" {0}/{1}", current, target);
}

}  // namespace tutorial_rules

/*
 * Measures the trailing label first, because its printed width and the gap decide what is left:
 * with width 200, gap 10 and a trailing text of 50, the leading label gets 140.
 */
#include "platform/ui/shared_line.h"

#include <algorithm>

#include "platform/ui/label.h"

namespace engine {

void SharedLine::Arrange() {
    Label* lead = leading.TryGet();
    Label* trail = trailing.TryGet();
    if (!lead || !trail) return;
    float trailWidth = trail->GetText().empty() ? 0 : std::min(width, trail->PrintedSize().x);
    float leadWidth = std::max(0.0f, width - trailWidth - (trailWidth > 0 ? gap : 0));
    trail->GetObject().localPosition.x = left + width - trailWidth * (1 - trail->pivot.x);
    lead->SetWidth(leadWidth);
    lead->GetObject().localPosition.x = left + leadWidth * lead->pivot.x;
}

}  // namespace engine

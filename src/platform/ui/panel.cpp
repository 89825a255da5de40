/*
 * Multiplies a fade along x by one along y, so a point near a corner dims from both edges.
 */
#include "platform/ui/panel.h"

#include <algorithm>

namespace engine {

float Panel::Visibility(glm::vec2 p) const {
    if (!clipping) return 1;
    Rect r = ClipRegion();
    auto along = [](float v, float lo, float hi, float soft) {
        if (v < lo || v > hi) return 0.0f;
        if (soft <= 0) return 1.0f;
        // 20 units inside an edge with softness 80 gives 0.25.
        return std::clamp(std::min(v - lo, hi - v) / soft, 0.0f, 1.0f);
    };
    return along(p.x, r.Left(), r.Right(), clipSoftness.x) * along(p.y, r.Bottom(), r.Top(), clipSoftness.y);
}

}  // namespace engine

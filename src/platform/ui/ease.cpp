/*
 * Evaluates each curve directly from the time, clamped first so that early or late times hold at
 * the ends.
 */
#include "platform/ui/ease.h"

#include <algorithm>

namespace engine {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseIn:
            return t * t;
        case Ease::EaseOut:
            return 1 - (1 - t) * (1 - t);
        case Ease::EaseInOut:
            // Two parabolas meet at the half: 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::EaseInCubic:
            return t * t * t;
        case Ease::EaseOutCubic: {
            float u = t - 1;
            return 1 + u * u * u;
        }
        case Ease::EaseInOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 2 * t - 2;
            return 1 + u * u * u / 2;
        }
        case Ease::EaseOutBack: {
            constexpr float kOvershoot = 1.70158f;
            // u runs from -1 to 0; at t = 0.5 the result is already about 1.088, past the target.
            float u = t - 1;
            return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
        }
    }
    return t;
}

}  // namespace engine

#include "platform/animation/curve.h"

#include <cmath>

namespace engine {
namespace {

// One coordinate of a cubic Bezier from 0 to 1 with control values p1 and p2, at parameter s.
float Cubic(float p1, float p2, float s) {
    const float r = 1 - s;
    return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
}

constexpr int kBisectionSteps = 20;  // 2^-20 of the key span: far below a frame

}  // namespace

float CurveShape::Progress(float u) const {
    switch (kind) {
        case Kind::Linear:
            return u;
        case Kind::Stepped:
            return u >= 1 ? 1.0f : 0.0f;
        case Kind::Bezier:
            break;
    }
    // Time must run forwards along the curve, so the x controls are held within the key span; x(s) is then
    // monotonic and bisection finds the parameter for u.
    const float x1 = std::clamp(cx1, 0.0f, 1.0f), x2 = std::clamp(cx2, 0.0f, 1.0f);
    float lo = 0, hi = 1;
    for (int i = 0; i < kBisectionSteps; ++i) {
        const float mid = 0.5f * (lo + hi);
        (Cubic(x1, x2, mid) < u ? lo : hi) = mid;
    }
    return Cubic(cy1, cy2, 0.5f * (lo + hi));
}

}  // namespace engine

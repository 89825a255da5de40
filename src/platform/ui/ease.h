#pragma once
// Ease curves for tweens: each maps 0..1 to 0..1 (back and elastic curves overshoot on the way).

namespace engine {

enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseOutBack };

float Evaluate(Ease ease, float t);

}  // namespace engine

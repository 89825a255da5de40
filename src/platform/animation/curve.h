#pragma once
// Keyed values over time, shared by animator clips and skeleton clips. Each key says how the value travels to the
// next key: in a straight line, not at all until the next key (stepped), or along a cubic Bezier easing.

#include <glm/vec2.hpp>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/graphics/color.h"

namespace engine {

struct CurveShape {
    enum class Kind : uint8_t { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    /// Control points of the easing from (0, 0) to (1, 1); x is time, y is progress.
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    static CurveShape Linear() { return {}; }
    static CurveShape Stepped() { return {Kind::Stepped}; }
    static CurveShape Bezier(float cx1, float cy1, float cx2, float cy2) { return {Kind::Bezier, cx1, cy1, cx2, cy2}; }
    /// Progress (0 at this key, 1 at the next) at time fraction u in 0..1.
    float Progress(float u) const;
};

template <class T>
struct Key {
    Key() = default;
    Key(float t, T v, CurveShape c = {}) : time(t), value(std::move(v)), curve(c) {}
    float time = 0;
    T value{};
    CurveShape curve;
};

inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline glm::vec2 Mix(glm::vec2 a, glm::vec2 b, float t) {
    return a + (b - a) * t;
}
inline Color Mix(const Color& a, const Color& b, float t) {
    return Color::Lerp(a, b, t);
}

/// Index of the last key at or before t (0 when t is before the first key). Keys are sorted by time.
template <class T>
size_t KeyAt(const std::vector<Key<T>>& keys, float t) {
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key<T>& k) { return x < k.time; });
    return it == keys.begin() ? 0 : size_t(it - keys.begin()) - 1;
}

/// The keyed value at time t; held at the first and last keys outside their span. Needs at least one key.
template <class T>
T Sample(const std::vector<Key<T>>& keys, float t) {
    if (keys.size() == 1 || t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    const size_t i = KeyAt(keys, t);
    const Key<T>& a = keys[i];
    const Key<T>& b = keys[i + 1];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    return Mix(a.value, b.value, a.curve.Progress((t - a.time) / span));
}

}  // namespace engine

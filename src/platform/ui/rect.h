#pragma once
// An axis-aligned rectangle in some object's local units: x, y of the lower-left corner.

#include <glm/vec2.hpp>

#include <algorithm>

namespace engine {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    float Left() const { return x; }
    float Right() const { return x + w; }
    float Bottom() const { return y; }
    float Top() const { return y + h; }
    glm::vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    glm::vec2 Size() const { return {w, h}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    /// The smallest rectangle holding both (an empty one, w or h below 0, holds nothing).
    Rect Union(const Rect& o) const {
        if (w < 0 || h < 0) return o;
        if (o.w < 0 || o.h < 0) return *this;
        float l = std::min(x, o.x), b = std::min(y, o.y);
        return {l, b, std::max(Right(), o.Right()) - l, std::max(Top(), o.Top()) - b};
    }
    static Rect Empty() { return {0, 0, -1, -1}; }
    bool IsEmpty() const { return w < 0 || h < 0; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine

/*
 * Measures overlap and travel between oriented boxes and circles. Penetration picks a routine by
 * the two kinds and returns a signed depth, on which Overlaps rests. SweepDistance answers 0 for
 * shapes that already touch, then treats two boxes as intervals on their axes and shrinks the
 * other pairings to a ray against a grown target. The box routines rely on the unit, perpendicular
 * axes that WorldShape::Box sets up.
 */
#include "platform/physics/shape.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The dot products with the unit axes are the point's coordinates in the box's own frame, where
// the box is axis-aligned around the origin.
glm::vec2 ToLocal(const WorldShape& box, glm::vec2 p) {
    const glm::vec2 d = p - box.center;
    return {glm::dot(d, box.axisX), glm::dot(d, box.axisY)};
}
glm::vec2 ToLocalDirection(const WorldShape& box, glm::vec2 v) {
    return {glm::dot(v, box.axisX), glm::dot(v, box.axisY)};
}

// Half the length of the box's shadow on the unit axis n.
float ProjectedRadius(const WorldShape& box, glm::vec2 n) {
    return box.half.x * std::fabs(glm::dot(box.axisX, n)) + box.half.y * std::fabs(glm::dot(box.axisY, n));
}

// Separating-axis test: the depth is the smallest overlap of the two shadows over both boxes'
// axes, and one negative axis is enough to prove them apart. Unrotated boxes of half extent 1 with
// centers 1.5 apart in x overlap by 0.5 on x and 2 on y, so the depth is 0.5. For boxes apart
// diagonally the result can be smaller in size than the true distance.
float BoxBox(const WorldShape& a, const WorldShape& b) {
    float depth = kInfinity;
    for (glm::vec2 n : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        const float d = std::fabs(glm::dot(b.center - a.center, n));
        depth = std::min(depth, ProjectedRadius(a, n) + ProjectedRadius(b, n) - d);
    }
    return depth;
}

float BoxCircle(const WorldShape& box, const WorldShape& circle) {
    const glm::vec2 local = ToLocal(box, circle.center);
    const bool inside = std::fabs(local.x) <= box.half.x && std::fabs(local.y) <= box.half.y;
    // With the center inside, the closest point is the center itself, so depth is counted from the
    // nearest edge: half extents (2, 1), radius 0.5 and local center (1.5, 0) give 0.5 + min(0.5,
    // 1) = 1.
    if (inside) return circle.radius + std::min(box.half.x - std::fabs(local.x), box.half.y - std::fabs(local.y));
    return circle.radius - glm::length(circle.center - box.ClosestPoint(circle.center));
}

// The first t in [0, maxT] at which origin + dir t lies within the axis-aligned box of half extents h at the origin.
std::optional<float> RaySlab(glm::vec2 origin, glm::vec2 dir, glm::vec2 h, float maxT) {
    // Starting at 0 ignores crossings behind the origin and makes a ray that begins inside return
    // 0.
    float enter = 0, exit = maxT;
    for (int axis = 0; axis < 2; ++axis) {
        const float o = origin[axis], d = dir[axis], e = h[axis];
        // A ray parallel to this pair of edges never crosses them; it is either between them all
        // along or misses. This also avoids dividing by zero.
        if (d == 0) {
            if (std::fabs(o) > e) return std::nullopt;
            continue;
        }
        float t1 = (-e - o) / d, t2 = (e - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

// Solves the quadratic for a unit dir, so its leading factor is 1. From (-5, 0) along (1, 0) to a
// circle of radius 1 at the origin: c = 24, b = -5, disc = 1, t = 4.
std::optional<float> RayCircle(glm::vec2 origin, glm::vec2 dir, glm::vec2 center, float r, float maxT) {
    const glm::vec2 m = origin - center;
    const float c = glm::dot(m, m) - r * r;
    if (c <= 0) return 0.0f;
    const float b = glm::dot(m, dir);
    // The origin is outside here, so a ray heading away from the center cannot hit.
    if (b > 0) return std::nullopt;
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t > maxT) return std::nullopt;
    return std::max(t, 0.0f);
}

// A ray against a box grown by r on every side with rounded corners (a circle of radius r swept against the box).
std::optional<float> RayRoundedBox(glm::vec2 origin, glm::vec2 dir, const WorldShape& box, float r, float maxT) {
    // Changing to the box's frame keeps lengths, so t is still a world distance.
    const glm::vec2 o = ToLocal(box, origin), d = ToLocalDirection(box, dir);
    std::optional<float> best;
    auto keep = [&](std::optional<float> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    // The two boxes, each grown along one axis, and the four corner circles together cover the
    // rounded box, so the earliest hit among them is the first touch.
    keep(RaySlab(o, d, {box.half.x + r, box.half.y}, maxT));
    keep(RaySlab(o, d, {box.half.x, box.half.y + r}, maxT));
    if (r > 0)
        for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
            keep(RayCircle(o, d, corner * box.half, r, maxT));
    return best;
}

// Each axis gives the span of travel during which the shadows overlap, and the boxes touch while
// all spans do. For half extents 1 and a gap of 5 along dir, reach is 2, the span is 3 to 7, and
// the answer is 3.
std::optional<float> BoxBoxSweep(const WorldShape& a, glm::vec2 dir, float maxT, const WorldShape& b) {
    float enter = -kInfinity, exit = kInfinity;
    for (glm::vec2 n : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        const float reach = ProjectedRadius(a, n) + ProjectedRadius(b, n);
        const float gap = glm::dot(b.center - a.center, n);
        const float v = glm::dot(dir, n);
        if (v == 0) {
            if (std::fabs(gap) > reach) return std::nullopt;
            continue;
        }
        float t1 = (gap - reach) / v, t2 = (gap + reach) / v;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    // A negative exit means the boxes would have met only behind the start.
    if (exit < 0 || enter > maxT) return std::nullopt;
    return std::max(enter, 0.0f);
}

}  // namespace

WorldShape WorldShape::Box(glm::vec2 center, glm::vec2 half, float angleDegrees) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    // ClosestPoint clamps between -half and half, which needs half to be non-negative.
    s.half = glm::abs(half);
    const float a = angleDegrees * kDegreesToRadians;
    s.axisX = {std::cos(a), std::sin(a)};
    s.axisY = {-s.axisX.y, s.axisX.x};
    return s;
}

WorldShape WorldShape::Circle(glm::vec2 center, float radius) {
    WorldShape s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::fabs(radius);
    return s;
}

glm::vec2 WorldShape::ClosestPoint(glm::vec2 p) const {
    if (kind == Kind::Circle) {
        const glm::vec2 d = p - center;
        const float len = glm::length(d);
        // A point at the center returns here even for radius 0, so the division never sees a zero
        // length.
        return len <= radius ? p : center + d * (radius / len);
    }
    const glm::vec2 local = ToLocal(*this, p);
    const glm::vec2 clamped = glm::clamp(local, -half, half);
    return center + axisX * clamped.x + axisY * clamped.y;
}

WorldShape WorldShape::Moved(glm::vec2 by) const {
    WorldShape s = *this;
    s.center += by;
    return s;
}

float Penetration(const WorldShape& a, const WorldShape& b) {
    using K = WorldShape::Kind;
    if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b);
    if (a.kind == K::Box) return BoxCircle(a, b);
    if (b.kind == K::Box) return BoxCircle(b, a);
    return a.radius + b.radius - glm::length(a.center - b.center);
}

std::optional<float> SweepDistance(const WorldShape& moving, glm::vec2 dir, float maxDistance,
                                   const WorldShape& target) {
    using K = WorldShape::Kind;
    if (Overlaps(moving, target)) return 0.0f;
    // BoxCast passes a zero direction when it was given none; such a cast finds only what it
    // overlaps at the start.
    if (maxDistance <= 0 || dir == glm::vec2(0)) return std::nullopt;
    if (moving.kind == K::Box && target.kind == K::Box) return BoxBoxSweep(moving, dir, maxDistance, target);
    if (moving.kind == K::Circle && target.kind == K::Circle)
        return RayCircle(moving.center, dir, target.center, moving.radius + target.radius, maxDistance);
    if (moving.kind == K::Circle) return RayRoundedBox(moving.center, dir, target, moving.radius, maxDistance);
    // A box moving onto a circle is the circle moving back onto the box.
    return RayRoundedBox(target.center, -dir, moving, target.radius, maxDistance);
}

}  // namespace engine

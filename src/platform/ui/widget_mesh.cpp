/*
 * Builds the vertices and indices for each way a sprite can fill its rectangle. BuildWidgetMesh
 * picks a builder by type; each works out positions together with matching fractions of the frame,
 * and Mapper turns those fractions into texture coordinates. Everything is appended to the mesh
 * passed in, so clearing it is up to the caller.
 */
#include "platform/ui/widget_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kMaxTiles = 4096;  // a guard against a tiny frame tiled over a huge rectangle

struct Mapper {
    const SpriteShape& s;
    /// uv at a fraction of the frame (0..1 from its lower-left), after flipping.
    glm::vec2 Uv(glm::vec2 f) const {
        // Flipping mirrors only the texture lookup, so 0.25 reads from 0.75 while the vertex stays
        // in place.
        if (s.flip == Flip::Horizontal || s.flip == Flip::Both) f.x = 1 - f.x;
        if (s.flip == Flip::Vertical || s.flip == Flip::Both) f.y = 1 - f.y;
        return s.uvMin + (s.uvMax - s.uvMin) * f;
    }
};

void Quad(WidgetMesh& m, glm::vec2 p0, glm::vec2 p1, glm::vec2 f0, glm::vec2 f1, const Mapper& map, Color c) {
    // Empty or inverted rectangles add nothing, which lets callers pass cells of zero width or
    // height unchecked.
    if (p1.x <= p0.x || p1.y <= p0.y) return;
    // Indices count from the vertices already in the mesh, so several quads can share it.
    auto base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({{p0.x, p0.y}, map.Uv({f0.x, f0.y}), c});
    m.vertices.push_back({{p1.x, p0.y}, map.Uv({f1.x, f0.y}), c});
    m.vertices.push_back({{p1.x, p1.y}, map.Uv({f1.x, f1.y}), c});
    m.vertices.push_back({{p0.x, p1.y}, map.Uv({f0.x, f1.y}), c});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        m.indices.push_back(base + i);
}

void Sliced(const SpriteShape& s, const Mapper& map, WidgetMesh& m) {
    const Rect& r = s.rect;
    float l = s.border.x, b = s.border.y, rt = s.border.z, t = s.border.w;
    // Borders wider than the rectangle shrink in proportion, so corners never overlap.
    if (l + rt > r.w && l + rt > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5 and become 15 and 5; the middle
        // column is then empty and Quad drops it.
        float k = r.w / (l + rt);
        l *= k, rt *= k;
    }
    if (b + t > r.h && b + t > 0) {
        float k = r.h / (b + t);
        b *= k, t *= k;
    }
    float xs[4] = {r.Left(), r.Left() + l, r.Right() - rt, r.Right()};
    float ys[4] = {r.Bottom(), r.Bottom() + b, r.Top() - t, r.Top()};
    float fs = s.frameSize.x > 0 ? s.frameSize.x : 1, ft = s.frameSize.y > 0 ? s.frameSize.y : 1;
    // The texture cuts use the unshrunk borders, so a shrunken corner still shows its whole part
    // of the frame, only smaller. The fallback size of 1 above avoids dividing by zero.
    float us[4] = {0, s.border.x / fs, 1 - s.border.z / fs, 1};
    float vs[4] = {0, s.border.y / ft, 1 - s.border.w / ft, 1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !s.fillCenter) continue;
            Quad(m, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, map, s.color);
        }
}

void Tiled(const SpriteShape& s, const Mapper& map, WidgetMesh& m) {
    const Rect& r = s.rect;
    glm::vec2 tile = s.frameSize;
    if (tile.x <= 0 || tile.y <= 0) return;
    int tiles = 0;
    // Tiles run from the lower-left corner, and both loops test the cap, so the area past it stays
    // undrawn.
    for (float y = r.Bottom(); y < r.Top() && tiles < kMaxTiles; y += tile.y)
        for (float x = r.Left(); x < r.Right() && tiles < kMaxTiles; x += tile.x, ++tiles) {
            // The last tile in a row or column is cropped, not squeezed: width 250 with tiles of
            // 100 gives 100, 100 and 50, the last using half the frame.
            glm::vec2 p1(std::min(x + tile.x, r.Right()), std::min(y + tile.y, r.Top()));
            Quad(m, {x, y}, p1, {0, 0}, {(p1.x - x) / tile.x, (p1.y - y) / tile.y}, map, s.color);
        }
}

// Cuts position and texture by the same share, so the picture is uncovered rather than squashed.
// At 0.25 of a width of 200, the left 50 units show fractions 0 to 0.25; inverted, the right 50
// show 0.75 to 1.
void Linear(const SpriteShape& s, const Mapper& map, WidgetMesh& m) {
    const Rect& r = s.rect;
    float a = std::clamp(s.fillAmount, 0.0f, 1.0f);
    glm::vec2 p0(r.Left(), r.Bottom()), p1(r.Right(), r.Top()), f0(0), f1(1);
    int axis = s.fillDirection == FillDirection::Horizontal ? 0 : 1;
    float span = axis == 0 ? r.w : r.h;
    if (s.invertFill) {
        p0[axis] = p1[axis] - span * a;
        f0[axis] = 1 - a;
    } else {
        p1[axis] = p0[axis] + span * a;
        f1[axis] = a;
    }
    Quad(m, p0, p1, f0, f1, map, s.color);
}

/// Where a ray from the centre at `angle` (clockwise from straight up) leaves the rectangle, as a 0..1 fraction.
glm::vec2 EdgePoint(float angle) {
    glm::vec2 d(std::sin(angle), std::cos(angle));
    // Scaling the larger component to 0.5 puts the point on the unit square's border; an eighth of
    // a turn, for example, lands on the corner (1, 1).
    float k = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * k;
}

// Builds a fan of triangles around the centre, starting straight up and running clockwise, or
// counter-clockwise when inverted.
void Radial(const SpriteShape& s, const Mapper& map, WidgetMesh& m) {
    float a = std::clamp(s.fillAmount, 0.0f, 1.0f);
    if (a <= 0) return;
    const Rect& r = s.rect;
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    float sweep = a * kTurn;
    float dir = s.invertFill ? -1.0f : 1.0f;
    // Points along the edge: the start, every corner passed, and the end.
    std::vector<glm::vec2> rim{EdgePoint(0)};
    for (int k = 0; k < 4; ++k) {
        // Corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. A fill of 0.5 passes the first two, so
        // the rim has four points and the fan three triangles. Without the corner points, the fan
        // would cut straight across them.
        float corner = (k * 0.25f + 0.125f) * kTurn;
        if (corner < sweep) rim.push_back(EdgePoint(dir * corner));
    }
    rim.push_back(EdgePoint(dir * sweep));
    auto at = [&](glm::vec2 f) { return Vertex{{r.x + f.x * r.w, r.y + f.y * r.h}, map.Uv(f), s.color}; };
    auto centre = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back(at({0.5f, 0.5f}));
    for (glm::vec2 f : rim)
        m.vertices.push_back(at(f));
    // Rim points sit right after the centre, at offsets 1 to rim.size(), so the last triangle
    // starts at rim.size() - 1.
    for (uint32_t i = 1; i + 1 < rim.size() + 1; ++i) {
        m.indices.push_back(centre);
        m.indices.push_back(centre + i);
        m.indices.push_back(centre + i + 1);
    }
}

}  // namespace

void BuildWidgetMesh(const SpriteShape& s, WidgetMesh& out) {
    Mapper map{s};
    switch (s.type) {
        case SpriteType::Simple:
            Quad(out, {s.rect.Left(), s.rect.Bottom()}, {s.rect.Right(), s.rect.Top()}, {0, 0}, {1, 1}, map, s.color);
            break;
        case SpriteType::Sliced:
            Sliced(s, map, out);
            break;
        case SpriteType::Tiled:
            Tiled(s, map, out);
            break;
        case SpriteType::Filled:
            if (s.fillDirection == FillDirection::Radial360)
                Radial(s, map, out);
            else
                Linear(s, map, out);
            break;
    }
}

}  // namespace engine

/*
 * Turns a placed frame into textured quads in a DrawList. Simple, Sliced and Tiled cut the
 * placement's local rectangle into pieces with matching texture coordinates, and each piece goes
 * through Quad, which maps its corners to world space and adds the placement's colour, order and
 * clip. The cutting works on unmirrored local coordinates; flips enter only through the matrix
 * from Mirrored, so borders and tile phase need no flip cases. Nothing is kept between calls.
 */
#include "platform/graphics/sprite_mesh.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Bounds the quads one tiled sprite may make, so a tiny tile over a large area cannot stall the frame.
constexpr int kMaxTiles = 4096;

/// The placement's matrix with its mirroring folded in.
glm::mat3 Mirrored(const SpritePlacement& p) {
    if (!p.flipX && !p.flipY) return p.toWorld;
    glm::vec2 c = 0.5f * (p.min + p.max);
    glm::mat3 m(1.0f);
    // A reflection about the centre is x' = 2c - x: with min 10 and max 30, 10 maps to 30, so the
    // sprite mirrors in place even when its pivot is off centre. glm stores columns, so m[2] is
    // the translation.
    m[0][0] = p.flipX ? -1.0f : 1.0f;
    m[1][1] = p.flipY ? -1.0f : 1.0f;
    m[2][0] = p.flipX ? 2.0f * c.x : 0.0f;
    m[2][1] = p.flipY ? 2.0f * c.y : 0.0f;
    return p.toWorld * m;
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 v) {
    glm::vec3 w = m * glm::vec3(v, 1.0f);
    return {w.x, w.y};
}

void Quad(DrawList& list, const Material& m, const SpritePlacement& p, const glm::mat3& toWorld, glm::vec2 a,
          glm::vec2 b, glm::vec2 uvA, glm::vec2 uvB) {
    const Vertex v[4] = {{Apply(toWorld, {a.x, a.y}), {uvA.x, uvA.y}, p.color},
                         {Apply(toWorld, {b.x, a.y}), {uvB.x, uvA.y}, p.color},
                         {Apply(toWorld, {b.x, b.y}), {uvB.x, uvB.y}, p.color},
                         {Apply(toWorld, {a.x, b.y}), {uvA.x, uvB.y}, p.color}};
    list.AddQuad(m, p.order, v, p.clip);
}

Material WithTexture(Material m, const SpriteFrame& f) {
    m.texture = f.texture;
    return m;
}

}  // namespace

void SpriteMesh::PivotRect(const SpriteFrame& f, glm::vec2 size, glm::vec2& min, glm::vec2& max) {
    // Only zero on both axes selects the frame's own size; {50, 0} is taken literally and gives a
    // flat rectangle.
    glm::vec2 s = (size.x == 0 && size.y == 0) ? f.size : size;
    min = -f.pivot * s;
    max = min + s;
}

void SpriteMesh::Simple(DrawList& list, const Material& m, const SpriteFrame& f, const SpritePlacement& p) {
    Quad(list, WithTexture(m, f), p, Mirrored(p), p.min, p.max, f.uvMin, f.uvMax);
}

void SpriteMesh::Sliced(DrawList& list, const Material& m, const SpriteFrame& f, const SpritePlacement& p) {
    const glm::vec4 b = f.border;
    if (b == glm::vec4(0) || f.size.x <= 0 || f.size.y <= 0) return Simple(list, m, f, p);
    const glm::vec2 size = p.max - p.min;
    // Borders shrink together when the rectangle is smaller than they are.
    const float sx = std::min(1.0f, std::abs(size.x) / std::max(b.x + b.z, 1e-6f));
    // Borders of 30 and 30 on a height of 40 get the factor 40 / 60, so each becomes 20 and the
    // middle closes up. The 1e-6 floor avoids dividing by zero without borders.
    const float sy = std::min(1.0f, std::abs(size.y) / std::max(b.y + b.w, 1e-6f));
    const float xs[4] = {p.min.x, p.min.x + b.x * sx, p.max.x - b.z * sx, p.max.x};
    const float ys[4] = {p.min.y, p.min.y + b.y * sy, p.max.y - b.w * sy, p.max.y};
    const glm::vec2 uvPerUnit = (f.uvMax - f.uvMin) / f.size;
    // Texture cuts use the unshrunk borders, so a shrunk corner still shows its whole picture.
    const float us[4] = {f.uvMin.x, f.uvMin.x + b.x * uvPerUnit.x, f.uvMax.x - b.z * uvPerUnit.x, f.uvMax.x};
    const float vs[4] = {f.uvMin.y, f.uvMin.y + b.y * uvPerUnit.y, f.uvMax.y - b.w * uvPerUnit.y, f.uvMax.y};
    const Material tm = WithTexture(m, f);
    const glm::mat3 toWorld = Mirrored(p);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            Quad(list, tm, p, toWorld, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                 {us[col + 1], vs[row + 1]});
        }
}

void SpriteMesh::Tiled(DrawList& list, const Material& m, const SpriteFrame& f, const SpritePlacement& p,
                       glm::vec2 tile, glm::vec2 offset) {
    if (tile.x <= 0 || tile.y <= 0) return;
    const glm::vec2 lo = glm::min(p.min, p.max), hi = glm::max(p.min, p.max);
    // An offset of 0.25 with 100-unit tiles starts 25 units before the corner, so a growing offset
    // moves the picture left and down; floor makes -0.25 count as 0.75.
    const glm::vec2 start = lo - (offset - glm::floor(offset)) * tile;
    const int cols = int(std::ceil((hi.x - start.x) / tile.x)), rows = int(std::ceil((hi.y - start.y) / tile.y));
    if (cols <= 0 || rows <= 0 || cols * rows > kMaxTiles) return;
    const glm::vec2 du = f.uvMax - f.uvMin;
    const Material tm = WithTexture(m, f);
    const glm::mat3 toWorld = Mirrored(p);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const glm::vec2 t0 = start + glm::vec2(col, row) * tile;
            const glm::vec2 a = glm::max(t0, lo), b = glm::min(t0 + tile, hi);
            if (b.x <= a.x || b.y <= a.y) continue;
            // A tile cut by the rectangle loses the same share of its texture, so it is cropped,
            // not squeezed.
            const glm::vec2 uvA = f.uvMin + (a - t0) / tile * du, uvB = f.uvMin + (b - t0) / tile * du;
            Quad(list, tm, p, toWorld, a, b, uvA, uvB);
        }
}

void SpriteMesh::Solid(DrawList& list, const SpritePlacement& p, BlendMode blend) {
    Material m;
    m.blend = blend;
    Quad(list, m, p, p.toWorld, p.min, p.max, {0, 0}, {1, 1});
}

}  // namespace engine

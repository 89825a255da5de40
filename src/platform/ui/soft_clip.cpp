/*
 * Multiplies each vertex's alpha by how visible its position is within the clip. Quad lists are
 * first rebuilt as grids of smaller quads, since the fade is only evaluated at vertices; other
 * meshes keep their geometry.
 */
#include "platform/ui/soft_clip.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

float Along(float v, float lo, float hi, float band) {
    if (v < lo || v > hi) return 0;
    if (band <= 0) return 1;
    // With lo 0, hi 100 and a band of 20, v = 10 gives 0.5 and v = 50 clamps to 1.
    return std::clamp(std::min(v - lo, hi - v) / band, 0.0f, 1.0f);
}

/// The cut positions within [lo, hi]: the ends and any band line strictly between them.
std::vector<float> Cuts(float lo, float hi, float clipLo, float clipHi, float band) {
    // For lo 0, hi 50, a clip from 0 to 100 and a band of 20, the lines are 20 and 80, so the cuts
    // are 0, 20, 50.
    std::vector<float> c{lo};
    if (band > 0)
        for (float line : {clipLo + band, clipHi - band})
            if (line > lo && line < hi && line != c.back()) c.push_back(line);
    // Bands wider than half the clip put the second line before the first.
    std::sort(c.begin() + 1, c.end());
    c.push_back(hi);
    return c;
}

}  // namespace

float SoftClip::Visibility(glm::vec2 p) const {
    return Along(p.x, rect.x, rect.x + rect.w, band.x) * Along(p.y, rect.y, rect.y + rect.h, band.y);
}

void ApplySoftClip(const SoftClip& clip, bool quads, WidgetMesh& mesh) {
    // Four vertices and six indices per quad give this ratio; a mesh that lacks it is faded
    // without cutting.
    if (quads && mesh.indices.size() * 2 == mesh.vertices.size() * 3) {
        WidgetMesh out;
        for (size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
            const Vertex& ll = mesh.vertices[q];
            const Vertex& ur = mesh.vertices[q + 2];
            glm::vec2 p0 = ll.position, p1 = ur.position;
            glm::vec2 span = p1 - p0;
            // Empty quads are dropped, which also keeps the division by span below from meeting
            // zero.
            if (span.x <= 0 || span.y <= 0) continue;
            auto xs = Cuts(p0.x, p1.x, clip.rect.x, clip.rect.x + clip.rect.w, clip.band.x);
            auto ys = Cuts(p0.y, p1.y, clip.rect.y, clip.rect.y + clip.rect.h, clip.band.y);
            auto at = [&](float x, float y) {
                glm::vec2 f((x - p0.x) / span.x, (y - p0.y) / span.y);
                Vertex v{{x, y}, ll.uv + (ur.uv - ll.uv) * f, ll.color};
                v.color.a *= clip.Visibility(v.position);
                return v;
            };
            for (size_t j = 0; j + 1 < ys.size(); ++j)
                for (size_t i = 0; i + 1 < xs.size(); ++i) {
                    auto base = static_cast<uint32_t>(out.vertices.size());
                    out.vertices.push_back(at(xs[i], ys[j]));
                    out.vertices.push_back(at(xs[i + 1], ys[j]));
                    out.vertices.push_back(at(xs[i + 1], ys[j + 1]));
                    out.vertices.push_back(at(xs[i], ys[j + 1]));
                    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
                        out.indices.push_back(base + k);
                }
        }
        mesh = std::move(out);
        return;
    }
    for (Vertex& v : mesh.vertices)
        v.color.a *= clip.Visibility(v.position);
}

}  // namespace engine

/*
 * Collects geometry in shared vertex and index arrays, with one item per mesh pointing at its
 * range. Sort therefore moves only the items, and the ranges stay valid until Clear.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>

namespace engine {

std::optional<ClipRect> ClipRect::Intersect(const ClipRect& o) const {
    float left = std::max(x, o.x), bottom = std::max(y, o.y);
    float right = std::min(x + w, o.x + o.w), top = std::min(y + h, o.y + o.h);
    // Rectangles that merely touch count as disjoint: x ranges 0..4 and 4..6 give left = right = 4
    // and no result.
    if (right <= left || top <= bottom) return std::nullopt;
    return ClipRect{left, bottom, right - left, top - bottom};
}

void DrawList::AddQuad(const Material& m, DrawOrder order, const Vertex (&corners)[4],
                       const std::optional<ClipRect>& clip) {
    static constexpr uint32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    AddMesh(m, order, corners, kQuadIndices, clip);
}

void DrawList::AddMesh(const Material& m, DrawOrder order, std::span<const Vertex> vertices,
                       std::span<const uint32_t> indices, const std::optional<ClipRect>& clip) {
    // Indices are stored as given, counted from the mesh's own first vertex; whoever draws the
    // item adds the offset.
    if (discarding_ || vertices.empty() || indices.empty()) return;
    Item item{m,
              order,
              clip,
              static_cast<uint32_t>(vertices_.size()),
              static_cast<uint32_t>(vertices.size()),
              static_cast<uint32_t>(indices_.size()),
              static_cast<uint32_t>(indices.size()),
              sequence_++};
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    items_.push_back(item);
}

void DrawList::Sort() {
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order.renderQueue != b.order.renderQueue) return a.order.renderQueue < b.order.renderQueue;
        if (a.order.order != b.order.order) return a.order.order < b.order.order;
        return a.sequence < b.sequence;
    });
}

// The discarding flag survives, and the vectors keep their capacity for the next camera.
void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
    sequence_ = 0;
}

}  // namespace engine

#pragma once
// What drawables hand to the renderer: textured triangles in world space with a material and an order.
// A camera collects every drawable it sees into one DrawList, sorts it by (render queue, order, submission) and
// batches consecutive items that share texture, blend, effects and clip into one draw call.

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/color.h"

namespace engine {

class Texture;

enum class BlendMode : uint8_t { Normal, Additive };

/// Per-item shading. Grey and flash are applied by the renderer (grey: desaturated copy of the texture;
/// flash: the item's silhouette drawn over it in the flash colour, `flash.a` its strength, 1 painting it solid).
struct Material {
    const Texture* texture = nullptr;  ///< null draws plain colour
    BlendMode blend = BlendMode::Normal;
    bool grey = false;
    Color flash = Color::Clear();
    bool operator==(const Material&) const = default;
};

/// An axis-aligned clip rectangle in world units of the drawing camera (x, y of the lower-left corner).
struct ClipRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ClipRect&) const = default;
    std::optional<ClipRect> Intersect(const ClipRect& o) const;
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
};

struct Vertex {
    glm::vec2 position;  ///< world units
    glm::vec2 uv;        ///< 0..1 across the whole texture
    Color color;
};

/// The order key of one item. Render queue first (3000 is the default for everything); then `order`
/// (a sprite's sorting order, or a widget's depth); then submission order.
struct DrawOrder {
    int renderQueue = 3000;
    int order = 0;
};

class DrawList {
public:
    /// Adds a quad: corners in order lower-left, lower-right, upper-right, upper-left.
    void AddQuad(const Material& m, DrawOrder order, const Vertex (&corners)[4],
                 const std::optional<ClipRect>& clip = std::nullopt);
    /// Adds an indexed triangle list.
    void AddMesh(const Material& m, DrawOrder order, std::span<const Vertex> vertices,
                 std::span<const uint32_t> indices, const std::optional<ClipRect>& clip = std::nullopt);

    struct Item {
        Material material;
        DrawOrder order;
        std::optional<ClipRect> clip;
        uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        uint64_t sequence;
    };
    const std::vector<Item>& Items() const { return items_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    /// Sorts items into drawing order (stable on submission).
    void Sort();
    void Clear();
    /// A discarding list keeps nothing: when no frame is sent to the renderer, drawables still pose and lay
    /// themselves out, but no vertex is copied and no glyph is rendered.
    void SetDiscarding(bool on) { discarding_ = on; }
    bool Discarding() const { return discarding_; }

private:
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    uint64_t sequence_ = 0;
    bool discarding_ = false;
};

}  // namespace engine

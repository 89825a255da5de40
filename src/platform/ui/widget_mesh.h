#pragma once
// The triangles of an interface sprite in the widget's own units: simple, nine-slice, tiled or filled (horizontal,
// vertical or radial, for bars and cool-downs).

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "platform/graphics/draw_list.h"
#include "platform/ui/rect.h"

namespace engine {

enum class SpriteType { Simple, Sliced, Tiled, Filled };
enum class FillDirection { Horizontal, Vertical, Radial360 };
enum class Flip { None, Horizontal, Vertical, Both };

struct SpriteShape {
    Rect rect;                     ///< where to draw, local units
    glm::vec2 uvMin{0}, uvMax{1};  ///< the frame in its texture
    glm::vec2 frameSize{1};        ///< the frame's own size (tile size, border scale)
    glm::vec4 border{0};           ///< nine-slice insets: left, bottom, right, top
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;
    bool invertFill = false;  ///< fill from the right/top (radial: anticlockwise)
    bool fillCenter = true;   ///< a sliced sprite's middle
    Flip flip = Flip::None;
    Color color = Color::White();
};

struct WidgetMesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

/// Appends the shape's triangles (positions in local units).
void BuildWidgetMesh(const SpriteShape& shape, WidgetMesh& out);

}  // namespace engine

#pragma once
// Turns a sprite frame into quads: stretched, nine-slice or tiled (tiling also draws scrolling textures, since an
// atlas sprite cannot wrap by itself). Shared by the sprite renderer and the interface kit's images.

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <optional>

#include "platform/graphics/draw_list.h"
#include "platform/graphics/sprite_library.h"

namespace engine {

/// One placed sprite: the local rectangle it fills and how local units map to the world.
struct SpritePlacement {
    glm::mat3 toWorld{1.0f};
    glm::vec2 min{0}, max{0};  ///< local lower-left and upper-right corners
    Color color = Color::White();
    bool flipX = false, flipY = false;
    DrawOrder order;
    std::optional<ClipRect> clip;
};

class SpriteMesh {
public:
    /// The whole frame stretched over the rectangle.
    static void Simple(DrawList& list, const Material& m, const SpriteFrame& f, const SpritePlacement& p);
    /// Corners keep their size (shrunk together when the rectangle is smaller), edges and middle stretch.
    static void Sliced(DrawList& list, const Material& m, const SpriteFrame& f, const SpritePlacement& p);
    /// Repeats the frame at `tile` size from the lower-left corner, shifted by `offset` tiles (scrolling).
    static void Tiled(DrawList& list, const Material& m, const SpriteFrame& f, const SpritePlacement& p, glm::vec2 tile,
                      glm::vec2 offset = {0, 0});
    /// A plain coloured rectangle.
    static void Solid(DrawList& list, const SpritePlacement& p, BlendMode blend = BlendMode::Normal);
    /// The local rectangle a frame covers at `size` (its own size when zero) around its pivot.
    static void PivotRect(const SpriteFrame& f, glm::vec2 size, glm::vec2& min, glm::vec2& max);
};

}  // namespace engine

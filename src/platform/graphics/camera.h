#pragma once
// An orthographic camera. `orthographicSize` is half the visible height in world units; the width follows the
// screen's aspect. Cameras draw in order of `depth`, each over what the earlier ones drew.

#include <glm/vec2.hpp>

#include <cstdint>

#include "platform/core/component.h"
#include "platform/graphics/color.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 1.0f;
    int depth = 0;
    uint32_t cullingMask = 0xffffffffu;  ///< bit n draws objects of layer n
    bool clear = false;                  ///< clears to `background` before drawing
    Color background = Color::Black();

    /// World units per screen pixel, for the current screen.
    float UnitsPerPixel() const;
    /// Screen pixels (origin top-left, y down, as the pointer reports them) to world x, y.
    glm::vec2 ScreenToWorld(glm::vec2 pixel) const;
    glm::vec2 WorldToScreen(glm::vec2 world) const;
    /// Viewport coordinates run from (0, 0) at the screen's lower-left corner to (1, 1) at its upper-right: the same
    /// point on every camera that covers the screen, whatever its world.
    glm::vec2 WorldToViewport(glm::vec2 world) const;
    glm::vec2 ViewportToWorld(glm::vec2 viewport) const;
    /// Half the visible width and height in world units.
    glm::vec2 HalfExtent() const;
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

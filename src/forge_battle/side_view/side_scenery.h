#pragma once
// The side view's scenery: landscape layers whose pictures slide at speeds set by their depth, ground tiles that
// move left and wrap around, and the clear colour of the side camera. They read the manager's scroll and nothing
// else, and never touch the battle.

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/graphics/color.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

class SideBackground : public engine::Component {
public:
    /// The layer's picture; the one on the same object when not set.
    engine::Ref<engine::SpriteRenderer> renderer;
    float scrollDepth = 0;
    float offsetDepth = 0;
    /// Slides even while the world stands (clouds).
    bool isAlwaysMove = false;
    float depthSpeed = 1;
    glm::vec2 offset{0};

    /// Deeper layers slide slower; a depth of 20 stands still.
    static float DepthSpeed(float scrollDepth);
    /// The texture offset after one step, wrapped into [0, 1).
    static float Advance(float offsetX, float step, float scrollSpeed, float depthSpeed);

protected:
    void Awake() override;
    void FixedUpdate() override;
};

class SideTile : public engine::Component {
public:
    /// A tile left of this point is put back at `MovePointX`.
    float ScrollPointX = -5;
    float MovePointX = 6.4f;
    glm::vec3 pos{0};
    /// Where the last step found it (drawn between there and `pos`; a wrap is not blended).
    float shownFromX = 0;

    /// The x after one step, wrapped exactly to `movePoint` once at or past `scrollPoint`.
    static float Advance(float x, float step, float scrollSpeed, float scrollPoint, float movePoint);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
};

/// The high sky band of a tall screen: pinned a little past the view's top edge, it fills the room a tall phone
/// leaves above the low clouds, and stays hidden (drawing nothing) where that room is smaller than the band.
class SideSkyBand : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> renderer;
    /// The band's own height, and the top of the layer under it (the low clouds), in picture pixels.
    float height = 0;
    float floor = 0;

    /// The band's foot for a view whose top edge is at `viewTop`; none when the band would reach down to `floor`.
    static std::optional<float> FootFor(float viewTop, float floor, float height);
    void Check();

protected:
    void Awake() override;
};

class SideCameraColor : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Color solidColor = engine::Color::Black();

protected:
    void Awake() override;
};

/*
 * Converts points between world, screen pixels and viewport, and registers the camera with
 * GraphicsSystem while it is enabled. The conversions start from the object's world position and
 * leave rotation and scale out. UnitsPerPixel gives one factor for both axes, so the others keep
 * the screen's aspect.
 */
#include "platform/graphics/camera.h"

#include "platform/graphics/graphics_system.h"
#include "platform/host/input.h"

namespace engine {
namespace {

glm::vec2 Center(const Camera& c) {
    glm::vec3 p = c.GetObject().WorldPosition();
    return {p.x, p.y};
}

}  // namespace

float Camera::UnitsPerPixel() const {
    // A size of 5 on a screen 1000 pixels high gives 0.01; a height of zero counts as 1 to keep
    // the division defined.
    return 2.0f * orthographicSize / float(Screen::Height() > 0 ? Screen::Height() : 1);
}

glm::vec2 Camera::HalfExtent() const {
    float upp = UnitsPerPixel();
    return {0.5f * float(Screen::Width()) * upp, 0.5f * float(Screen::Height()) * upp};
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 pixel) const {
    float upp = UnitsPerPixel();
    glm::vec2 c = Center(*this);
    // On 1600 x 1000 at 0.01 units per pixel, pixel (0, 0) lies at (-8, +5) from the centre.
    return {c.x + (pixel.x - 0.5f * float(Screen::Width())) * upp,
            c.y + (0.5f * float(Screen::Height()) - pixel.y) * upp};
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world) const {
    float ppu = 1.0f / UnitsPerPixel();
    glm::vec2 c = Center(*this);
    return {0.5f * float(Screen::Width()) + (world.x - c.x) * ppu,
            0.5f * float(Screen::Height()) - (world.y - c.y) * ppu};
}

glm::vec2 Camera::WorldToViewport(glm::vec2 world) const {
    const glm::vec2 c = Center(*this), half = HalfExtent();
    return {0.5f + 0.5f * (world.x - c.x) / half.x, 0.5f + 0.5f * (world.y - c.y) / half.y};
}

glm::vec2 Camera::ViewportToWorld(glm::vec2 viewport) const {
    const glm::vec2 c = Center(*this), half = HalfExtent();
    return {c.x + (2.0f * viewport.x - 1.0f) * half.x, c.y + (2.0f * viewport.y - 1.0f) * half.y};
}

void Camera::OnEnable() {
    GraphicsSystem::AddCamera(this);
}
void Camera::OnDisable() {
    GraphicsSystem::RemoveCamera(this);
}

}  // namespace engine

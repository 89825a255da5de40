/*
 * Turns a light into a triangle fan with a second ring, rebuilt in world space on every draw.
 * Update keeps a flicker factor that changes in steps, and Draw multiplies it into the intensity
 * to get the alpha at the centre. Vertex alpha alone makes the fade, down to zero at the rim.
 */
#include "platform/graphics/light_2d.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"

namespace engine {
namespace {

constexpr int kSegments = 40;  // for the full circle; a spot uses its share
constexpr float kDegrees = 3.14159265358979f / 180.0f;
// The glow falls off through a middle ring, which looks softer than a straight fade.
constexpr float kMiddleRadius = 0.45f, kMiddleStrength = 0.35f;

}  // namespace

void Light2D::Update() {
    if (flicker <= 0) {
        flickerFactor_ = 1;
        return;
    }
    // The factor holds still between changes. With flicker 0.2, u in [0, 1) gives a factor from
    // 0.8 up to just under 1.2. The xorshift state must not be zero, or it would stay zero.
    flickerTimer_ += Time::deltaTime;
    if (flickerTimer_ < flickerInterval) return;
    flickerTimer_ = 0;
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    const float u = float(random_ >> 8) / float(1u << 24);
    flickerFactor_ = 1.0f + flicker * (2.0f * u - 1.0f);
}

void Light2D::Draw(DrawList& list, const Camera&) {
    // The clamp cuts flicker above full strength: at intensity 1, a factor of 1.2 still draws as
    // 1.
    const float strength = std::clamp(intensity * flickerFactor_, 0.0f, 1.0f);
    if (strength <= 0 || range <= 0) return;
    const float angle = std::clamp(spotAngle, 1.0f, 360.0f);
    // A 90 degree spot gets 10 segments; very narrow ones still get 3.
    const int segments = std::max(3, int(std::ceil(kSegments * angle / 360.0f)));
    const glm::mat3 m = GetObject().WorldMatrix();
    auto at = [&](float radius, float degrees) {
        const float a = (90.0f + degrees) * kDegrees;
        glm::vec3 w = m * glm::vec3(std::cos(a) * radius, std::sin(a) * radius, 1.0f);
        return glm::vec2(w.x, w.y);
    };
    const Color centre = color.WithAlpha(color.a * strength);
    const Color middle = color.WithAlpha(color.a * strength * kMiddleStrength);
    const Color rim = color.WithAlpha(0);

    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    v.reserve(size_t(segments + 1) * 2 + 1);
    v.push_back({at(0, 0), {0.5f, 0.5f}, centre});
    // One more spoke than segments: on a full circle the last lies on the first, so the indices
    // need no wrap-around.
    for (int i = 0; i <= segments; ++i) {
        const float d = -0.5f * angle + angle * float(i) / float(segments);
        v.push_back({at(range * kMiddleRadius, d), {0.5f, 0.5f}, middle});
        v.push_back({at(range, d), {0.5f, 0.5f}, rim});
    }
    for (uint32_t i = 0; i < uint32_t(segments); ++i) {
        // Segment 0 uses vertices 1 to 4: one triangle from the centre to the middle ring, then
        // two for the outer band.
        const uint32_t mid = 1 + 2 * i, out = mid + 1, nextMid = mid + 2, nextOut = mid + 3;
        idx.insert(idx.end(), {0, mid, nextMid, mid, out, nextOut, mid, nextOut, nextMid});
    }
    Material mat;
    mat.blend = BlendMode::Additive;
    list.AddMesh(mat, {renderQueue, sortingOrder}, v, idx);
}

}  // namespace engine

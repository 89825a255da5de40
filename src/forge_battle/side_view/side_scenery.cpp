/*
 * Moves the side view's landscape and fits it to the screen. Layers and tiles advance in
 * FixedUpdate by the scroll speed read from SideViewManager, layers by shifting their texture and
 * tiles by shifting a stored position that LateUpdate then draws blended between steps. The sky
 * band is placed only when it wakes or the screen is resized, and the camera colour only once.
 */
#include "forge_battle/side_view/side_scenery.h"

#include <cmath>

#include "forge_battle/effects/game_camera.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/data/global.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/ui_root.h"

namespace {
// The sign of the depth does not matter: 10 and -10 both give a speed of 0.5.
constexpr float kDepthSlowdown = 0.05f;
// Negative, so a positive scroll speed moves tiles left: speed 3 gives 2 units a second.
constexpr float kTileShare = -2.0f / 3.0f;
/// The band reaches this far past the top edge, so that a camera shake never shows its upper rim.
constexpr float kBandOverhang = 24;
}  // namespace

float SideBackground::DepthSpeed(float scrollDepth) {
    return 1 - kDepthSlowdown * std::fabs(scrollDepth);
}

float SideBackground::Advance(float offsetX, float step, float scrollSpeed, float depthSpeed) {
    float x = offsetX + step * (scrollSpeed * Global::BACK_SCROLL_SPEED * depthSpeed);
    // Taking off the floor wraps both ways: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    x -= std::floor(x);
    // A tiny negative x can round up to exactly 1 in the line above, which would fall outside the
    // range.
    return x >= 1 ? 0 : x;
}

void SideBackground::Awake() {
    if (!renderer)
        if (auto* own = GetComponent<engine::SpriteRenderer>()) renderer = own->GetRef<engine::SpriteRenderer>();
    if (auto* r = renderer.TryGet()) offset = r->uvOffset;
    GetObject().localPosition.z = scrollDepth + offsetDepth;
    depthSpeed = DepthSpeed(scrollDepth);
}

void SideBackground::FixedUpdate() {
    auto* manager = SideViewManager::I();
    // An always-moving layer ignores isScroll but still takes its speed from the manager, so it
    // needs one too.
    if (!manager || !(isAlwaysMove || manager->isScroll)) return;
    offset.x = Advance(offset.x, engine::Time::fixedDeltaTime, manager->scrollSpeed, depthSpeed);
    if (auto* r = renderer.TryGet()) r->uvOffset = offset;
}

// The overshoot is dropped at the wrap: from -4.99, a step of 0.02 at speed 3 gives -5.03, which
// becomes 6.4 with the default points.
float SideTile::Advance(float x, float step, float scrollSpeed, float scrollPoint, float movePoint) {
    x += step * scrollSpeed * kTileShare;
    return x <= scrollPoint ? movePoint : x;
}

void SideTile::Awake() {
    pos = GetObject().localPosition;
    shownFromX = pos.x;
}

void SideTile::FixedUpdate() {
    // Set before the early return, so a tile that stands still has equal ends and LateUpdate draws
    // it without a tremor.
    shownFromX = pos.x;
    auto* manager = SideViewManager::I();
    if (!manager || !manager->isScroll) return;
    pos.x = Advance(pos.x, engine::Time::fixedDeltaTime, manager->scrollSpeed, ScrollPointX, MovePointX);
    // Scrolling only lowers x, so a rise means a wrap; starting the blend at the new place keeps
    // the tile from being drawn sweeping across the view.
    if (pos.x > shownFromX) shownFromX = pos.x;  // wrapped round
}

void SideTile::LateUpdate() {
    auto* manager = SideViewManager::I();
    const float blend = manager ? manager->StepBlend() : 1;
    GetObject().localPosition = {shownFromX + (pos.x - shownFromX) * blend, pos.y, pos.z};
}

// With the top at 700 and a height of 200 the foot is 700 + 24 - 200 = 524: shown over a floor of
// 500, hidden over one of 600.
std::optional<float> SideSkyBand::FootFor(float viewTop, float floor, float height) {
    const float foot = viewTop + kBandOverhang - height;
    if (height <= 0 || foot < floor) return std::nullopt;
    return foot;
}

void SideSkyBand::Awake() {
    if (!renderer)
        if (auto* own = GetComponent<engine::SpriteRenderer>()) renderer = own->GetRef<engine::SpriteRenderer>();
    Check();
    if (auto* root = engine::UIRoot::Current()) root->onScreenResized.Add(*this, [this] { Check(); });
}

void SideSkyBand::Check() {
    auto* r = renderer.TryGet();
    engine::Object* parent = GetObject().Parent();
    auto* manager = SideViewManager::I();
    const engine::Camera* camera = manager ? manager->sideCamera.TryGet() : nullptr;
    if (!r || !parent || !camera) return;
    // Where the camera rests, not where a shake has it this frame.
    const GameCamera* rig = manager->camera.TryGet();
    const float restY = rig ? rig->originPos.y : camera->GetObject().localPosition.y;
    const float unit = GetObject().localScale.y;
    if (unit == 0) return;
    // Divided by the band's own scale to get picture pixels, the measure of floor and height; the
    // foot is multiplied back below.
    const float viewTop = parent->WorldToLocal({0, restY + camera->orthographicSize}).y / unit;
    const std::optional<float> foot = FootFor(viewTop, floor, height);
    r->SetEnabled(foot.has_value());
    if (foot) GetObject().localPosition.y = *foot * unit;
}

void SideCameraColor::Awake() {
    if (auto* c = camera.TryGet()) {
        c->clear = true;
        c->background = solidColor;
    }
}

#include "foundation/ui/scaler.h"

#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/host/input.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace {
constexpr float kGroundOffset = 0.097200036f;  // places the ground line 431 units from the top on 9:16
constexpr float kGroundUnits = 166;
constexpr float kLayoutHalfHeight = engine::UIRoot::kActiveHeight * 0.5f;

/// Runs `check` again whenever the interface's screen changes size (a window dragged, a phone rotated).
template <class C>
void FollowScreen(C& owner) {
    if (auto* root = engine::UIRoot::Current()) root->onScreenResized.Add(owner, [&owner] { owner.Check(); });
}
}  // namespace

float Scaler::FactorFor(int width, int height) {
    if (height <= 0) return 1;
    float r = float(width) / float(height);
    return r < baseRatio ? r / baseRatio : 1.0f;
}

float Scaler::OffsetFor(float factor, Pin pin) {
    return pin == Pin::Bottom ? -(1 - factor) * kLayoutHalfHeight : 0.0f;
}

float Scaler::Current() {
    return FactorFor(engine::Screen::Width(), engine::Screen::Height());
}

Scaler* Scaler::Attach(engine::Object* group, Pin pin) {
    auto* scaler = group->AddComponent<Scaler>();
    scaler->pin = pin;
    scaler->Check();
    return scaler;
}

void Scaler::Awake() {
    Check();
    FollowScreen(*this);
}

void Scaler::Check() {
    scale = Current();
    GetObject().localScale = {scale, scale, scale};
    GetObject().localPosition.y = OffsetFor(scale, pin);
}

float TopEdge::LiftFor(float factor) {
    // The group dropped by (1 - factor) of the half height; the child climbs that and as much again, the gap the
    // shrink opened under the top edge, in units the group's scale divides.
    if (factor <= 0) return 0;
    return 2 * (1 - factor) * kLayoutHalfHeight / factor;
}

TopEdge* TopEdge::Attach(engine::Object* child) {
    auto* edge = child->AddComponent<TopEdge>();
    edge->baseY = child->localPosition.y;
    edge->Check();
    return edge;
}

void TopEdge::Awake() {
    FollowScreen(*this);
}

void TopEdge::Check() {
    GetObject().localPosition.y = baseY + LiftFor(Scaler::Current());
}

bool WideOnly::Wide(int width, int height) {
    // The interface keeps its height; a screen wider than the layout's shape shows more than its width. A pixel's
    // rounding is not a band.
    constexpr float kSlack = 1;
    return height > 0 &&
           float(width) * engine::UIRoot::kActiveHeight > float(height) * (engine::UIRoot::kBaseWidth + kSlack);
}

WideOnly* WideOnly::Attach(engine::Object* o) {
    auto* wide = o->AddComponent<WideOnly>();
    wide->Check();
    return wide;
}

void WideOnly::Awake() {
    FollowScreen(*this);
}

void WideOnly::Check() {
    if (auto* w = GetObject().GetComponent<engine::Widget>())
        w->SetEnabled(Wide(engine::Screen::Width(), engine::Screen::Height()));
}

float GameViewScaler::ScaleFor(float orthographicSize, float aspect, float maxScale) {
    return std::min(orthographicSize * aspect / baseWidth, maxScale);
}

void GameViewScaler::Awake() {
    Check();
    FollowScreen(*this);
}

void GameViewScaler::Check() {
    float aspect = engine::Screen::Height() > 0 ? float(engine::Screen::Width()) / float(engine::Screen::Height()) : 1;
    float size = gameCamera ? gameCamera->orthographicSize : 1.0f;
    // The side view shrinks and drops with the town's interface, so that its ground stays on the mission strip.
    float fit = Scaler::Current();
    scale = std::min(ScaleFor(size, aspect, maxScale), maxScale * fit);
    float unitsToWorld = size / (uiActiveHeight * 0.5f);
    float ground = (kGroundUnits / uiActiveHeight + kGroundOffset) * fit;
    GetObject().localScale = {scale, scale, scale};
    GetObject().localPosition = {0, ground + Scaler::OffsetFor(fit, Scaler::Pin::Bottom) * unitsToWorld, 0};
}

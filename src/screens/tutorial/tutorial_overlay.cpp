/*
 * Places the parts of the overlay around a lit window. The runner opens or closes the window, has
 * it follow the target and sets the box's anchor; these calls store the new state and end in
 * Relayout, which derives the shade, hand and box positions from it. Positions are in the
 * overlay's own units, so Screen converts the screen's edges and FollowTarget converts the
 * target's corners.
 */
#include "screens/tutorial/tutorial_overlay.h"

#include <algorithm>

#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"
#include "screens/tutorial/tutorial_layout.h"

namespace {

/// A target without a size of its own gets a window this much larger than its widget on each side.
constexpr float kWindowMargin = 12;
/// Room kept between the speech box and the screen's edge.
constexpr float kScreenMargin = 12;

/// Keeps a centre between two bounds; a box larger than the room between them is centred.
float Fit(float value, float low, float high) {
    // std::clamp requires low not to exceed high. A box 580 wide with margins of 12 on a screen
    // 600 wide gives low 2 and high -2, so it is centred at 0.
    return low <= high ? std::clamp(value, low, high) : (low + high) * 0.5f;
}

// Rectangles that merely share an edge do not overlap.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.Left() < b.Right() && b.Left() < a.Right() && a.Bottom() < b.Top() && b.Bottom() < a.Top();
}

}  // namespace

engine::Rect TutorialOverlay::Screen() const {
    auto* root = engine::UIRoot::Current();
    if (!root)
        return {-engine::UIRoot::kBaseWidth * 0.5f, -engine::UIRoot::kActiveHeight * 0.5f, engine::UIRoot::kBaseWidth,
                engine::UIRoot::kActiveHeight};
    // The overlay shrinks with the interface on narrow screens: the screen's edges in its own units.
    const engine::Rect screen = root->ScreenRect();
    const engine::Object& self = GetObject();
    const glm::vec2 scale{self.localScale.x, self.localScale.y};
    // Guards the divisions below. With a scale of 0.75 and the overlay at 0, a screen from -240
    // with width 480 becomes one from -320 with width 640.
    if (scale.x <= 0 || scale.y <= 0) return screen;
    const glm::vec2 at{self.localPosition};
    return {(screen.x - at.x) / scale.x, (screen.y - at.y) / scale.y, screen.w / scale.x, screen.h / scale.y};
}

void TutorialOverlay::ShowWindow(glm::vec2 size) {
    requested_ = size;
    windowShown_ = true;
    if (auto* w = window.TryGet()) {
        w->GetObject().SetActive(true);
        // A size of zero asks for a fit to the target. The window then keeps its old size until
        // FollowTarget measures the widget.
        if (size.x > 0 && size.y > 0) w->SetSize(size);
    }
    if (auto* h = hand.TryGet()) h->SetActive(true);
    Relayout();
}

void TutorialOverlay::HideWindow() {
    windowShown_ = false;
    if (auto* w = window.TryGet()) w->GetObject().SetActive(false);
    if (auto* h = hand.TryGet()) h->SetActive(false);
    Relayout();
}

void TutorialOverlay::FollowTarget(const engine::Object& target, glm::vec2 offset) {
    auto* w = window.TryGet();
    if (!w || !windowShown_) return;
    engine::Object& self = GetObject();
    glm::vec2 middle{target.WorldPosition()};
    glm::vec2 size = requested_;
    if (auto* widget = target.GetComponent<engine::Widget>()) {
        auto corners = widget->WorldCorners();
        // The middle of two opposite corners is the widget's visual centre, wherever its own
        // position lies within it.
        middle = (corners[0] + corners[2]) * 0.5f;
        if (size.x <= 0 || size.y <= 0) {
            glm::vec2 low = self.WorldToLocal(corners[0]), high = self.WorldToLocal(corners[2]);
            // A widget measuring 100 by 60 in overlay units gets a window of 124 by 84.
            size = glm::abs(high - low) + glm::vec2(2 * kWindowMargin);
        }
    }
    glm::vec2 local = self.WorldToLocal(middle) + offset;
    // Cuts to whole units towards zero: 12.7 becomes 12 and -12.7 becomes -12.
    glm::vec3 at{float(int(local.x)), float(int(local.y)), 0};
    // The runner calls this on every update, so an unmoved target of unchanged size skips the
    // layout work.
    if (at == w->GetObject().localPosition && size == w->size) return;
    w->GetObject().localPosition = at;
    w->SetSize(size);
    Relayout();
}

void TutorialOverlay::PlaceMessageBox(glm::vec2 anchor) {
    // The anchor is a fraction of the screen: (0, 0) is the lower left corner and (0.5, 0.5) the
    // centre.
    anchor_ = anchor;
    Relayout();
}

void TutorialOverlay::ShowWaitForTouch(bool show) {
    if (auto* c = catcher.TryGet()) c->SetActive(show);
    if (auto* l = waitForTouch.TryGet()) l->SetActive(show);
}

void TutorialOverlay::Relayout() {
    PlaceShade();
    PlaceHand();
    KeepBoxClear();
}

void TutorialOverlay::PlaceShade() {
    const engine::Rect screen = Screen();
    auto place = [](engine::UISprite* s, float left, float bottom, float right, float top) {
        if (!s) return;
        // A window that reaches past a screen edge leaves no room for the strip on that side,
        // which is switched off rather than given a negative size.
        const bool some = right > left && top > bottom;
        s->GetObject().SetActive(some);
        if (!some) return;
        s->GetObject().localPosition = {(left + right) * 0.5f, (bottom + top) * 0.5f, 0};
        s->SetSize({right - left, top - bottom});
    };
    auto* w = window.TryGet();
    if (!w || !windowShown_) {
        // With no window, the first strip covers the whole screen and the other three are off.
        place(shade[0].TryGet(), screen.Left(), screen.Bottom(), screen.Right(), screen.Top());
        for (size_t i = 1; i < shade.size(); ++i)
            if (auto* s = shade[i].TryGet()) s->GetObject().SetActive(false);
        return;
    }
    glm::vec2 c{w->GetObject().localPosition};
    const float l = c.x - w->size.x * 0.5f, r = c.x + w->size.x * 0.5f;
    const float b = c.y - w->size.y * 0.5f, t = c.y + w->size.y * 0.5f;
    // The strips below and above span the full width, while the side strips fill only the window's
    // height, so the translucent pieces never overlap and darken. On a screen from -320 to 320, a
    // window 100 wide at 0 gets side strips from -320 to -50 and from 50 to 320.
    place(shade[0].TryGet(), screen.Left(), screen.Bottom(), screen.Right(), b);
    place(shade[1].TryGet(), screen.Left(), t, screen.Right(), screen.Top());
    place(shade[2].TryGet(), screen.Left(), b, l, t);
    place(shade[3].TryGet(), r, b, screen.Right(), t);
}

void TutorialOverlay::PlaceHand() {
    auto* h = hand.TryGet();
    auto* w = window.TryGet();
    if (!h || !w || !windowShown_) return;
    const engine::Rect screen = Screen();
    glm::vec2 c{w->GetObject().localPosition};
    // The hand points down at the window from above, or up from below when there is no room above.
    const bool fromAbove = c.y + w->size.y * 0.5f + tutorial_layout::kHandReach < screen.Top();
    // The hand's origin goes on the window's edge. For a centre at 0 and a height of 100 that is
    // 50 when there is room above, otherwise -50 with the hand turned over.
    const float edge = fromAbove ? c.y + w->size.y * 0.5f : c.y - w->size.y * 0.5f;
    h->localPosition = {c.x, edge, 0};
    h->localRotation = fromAbove ? 0.0f : 180.0f;
}

void TutorialOverlay::KeepBoxClear() {
    auto* box = messageBox.TryGet();
    auto* back = boxBack.TryGet();
    if (!box || !back) return;
    const engine::Rect screen = Screen();
    const glm::vec2 half = back->size * 0.5f;
    auto placeAt = [&](float relativeY) {
        glm::vec2 at{screen.Left() + anchor_.x * screen.w, screen.Bottom() + relativeY * screen.h};
        at.x = Fit(at.x, screen.Left() + half.x + kScreenMargin, screen.Right() - half.x - kScreenMargin);
        at.y = Fit(at.y, screen.Bottom() + half.y + kScreenMargin, screen.Top() - half.y - kScreenMargin);
        box->localPosition = {float(int(at.x)), float(int(at.y)), 0};
    };
    // The wanted place comes first, since the test below reads the box's position.
    placeAt(anchor_.y);
    auto* w = window.TryGet();
    if (!w || !windowShown_) return;
    glm::vec2 c{w->GetObject().localPosition};
    // The window, with the hand's reach above and below it, stays in sight.
    engine::Rect lit{c.x - w->size.x * 0.5f, c.y - w->size.y * 0.5f - tutorial_layout::kHandReach, w->size.x,
                     w->size.y + 2 * tutorial_layout::kHandReach};
    auto boxRect = [&] {
        return engine::Rect{box->localPosition.x - half.x, box->localPosition.y - half.y, back->size.x, back->size.y};
    };
    // Mirrors the box to the other half of the screen: an anchor height of 0.2 becomes 0.8. The
    // sideways anchor stays, and Fit keeps the new place within the screen's margins.
    if (Overlaps(boxRect(), lit)) placeAt(1 - anchor_.y);
}

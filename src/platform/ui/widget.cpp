/*
 * Works out a widget's place, size and opacity from its own rectangle and the objects above it.
 * ApplyAnchors turns anchors into a size and a local position, while the world queries go through
 * the object's matrix and so follow whatever position was set last.
 */
#include "platform/ui/widget.h"

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "platform/ui/panel.h"

namespace engine {

void Widget::SetSize(glm::vec2 s) {
    if (s == size) return;
    size = s;
    OnResize();
}

// Only sets the anchors; size and position change when ApplyAnchors next runs. With an inset of
// 10, a parent 640 wide then gives a width of 620.
void Widget::StretchToParent(float inset) {
    left = {true, 0, inset};
    bottom = {true, 0, inset};
    right = {true, 1, -inset};
    top = {true, 1, -inset};
}

std::array<glm::vec2, 4> Widget::WorldCorners() const {
    Rect r = LocalRect();
    glm::mat3 m = GetObject().WorldMatrix();
    auto at = [&](float x, float y) {
        glm::vec3 p = m * glm::vec3(x, y, 1);
        return glm::vec2(p.x, p.y);
    };
    return {at(r.Left(), r.Bottom()), at(r.Right(), r.Bottom()), at(r.Right(), r.Top()), at(r.Left(), r.Top())};
}

bool Widget::ContainsWorld(glm::vec2 world) const {
    glm::vec2 local = GetObject().WorldToLocal(world);
    return LocalRect().Contains(local);
}

float Widget::FinalAlpha() const {
    float a = alpha;
    // The walk starts at the parent because the widget's own alpha is already in the product; a
    // panel on the same object is therefore multiplied in after the loop.
    for (const Object* o = GetObject().Parent(); o; o = o->Parent()) {
        if (auto* w = o->GetComponent<Widget>()) a *= w->alpha;
        if (auto* p = o->GetComponent<Panel>()) a *= p->alpha;
    }
    if (auto* p = GetObject().GetComponent<Panel>()) a *= p->alpha;
    return a;
}

Panel* Widget::OwnerPanel() const {
    return GetObject().GetComponentInParent<Panel>();
}

// Edges are taken in the parent's units from the current position and size, then anchored ones are
// replaced. For a parent from -320 to 320, a left anchor of 0 plus 10, width 100 and pivot 0.5,
// the edges become -310 and -210, and x becomes -260.
void Widget::ApplyAnchors(const Rect& parent) {
    if (!HasAnchors()) return;
    Object& o = GetObject();
    Rect r = LocalRect();
    float l = o.localPosition.x + r.Left(), rr = o.localPosition.x + r.Right();
    float b = o.localPosition.y + r.Bottom(), t = o.localPosition.y + r.Top();
    auto edge = [](const Anchor& a, float from, float span) { return from + a.relative * span + a.absolute; };
    if (left.enabled) l = edge(left, parent.x, parent.w);
    if (right.enabled) rr = edge(right, parent.x, parent.w);
    if (bottom.enabled) b = edge(bottom, parent.y, parent.h);
    if (top.enabled) t = edge(top, parent.y, parent.h);
    // An edge without an anchor keeps the width or height, moving with the anchored one.
    if (left.enabled && !right.enabled) rr = l + size.x;
    if (right.enabled && !left.enabled) l = rr - size.x;
    if (bottom.enabled && !top.enabled) t = b + size.y;
    if (top.enabled && !bottom.enabled) b = t - size.y;
    // Opposite anchors can cross in a small parent, so each side stops at zero. The size must be
    // set before the position, which is computed from it.
    SetSize({std::max(0.0f, rr - l), std::max(0.0f, t - b)});
    o.localPosition.x = l + pivot.x * size.x;
    o.localPosition.y = b + pivot.y * size.y;
}

void Widget::Fill(WidgetCanvas&) {}

}  // namespace engine

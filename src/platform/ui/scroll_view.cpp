/*
 * Scrolls by moving its own object and shifting the panel's clip offset the other way.
 * ConstrainOffset compares content with window and returns the move that brings the contents back;
 * a drag uses it for resistance, and release, wheel and fling use it to start a spring. Update
 * runs one motion at a time: a held drag, then a spring, then the velocity the drag left. Moves
 * are in the parent's units while bounds and window are in the object's, hence the factors of
 * localScale.
 */
#include "platform/ui/scroll_view.h"

#include <glm/glm.hpp>

#include <cmath>
#include <stdexcept>

#include "platform/core/time.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget.h"

namespace engine {
namespace {
constexpr float kArrival = 0.5f;        // units from a spring's target that count as there
constexpr float kRestVelocity = 1.0f;   // units per second below which momentum stops
constexpr float kDragSmoothing = 0.5f;  // weight of the newest drag step in the fling velocity
}  // namespace

Panel& ScrollView::GetPanel() const {
    auto* p = GetObject().GetComponent<Panel>();
    if (!p) throw std::logic_error("a scroll view needs a panel on its object: " + Describe());
    return *p;
}

Rect ScrollView::View() const {
    return GetPanel().ClipRegion();
}

Rect ScrollView::ContentBounds() const {
    if (boundsOverride) return boundsOverride();
    Rect r = Rect::Empty();
    const Object& self = GetObject();
    for (Widget* w : self.GetComponentsInChildren<Widget>()) {
        if (&w->GetObject() == &self) continue;
        auto corners = w->WorldCorners();
        // Start reversed so that the first corner sets both; a turned widget counts as the upright
        // box around its corners.
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (auto c : corners) {
            glm::vec2 l = self.WorldToLocal(c);
            lo = glm::min(lo, l), hi = glm::max(hi, l);
        }
        r = r.Union({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
    return r;
}

bool ScrollView::ContainsWorld(glm::vec2 world) const {
    return View().Contains(GetObject().WorldToLocal(world));
}

glm::vec2 ScrollView::Axis() const {
    switch (movement) {
        case Movement::Horizontal:
            return {1, 0};
        case Movement::Vertical:
            return {0, 1};
        default:
            return {1, 1};
    }
}

void ScrollView::MoveRelative(glm::vec2 delta) {
    Object& o = GetObject();
    o.localPosition.x += delta.x;
    o.localPosition.y += delta.y;
    // The clip offset is in the object's own units; the move is in the parent's.
    glm::vec2 s(o.localScale.x == 0 ? 1 : o.localScale.x, o.localScale.y == 0 ? 1 : o.localScale.y);
    // At scale 2 a move of 10 shifts the clip by -5, which the scale turns back into -10. A scale
    // of 0 is taken as 1 to keep the division defined.
    GetPanel().clipOffset -= delta / s;
}

glm::vec2 ScrollView::ConstrainOffset() const {
    Rect b = ContentBounds(), v = View();
    if (b.IsEmpty()) return {0, 0};
    glm::vec2 d(0);
    // Content no wider than the window lines up on the left and, further down, content no taller
    // lines up at the top. Larger content is moved only when it leaves a gap at an end.
    if (b.w <= v.w) {
        d.x = v.Left() - b.Left();
    } else if (b.Left() > v.Left()) {
        d.x = v.Left() - b.Left();
    } else if (b.Right() < v.Right()) {
        d.x = v.Right() - b.Right();
    }
    if (b.h <= v.h) {
        d.y = v.Top() - b.Top();
    } else if (b.Top() < v.Top()) {
        d.y = v.Top() - b.Top();
    } else if (b.Bottom() > v.Bottom()) {
        d.y = v.Bottom() - b.Bottom();
    }
    // Bounds are in the object's units; a move is in the parent's.
    const Object& o = GetObject();
    return d * Axis() * glm::vec2(o.localScale.x, o.localScale.y);
}

void ScrollView::ResetPosition() {
    // Dropped first, or the next Update would carry the contents away from the reset position.
    velocity_ = {0, 0};
    spring_.reset();
    Rect b = ContentBounds(), v = View();
    if (b.IsEmpty()) return;
    glm::vec2 d(movement == Movement::Vertical ? 0 : v.Left() - b.Left(),
                movement == Movement::Horizontal ? 0 : v.Top() - b.Top());
    const Object& o = GetObject();
    MoveRelative(d * glm::vec2(o.localScale.x, o.localScale.y));
    if (restrictWithinPanel) RestrictWithinBounds(true);
}

void ScrollView::RestrictWithinBounds(bool instant) {
    glm::vec2 d = ConstrainOffset();
    // Rounding leftovers must not start a spring.
    if (glm::length(d) < 0.001f) return;
    if (instant) {
        MoveRelative(d);
        velocity_ = {0, 0};
    } else {
        SpringBy(d, kSpringStrength);
    }
}

void ScrollView::SpringBy(glm::vec2 delta, float strength, std::function<void()> finished) {
    glm::vec2 here(GetObject().localPosition);
    // A spring already running is replaced without its finished being called.
    spring_ = Spring{here + delta, strength, std::move(finished)};
    velocity_ = {0, 0};
}

void ScrollView::ScrollToChild(const Object& child, bool instant) {
    auto* w = child.GetComponent<Widget>();
    const Object& self = GetObject();
    glm::vec2 lo, hi;
    if (w) {
        lo = glm::vec2(1e30f), hi = glm::vec2(-1e30f);
        for (auto c : w->WorldCorners()) {
            glm::vec2 l = self.WorldToLocal(c);
            lo = glm::min(lo, l), hi = glm::max(hi, l);
        }
    } else {
        lo = hi = self.WorldToLocal(glm::vec2(child.WorldPosition()));
    }
    Rect v = View();
    glm::vec2 d(0);
    // If the child sticks out at both ends, the later test wins: its bottom and its right edge
    // come into view.
    if (hi.y > v.Top()) d.y = v.Top() - hi.y;
    if (lo.y < v.Bottom()) d.y = v.Bottom() - lo.y;
    if (lo.x < v.Left()) d.x = v.Left() - lo.x;
    if (hi.x > v.Right()) d.x = v.Right() - hi.x;
    d *= Axis() * glm::vec2(self.localScale.x, self.localScale.y);
    if (instant) {
        spring_.reset();
        MoveRelative(d);
    } else if (glm::length(d) > 0) {
        SpringBy(d, kSpringStrength);
    }
}

bool ScrollView::ShouldMove() const {
    if (!disableDragIfFits) return true;
    Rect b = ContentBounds(), v = View();
    if (b.IsEmpty()) return false;
    switch (movement) {
        case Movement::Horizontal:
            return b.w > v.w + 0.5f;
        case Movement::Vertical:
            return b.h > v.h + 0.5f;
        default:
            return b.w > v.w + 0.5f || b.h > v.h + 0.5f;
    }
}

glm::vec2 ScrollView::WorldToMove(glm::vec2 worldDelta) const {
    const Object* parent = GetObject().Parent();
    if (!parent) return worldDelta;
    // Subtracting the converted origin removes the parent's position: with the parent at 100 and
    // scale 2, a delta of 10 gives -45 - (-50) = 5.
    return parent->WorldToLocal(worldDelta) - parent->WorldToLocal(glm::vec2(0));
}

void ScrollView::BeginDrag() {
    dragging_ = true;
    spring_.reset();
    velocity_ = {0, 0};
}

void ScrollView::Drag(glm::vec2 worldDelta) {
    if (!dragging_ || !ShouldMove()) return;
    glm::vec2 d = WorldToMove(worldDelta) * Axis();
    if (restrictWithinPanel) {
        // The offset points back into range, so a product below 0 means a drag away from it: with
        // over at -20, a d of 10 is slowed and a d of -10 is not.
        glm::vec2 over = ConstrainOffset();
        // Pulling further past an end only goes half as far.
        if (over.x * d.x < 0) d.x *= kElasticResistance;
        if (over.y * d.y < 0) d.y *= kElasticResistance;
    }
    MoveRelative(d);
    // Added after the resistance, so the fling takes the speed of the contents, not of the
    // pointer.
    pendingDrag_ += d;
}

void ScrollView::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    // Released within range, the velocity is kept and Update carries it on as a fling.
    if (restrictWithinPanel && glm::length(ConstrainOffset()) > 0.001f) {
        velocity_ = {0, 0};
        RestrictWithinBounds(false);
    }
    onDragFinished.Invoke();
}

void ScrollView::Scroll(float notches) {
    if (!ShouldMove()) return;
    spring_.reset();
    glm::vec2 step =
        movement == Movement::Horizontal ? glm::vec2(-notches * kWheelStep, 0) : glm::vec2(0, notches * kWheelStep);
    const Object& o = GetObject();
    MoveRelative(step * glm::vec2(o.localScale.x, o.localScale.y));
    velocity_ = {0, 0};
    if (restrictWithinPanel) RestrictWithinBounds(false);
    onDragFinished.Invoke();
}

void ScrollView::Update() {
    float dt = Time::unscaledDeltaTime;
    if (dt <= 0) return;
    // A steady 1000 units per second, from rest and with momentumAmount 1, reads 500, 750, 875
    // over three updates. A pointer held still halves the velocity each time, so a pause before
    // release weakens the fling.
    if (dragging_) {
        // Track the pointer's speed for the fling.
        velocity_ = glm::mix(velocity_, pendingDrag_ / dt * momentumAmount, kDragSmoothing);
        pendingDrag_ = {0, 0};
        return;
    }
    // A step made after the drag's last update is dropped, so it cannot count towards the next
    // drag.
    pendingDrag_ = {0, 0};
    if (spring_) {
        glm::vec2 here(GetObject().localPosition);
        // The exponential makes the pace independent of frame rate: two updates of dt / 2 leave
        // the same distance as one of dt.
        glm::vec2 step = (spring_->target - here) * (1 - std::exp(-spring_->strength * dt));
        // Close to the target the whole rest is taken, which lets the equality test below end the
        // spring.
        if (glm::length(spring_->target - here - step) < kArrival) step = spring_->target - here;
        MoveRelative(step);
        if (glm::vec2(GetObject().localPosition) == spring_->target) {
            // Moved out and reset before the call, so that a finished which starts a new spring
            // does not have it cleared.
            auto finished = std::move(spring_->finished);
            spring_.reset();
            if (finished) finished();
        }
        return;
    }
    if (glm::length(velocity_) > kRestVelocity) {
        MoveRelative(velocity_ * dt);
        velocity_ *= std::exp(-kDampening * dt);
        if (restrictWithinPanel) {
            glm::vec2 over = ConstrainOffset();
            if (glm::length(over) > 0.001f) {
                // Past an end the fling dies fast and the contents spring back.
                velocity_ = {0, 0};
                RestrictWithinBounds(false);
            }
        }
    } else {
        velocity_ = {0, 0};
    }
}

void ScrollView::OnDisable() {
    // A view disabled in mid-drag forgets the drag without invoking onDragFinished, and drops a
    // spring without calling its finished.
    dragging_ = false;
    velocity_ = {0, 0};
    spring_.reset();
}

}  // namespace engine

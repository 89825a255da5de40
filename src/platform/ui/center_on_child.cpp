/*
 * Picks the active cell closest to the window's middle and springs the scroll view to it. While
 * enabled it listens for the end of a drag, which leads through Recenter and Nearest to CenterOn.
 * Distances are measured in the scroll view's local space, so the cells may sit under another
 * object.
 */
#include "platform/ui/center_on_child.h"

#include <glm/glm.hpp>

#include <limits>

#include "platform/ui/scroll_view.h"

namespace engine {

ScrollView* CenterOnChild::View() const {
    return GetObject().GetComponent<ScrollView>();
}

void CenterOnChild::OnEnable() {
    if (ScrollView* s = View()) listener_ = s->onDragFinished.Add(*this, [this] { Recenter(); });
}

void CenterOnChild::OnDisable() {
    if (ScrollView* s = View()) s->onDragFinished.Remove(listener_);
}

Object* CenterOnChild::Nearest() const {
    ScrollView* s = View();
    if (!s) return nullptr;
    const Object& self = GetObject();
    const Object& parent = cells ? *cells.Get() : self;
    glm::vec2 mid = s->View().Center();
    // Where the middle will be once the fling has run a little: the contents move by velocity, the window the other
    // way in the scroll view's own units.
    glm::vec2 scale(self.localScale.x == 0 ? 1 : self.localScale.x, self.localScale.y == 0 ? 1 : self.localScale.y);
    // With a scale of 1 and a velocity of -400, the middle moves 60 units to the right, towards
    // the cells about to arrive. The scale counts as 1 where it is zero, to avoid dividing by it.
    mid -= s->Velocity() * kLookAheadSeconds / scale;
    Object* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Object* c : parent.Children()) {
        if (!c->ActiveInHierarchy()) continue;
        glm::vec2 at = self.WorldToLocal(glm::vec2(c->WorldPosition()));
        float d = glm::length((at - mid) * (s->movement == ScrollView::Movement::Horizontal ? glm::vec2(1, 0)
                                            : s->movement == ScrollView::Movement::Vertical ? glm::vec2(0, 1)
                                                                                            : glm::vec2(1, 1)));
        // On a tie the earlier child wins; with no active cell the result stays null and CenterOn
        // does nothing.
        if (d < bestDistance) bestDistance = d, best = c;
    }
    return best;
}

void CenterOnChild::Recenter() {
    CenterOn(Nearest());
}

void CenterOnChild::CenterOn(Object* cell) {
    ScrollView* s = View();
    if (!s || !cell) return;
    centered_ = cell->GetRef();
    const Object& self = GetObject();
    glm::vec2 at = self.WorldToLocal(glm::vec2(cell->WorldPosition()));
    // The gap is turned from local into scaled units: a cell at 200, a middle of 0 and a scale of
    // 0.5 give a move of -100.
    glm::vec2 d = (s->View().Center() - at) * glm::vec2(self.localScale.x, self.localScale.y);
    if (s->movement == ScrollView::Movement::Horizontal) d.y = 0;
    if (s->movement == ScrollView::Movement::Vertical) d.x = 0;
    if (onCenter) onCenter(cell);
    s->SpringBy(d, springStrength, onFinished);
}

}  // namespace engine

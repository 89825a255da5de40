/*
 * Converts between a 0 to 1 value and a position along the widget on the same object, for the
 * pointer one way and the thumb the other.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/ui/widget.h"

namespace engine {

void Slider::Awake() {
    ProgressBar::Awake();
    PlaceThumb();
}

void Slider::LateUpdate() {
    PlaceThumb();
}

float Slider::ValueAt(glm::vec2 world) const {
    auto* bar = GetObject().GetComponent<Widget>();
    // Keeps the present value when there is no width to divide by.
    if (!bar || bar->size.x <= 0) return Value();
    glm::vec2 local = GetObject().WorldToLocal(world);
    Rect r = bar->LocalRect();
    return std::clamp((local.x - r.Left()) / r.w, 0.0f, 1.0f);
}

void Slider::PlaceThumb() {
    Widget* t = thumb.TryGet();
    auto* bar = GetObject().GetComponent<Widget>();
    if (!t || !bar) return;
    Rect r = bar->LocalRect();
    t->GetObject().localPosition.x = r.Left() + r.w * Value();
}

}  // namespace engine

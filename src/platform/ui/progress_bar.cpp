/*
 * Clamps and snaps a value, then shows it on the foreground widget, either as a sprite's fill
 * amount or as a width with the position moved to match.
 */
#include "platform/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_sprite.h"

namespace engine {

void ProgressBar::Awake() {
    Show();
}

void ProgressBar::SetValue(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5; a single step would divide by zero.
    if (steps > 1) value = std::round(value * (steps - 1)) / (steps - 1);
    if (value == value_) return;
    value_ = value;
    Show();
    if (notify) onChange.Invoke();
}

void ProgressBar::Show() {
    Widget* w = foreground.TryGet();
    if (!w) return;
    if (auto* s = dynamic_cast<UISprite*>(w); s && s->type == SpriteType::Filled) {
        s->fillAmount = value_;
        return;
    }
    // Taken once, before the first SetWidth; after that size.x is the stretched width.
    if (fullWidth_ < 0) fullWidth_ = w->size.x;
    // Stretching from the left edge: keep that edge where it was.
    float left = w->GetObject().localPosition.x - w->pivot.x * w->size.x;
    float width = fullWidth_ * value_;
    w->SetWidth(width);
    w->GetObject().localPosition.x = left + w->pivot.x * width;
    w->GetObject().SetActive(width > 0.5f);
}

}  // namespace engine

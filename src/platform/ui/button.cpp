/*
 * Turns pointer events and elapsed time into clicks, long presses and repeats, and shows the state
 * on the target sprite. A press starts the timers and resets the flags, Update runs the timers
 * while it lasts, and the click on release is dropped if a long press or repeat has used it up.
 * Enabling, greying, pressing and releasing end in ShowState, which works out picture, grey and
 * colour afresh.
 */
#include "platform/ui/button.h"

#include "platform/core/time.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"

namespace engine {

std::function<void(const Button&)>& Button::ClickSound() {
    static std::function<void(const Button&)> sound;
    return sound;
}

void Button::Awake() {
    if (!target)
        if (auto* s = GetObject().GetComponent<UISprite>()) target = s->GetRef<UISprite>();
    restScale_ = GetObject().localScale;
    // The look is captured before ShowState writes it back. A colour given to the sprite later is
    // overwritten at the next state change.
    if (UISprite* s = Target()) {
        restColor_ = s->color;
        if (normalSprite.empty()) normalSprite = s->SpriteName();
    }
    ShowState();
}

UISprite* Button::Target() const {
    return target.TryGet();
}

void Button::SetEnabled(bool enabled) {
    if (enabled == interactable_) return;
    interactable_ = enabled;
    if (!enabled) pressed_ = false;
    if (auto* w = GetObject().GetComponent<Widget>()) w->touchable = enabled;
    ShowState();
}

void Button::SetGreyed(bool greyed) {
    greyed_ = greyed;
    ShowState();
}

void Button::ShowState() {
    UISprite* s = Target();
    if (!s) return;
    if (!interactable_) {
        bool swap = !disabledSprite.empty();
        s->SetSprite(swap ? disabledSprite : normalSprite);
        s->grey = !swap;
        s->color = restColor_;
        return;
    }
    s->grey = greyed_;
    // A button without pictures of its own leaves the sprite to its owner (a tab's toggle swaps it).
    if (!pressedSprite.empty() || !disabledSprite.empty())
        s->SetSprite(pressed_ && !pressedSprite.empty() ? pressedSprite : normalSprite);
    // The tint stands in for a missing pressed picture: a channel of 1 becomes 0.85 with the
    // default tint.
    s->color = pressed_ && pressedSprite.empty() ? restColor_ * pressedTint : restColor_;
}

void Button::OnPointerDown(glm::vec2) {
    if (!interactable_) return;
    // Take the resting scale afresh unless a press tween is still under way (the game may have rescaled it).
    if (auto* t = GetObject().GetComponent<TweenScale>(); !t || !t->Enabled()) restScale_ = GetObject().localScale;
    pressed_ = true;
    longFired_ = false;
    suppressClick_ = false;
    pressedAt_ = Time::unscaledTime;
    nextRepeat_ = pressedAt_ + kLongPressSeconds;
    if (pressScale) TweenScaleTo(GetObject(), kPressSeconds, restScale_ * kPressScale);
    ShowState();
}

void Button::OnPointerUp(bool) {
    if (!pressed_) return;
    // suppressClick_ stays as it is, so a click arriving after the release is still dropped; the
    // next press resets it.
    pressed_ = false;
    if (pressScale) TweenScaleTo(GetObject(), kPressSeconds, restScale_);
    ShowState();
}

void Button::OnPointerClick() {
    if (!interactable_ || suppressClick_) return;
    if (auto& sound = ClickSound()) sound(*this);
    onClick.Invoke();
}

void Button::Update() {
    if (!pressed_) return;
    double now = Time::unscaledTime;
    if (!longFired_ && now - pressedAt_ >= kLongPressSeconds) {
        longFired_ = true;
        // With no listener the click survives, so a slow tap still counts.
        if (!onLongPress.Empty()) {
            suppressClick_ = true;  // a long press is not also a click
            onLongPress.Invoke();
        }
    }
    if (repeatWhileHeld && now >= nextRepeat_) {
        // Counted from now, not from the missed time, so a slow frame gives one repeat and no
        // burst. Pressed at 10.0, the first comes at about 10.5 and the next about 0.1 later.
        nextRepeat_ = now + kRepeatSeconds;
        suppressClick_ = true;  // the repeats replace the click on release
        if (auto& sound = ClickSound()) sound(*this);
        onClick.Invoke();
    }
}

void Button::OnDisable() {
    if (pressed_) {
        pressed_ = false;
        GetObject().localScale = restScale_;
    }
    ShowState();
}

}  // namespace engine

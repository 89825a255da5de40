/*
 * Advances a factor between 0 and 1 by the frame's time, eases it and hands the result to Apply,
 * which writes the property. Direction, delay and factor are kept apart, so a play can be reversed
 * midway. The helpers at the end reuse a tween already on the object and start it from the
 * property's present value.
 */
#include "platform/ui/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget.h"

namespace engine {

// Leaves factor_ alone, so reversing at 0.4 runs back from 0.4; the delay is counted anew.
void Tween::Play(bool forward) {
    forward_ = forward;
    delayLeft_ = -1;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    factor_ = forward_ ? 0.0f : 1.0f;
    delayLeft_ = -1;
    Apply(Evaluate(ease, factor_));
}

void Tween::Sample(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    Apply(Evaluate(ease, factor_));
}

void Tween::Update() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
    if (delayLeft_ < 0) delayLeft_ = delay;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The time left over after the delay moves the tween: 0.1 left and a dt of 0.16 leave
        // 0.06.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    float step = duration > 0 ? dt / duration : 1.0f;
    factor_ += forward_ ? step : -step;
    bool ended = false;
    switch (style) {
        case Style::Once:
            ended = forward_ ? factor_ >= 1 : factor_ <= 0;
            factor_ = std::clamp(factor_, 0.0f, 1.0f);
            break;
        case Style::Loop:
            // Wraps both ways: 1.2 becomes 0.2, and -0.2 becomes 0.8.
            factor_ -= std::floor(factor_);
            break;
        case Style::PingPong:
            // Overshoot is reflected: 1.3 becomes 0.7, now running backward.
            if (factor_ > 1) factor_ = 2 - factor_, forward_ = false;
            if (factor_ < 0) factor_ = -factor_, forward_ = true;
            factor_ = std::clamp(factor_, 0.0f, 1.0f);
            break;
    }
    Apply(Evaluate(ease, factor_));
    if (ended) {
        // Disabled before the event, so a listener that plays the tween again leaves it running.
        SetEnabled(false);
        onFinished.Invoke();
    }
}

float TweenAlpha::Current(const Object& o) {
    if (auto* w = o.GetComponent<Widget>()) return w->alpha;
    if (auto* p = o.GetComponent<Panel>()) return p->alpha;
    return 1;
}

void TweenAlpha::Apply(float e) {
    float a = Value(e);
    if (auto* w = GetObject().GetComponent<Widget>())
        w->alpha = a;
    else if (auto* p = GetObject().GetComponent<Panel>())
        p->alpha = a;
}

void TweenColor::Apply(float e) {
    if (auto* w = GetObject().GetComponent<Widget>()) w->color = Color::Lerp(from, to, e);
}

void TweenWidth::Apply(float e) {
    if (auto* w = GetObject().GetComponent<Widget>()) w->SetWidth(Value(e));
}

void TweenHeight::Apply(float e) {
    if (auto* w = GetObject().GetComponent<Widget>()) w->SetHeight(Value(e));
}

namespace {
template <class T, class V>
T* Begin(Object& o, float duration, V from, V to) {
    // A reused tween keeps its delay, ease and listeners; only the fields below are set.
    T* t = o.GetOrAddComponent<T>();
    t->duration = duration;
    t->style = Tween::Style::Once;
    t->from = from;
    t->to = to;
    // Must come before the reset, which would jump to 1 if the last play ran in reverse.
    t->PlayForward();
    t->ResetToBeginning();
    return t;
}
}  // namespace

TweenPosition* TweenPositionTo(Object& o, float duration, glm::vec3 to) {
    return Begin<TweenPosition>(o, duration, o.localPosition, to);
}
TweenScale* TweenScaleTo(Object& o, float duration, glm::vec3 to) {
    return Begin<TweenScale>(o, duration, o.localScale, to);
}
TweenAlpha* TweenAlphaTo(Object& o, float duration, float to) {
    return Begin<TweenAlpha>(o, duration, TweenAlpha::Current(o), to);
}
TweenColor* TweenColorTo(Object& o, float duration, Color to) {
    Color from = o.GetComponent<Widget>() ? o.GetComponent<Widget>()->color : Color::White();
    return Begin<TweenColor>(o, duration, from, to);
}

}  // namespace engine

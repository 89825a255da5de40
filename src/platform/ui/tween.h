#pragma once
// Tweens animate one property of their object from `from` to `to`. A tween plays while it is enabled and, played
// once, switches itself off at the end and fires `onFinished`. Interface tweens run on real time unless told not to,
// so they move while the game is paused.

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/graphics/color.h"
#include "platform/ui/ease.h"

namespace engine {

class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    bool ignoreTimeScale = true;
    Event<> onFinished;

    /// 0 at `from`, 1 at `to` (before easing).
    float Factor() const { return factor_; }
    bool Forward() const { return forward_; }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    /// Back to the start of the current direction, without playing.
    void ResetToBeginning();
    /// Jumps to a factor and applies it.
    void Sample(float factor);

protected:
    void Update() override;
    virtual void Apply(float eased) = 0;

private:
    float factor_ = 0;
    bool forward_ = true;
    float delayLeft_ = -1;  // -1: the delay of this play has not begun
};

/// A tween of one value type with a setter; the derived tweens pick the property.
template <class T>
class ValueTween : public Tween {
public:
    T from{}, to{};
    T Value(float eased) const { return from + (to - from) * eased; }
};

class TweenPosition : public ValueTween<glm::vec3> {
protected:
    void Apply(float e) override { GetObject().localPosition = Value(e); }
};
class TweenScale : public ValueTween<glm::vec3> {
public:
    TweenScale() { from = to = glm::vec3(1); }

protected:
    void Apply(float e) override { GetObject().localScale = Value(e); }
};
class TweenRotation : public ValueTween<float> {
protected:
    void Apply(float e) override { GetObject().localRotation = Value(e); }
};
/// The alpha of the object's widget, or of its panel when it has no widget.
class TweenAlpha : public ValueTween<float> {
public:
    TweenAlpha() { from = to = 1; }
    static float Current(const Object& o);

protected:
    void Apply(float e) override;
};
class TweenColor : public Tween {
public:
    Color from = Color::White(), to = Color::White();

protected:
    void Apply(float e) override;
};
class TweenWidth : public ValueTween<float> {
protected:
    void Apply(float e) override;
};
class TweenHeight : public ValueTween<float> {
protected:
    void Apply(float e) override;
};

/// Starts (or restarts) a tween of type T on `object` from the property's present value to `to`.
TweenPosition* TweenPositionTo(Object& object, float duration, glm::vec3 to);
TweenScale* TweenScaleTo(Object& object, float duration, glm::vec3 to);
TweenAlpha* TweenAlphaTo(Object& object, float duration, float to);
TweenColor* TweenColorTo(Object& object, float duration, Color to);

}  // namespace engine

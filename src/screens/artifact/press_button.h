#pragma once
// Holding a button repeats its action: after half a second of game time, then every 0.05 s while it is held. A tap
// runs the action once on release; the release that ends a hold that has repeated runs nothing more, so that holding
// a level-up to the top never carries on into the next, dearer step.

#include <functional>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_handler.h"

class PressButton : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float kMaxTime = 0.5f;
    static constexpr float kRepeatStep = 0.05f;

    /// What a repeat runs (the button's own action).
    std::function<void()> action;
    bool isPress = false;
    float timer = 0;
    float maxTime = kMaxTime;

    void OnPointerDown(glm::vec2 world) override;
    void OnPointerUp(bool inside) override;
    /// Whether the press that just ended repeated; asking clears it. The button's click handler asks first.
    bool TakeRepeatedRelease();

protected:
    void Update() override;
    void OnEnable() override { repeated_ = false; }
    void OnDisable() override { isPress = false; }

private:
    bool repeated_ = false;
};

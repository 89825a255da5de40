/*
 * Measures a press in game time and repeats the action while it lasts.
 */
#include "screens/artifact/press_button.h"

#include "platform/core/time.h"

void PressButton::OnPointerDown(glm::vec2 /*world*/) {
    isPress = true;
    timer = 0;
    repeated_ = false;
}

void PressButton::OnPointerUp(bool /*inside*/) {
    isPress = false;
    timer = 0;
}

bool PressButton::TakeRepeatedRelease() {
    const bool was = repeated_;
    repeated_ = false;
    return was;
}

void PressButton::Update() {
    if (!isPress) return;
    timer += engine::Time::deltaTime;
    if (timer < maxTime) return;
    // Winds back to 0.45 s by default, so the next repeat is one step away.
    timer = maxTime - kRepeatStep;
    // Noted before the action runs, as the action may disable this component.
    repeated_ = true;
    if (action) action();
}

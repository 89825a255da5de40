#pragma once
// The on-screen stick of the field dungeon. A press on the field shows the stick under the finger; dragging steers
// the spirit in the direction of the finger from where the press began (the knob goes no further than `radius`);
// letting go hides the stick, stops the spirit and lets automatic play take over again when it is on.

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_handler.h"

class Joystick : public engine::Component {
public:
    /// The knob.
    engine::Ref<engine::Object> stick;
    float radius = 60;
    bool isActive = false;
    glm::vec2 originalPos{0};
    glm::vec2 _start{0}, _input{0}, _dir{0};

    /// A press on the field's touch area.
    void ActiveJoystick();
    void DisableJoystick();

protected:
    void Awake() override;
    void Update() override;

private:
    /// The pointer in the interface's units.
    static glm::vec2 TouchPoint();
    bool originTaken_ = false;
};

/// The field's touch area: a press on it takes the stick.
class JoystickArea : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<Joystick> joystick;
    void OnPointerDown(glm::vec2 world) override;
};

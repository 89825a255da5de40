/*
 * Turns a held pointer into a unit direction for the spirit. JoystickArea passes a press to
 * ActiveJoystick, Update then writes moveDirection frame by frame, and DisableJoystick undoes it
 * all on release.
 */
#include "forge_battle/field/joystick.h"

#include <algorithm>

#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/hero.h"
#include "platform/graphics/camera.h"
#include "platform/host/input.h"
#include "platform/ui/ui_root.h"

glm::vec2 Joystick::TouchPoint() {
    auto* root = engine::UIRoot::Current();
    if (!root) return {0, 0};
    return root->PixelToWorld(engine::Input::PointerPosition()) * root->UpScale();
}

void Joystick::Awake() {
    // The stick is moved under the finger later, so its resting place is recorded once and kept.
    if (!originTaken_) {
        originalPos = {GetObject().localPosition.x, GetObject().localPosition.y};
        originTaken_ = true;
    }
}

void Joystick::ActiveJoystick() {
    isActive = true;
    GetObject().SetActive(true);
    // Suspends the hero's automatic walking but leaves the game's autoEnable alone, which is how
    // AutoStart can resume it on release.
    if (Hero* hero = GameManager::FieldHero()) hero->AutoEnd();
    _start = TouchPoint();
    _input = _start;
    GetObject().localPosition = {_start.x, _start.y, 0};
}

void Joystick::Update() {
    if (!isActive) return;
    if (engine::Input::PointerReleasedThisFrame() || !engine::Input::PointerHeld()) {
        DisableJoystick();
        return;
    }
    Hero* hero = GameManager::FieldHero();
    if (hero) hero->MoveStart();
    _input = TouchPoint();
    const glm::vec2 d = _input - _start;
    const float distance = glm::length(d);
    _dir = distance > 0 ? d / distance : glm::vec2(0);
    if (auto* knob = stick.TryGet()) {
        // With radius 60, a finger at (90, 120) from the start is 150 away: the direction is (0.6,
        // 0.8) and the knob stops at (36, 48). The hero gets the direction alone, so a longer drag
        // is no faster.
        const glm::vec2 k = _dir * std::clamp(distance, 0.0f, radius);
        knob->localPosition = {k.x, k.y, 0};
    }
    if (hero && hero->isAlive) hero->moveDirection = _dir;
}

void Joystick::DisableJoystick() {
    isActive = false;
    GetObject().SetActive(false);
    if (Hero* hero = GameManager::FieldHero()) {
        hero->MoveEnd();
        hero->AutoStart();
    }
    GetObject().localPosition = {originalPos.x, originalPos.y, 0};
    if (auto* knob = stick.TryGet()) knob->localPosition = {0, 0, 0};
}

void JoystickArea::OnPointerDown(glm::vec2 /*world*/) {
    if (auto* j = joystick.TryGet()) j->ActiveJoystick();
}

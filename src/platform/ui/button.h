#pragma once
// A button on a touchable widget: it shrinks and darkens while pressed, swaps to its pressed or disabled sprite when
// it has them, and fires onClick on release over it. Held down, it can fire onLongPress once or repeat onClick.

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/graphics/color.h"
#include "platform/ui/pointer_handler.h"

namespace engine {

class UISprite;
class Widget;

class Button : public Component, public PointerHandler {
public:
    static constexpr float kPressScale = 0.94f;
    static constexpr float kPressSeconds = 0.08f;
    static constexpr float kLongPressSeconds = 0.5f;
    static constexpr float kRepeatSeconds = 0.1f;

    Event<> onClick;
    /// Fired once after the button has been held for kLongPressSeconds.
    Event<> onLongPress;
    /// While held past the long press, onClick repeats every kRepeatSeconds (level-up buttons).
    bool repeatWhileHeld = false;

    /// The picture it recolours and swaps; the widget on its own object unless set.
    Ref<UISprite> target;
    std::string normalSprite, pressedSprite, disabledSprite;
    Color pressedTint = Color{0.85f, 0.85f, 0.85f, 1};
    /// Pressing scales the object down a little; off for buttons that should not move.
    bool pressScale = true;

    bool IsEnabled() const { return interactable_; }
    /// A disabled button shows its disabled sprite (or grey) and ignores the pointer.
    void SetEnabled(bool enabled);
    bool IsPressed() const { return pressed_; }
    /// Shows the button grey while it stays pressable, so that a tap can still say why nothing happens; the grey
    /// holds through presses.
    void SetGreyed(bool greyed);
    bool IsGreyed() const { return greyed_; }

    /// Played on every click of every button; the game fills it with its click sound.
    static std::function<void(const Button&)>& ClickSound();

    void OnPointerDown(glm::vec2 world) override;
    void OnPointerUp(bool inside) override;
    void OnPointerClick() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowState();
    UISprite* Target() const;

    bool interactable_ = true;
    bool greyed_ = false;
    bool pressed_ = false;
    bool longFired_ = false;
    bool suppressClick_ = false;
    double pressedAt_ = 0;
    double nextRepeat_ = 0;
    glm::vec3 restScale_{1};
    Color restColor_ = Color::White();
};

}  // namespace engine

#pragma once
// An on/off switch on a touchable widget. Toggles sharing a non-zero `group` are radio buttons: turning one on turns
// the others off. `onChange` fires on every change that notifies; `Toggle::current` is the one firing.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_handler.h"

namespace engine {

class Widget;

class Toggle : public Component, public PointerHandler {
public:
    int group = 0;
    /// In a group: whether a click on the toggle that is on may turn it off (leaving none on).
    bool optionCanBeNone = false;
    /// Shown while on (a check mark, a highlight); may be null.
    Ref<Widget> activeMark;
    /// Shown while off; may be null.
    Ref<Widget> inactiveMark;
    Event<> onChange;

    bool Value() const { return value_; }
    void Set(bool value, bool notify = true);
    /// The toggle whose onChange is running, or null.
    static Toggle* Current() { return current_; }
    /// The toggle of a group that is on, or null.
    static Toggle* GetActiveToggle(int group);

    void OnPointerClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMarks();
    bool value_ = false;
    static inline Toggle* current_ = nullptr;
};

}  // namespace engine

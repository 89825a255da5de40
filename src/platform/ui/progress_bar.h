#pragma once
// A bar showing a value from 0 to 1: its foreground sprite is cut (a filled sprite) or stretched from the left (any
// other widget) to the value. With `steps` above 1 the value snaps to that many stops.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace engine {

class Widget;

class ProgressBar : public Component {
public:
    Ref<Widget> foreground;
    int steps = 0;
    Event<> onChange;

    float Value() const { return value_; }
    void SetValue(float value, bool notify = true);
    /// The foreground's full width (taken when the foreground is first set up).
    float FullWidth() const { return fullWidth_; }

protected:
    void Awake() override;
    void Show();

private:
    float value_ = 1;
    float fullWidth_ = -1;
};

}  // namespace engine

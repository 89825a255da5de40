#pragma once
// A progress bar the player drags: a press or drag on its touchable widget sets the value from where the pointer is
// along the bar; the thumb (if any) follows.

#include "platform/ui/pointer_handler.h"
#include "platform/ui/progress_bar.h"

namespace engine {

class Slider : public ProgressBar, public PointerHandler {
public:
    Ref<Widget> thumb;

    void OnPointerDown(glm::vec2 world) override { SetFromWorld(world); }
    bool WantsDrag() const override { return true; }
    void OnDrag(glm::vec2, glm::vec2 world) override { SetFromWorld(world); }

    /// The value at a world point (its projection on the bar's own widget).
    float ValueAt(glm::vec2 world) const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void SetFromWorld(glm::vec2 world) { SetValue(ValueAt(world)); }
    void PlaceThumb();
};

}  // namespace engine

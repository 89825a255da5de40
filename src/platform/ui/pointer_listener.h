#pragma once
// Events for any touched object, for screens that want the pointer without a button's look.

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/ui/pointer_handler.h"

namespace engine {

class PointerListener : public Component, public PointerHandler {
public:
    Event<bool> onPress;  ///< true when pressed, false when released or cancelled
    Event<> onClick;
    Event<glm::vec2> onDrag;  ///< movement in world units
    Event<> onDragStart, onDragEnd;
    /// Take drags here rather than let an enclosing scroll view have them.
    bool captureDrag = false;

    void OnPointerDown(glm::vec2) override { onPress.Invoke(true); }
    void OnPointerUp(bool) override { onPress.Invoke(false); }
    void OnPointerClick() override { onClick.Invoke(); }
    bool WantsDrag() const override { return captureDrag; }
    void OnDragStart() override { onDragStart.Invoke(); }
    void OnDrag(glm::vec2 delta, glm::vec2) override { onDrag.Invoke(delta); }
    void OnDragEnd() override { onDragEnd.Invoke(); }
};

}  // namespace engine

#pragma once
// What a component on a touched object is told. The root sends these to every enabled component of the touched
// object that implements this interface.

#include <glm/vec2.hpp>

namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(glm::vec2 /*world*/) {}
    /// The press ended: released over the object (`inside`), released elsewhere, or taken over by a scroll.
    virtual void OnPointerUp(bool /*inside*/) {}
    virtual void OnPointerClick() {}
    /// True for what drags itself (a slider's thumb): a drag on it is never turned into a scroll.
    virtual bool WantsDrag() const { return false; }
    virtual void OnDragStart() {}
    /// `worldDelta` is the pointer's movement since the last call, in world units.
    virtual void OnDrag(glm::vec2 /*worldDelta*/, glm::vec2 /*world*/) {}
    virtual void OnDragEnd() {}
};

}  // namespace engine

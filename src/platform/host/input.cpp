/*
 * Keeps one frame's input in static state: pushes add to it, and BeginFrame empties what belongs
 * to a single frame while the pointer's position and held state carry over.
 */
#include "platform/host/input.h"

namespace engine {

bool Input::PointerPressedThisFrame() {
    for (auto& e : events_)
        if (e.kind == PointerEvent::Kind::Down) return true;
    return false;
}

bool Input::PointerReleasedThisFrame() {
    for (auto& e : events_)
        if (e.kind == PointerEvent::Kind::Up) return true;
    return false;
}

void Input::BeginFrame() {
    events_.clear();
    wheel_ = 0;
    back_ = anyKey_ = enter_ = false;
    typed_.clear();
    backspaces_ = 0;
}

void Input::PushPointer(PointerEvent e) {
    events_.push_back(e);
    position_ = e.pixel;
    // Events apply in order, so a Down and Up in one frame leave held_ false though both queries
    // return true.
    if (e.kind == PointerEvent::Kind::Down) held_ = true;
    if (e.kind == PointerEvent::Kind::Up) held_ = false;
    if (e.kind == PointerEvent::Kind::Down) anyKey_ = true;
}

void Input::Reset() {
    BeginFrame();
    position_ = {0, 0};
    held_ = false;
}

}  // namespace engine

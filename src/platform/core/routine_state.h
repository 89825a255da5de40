#pragma once
// The frame loop's record of one running routine. Internal to the core.

#include <coroutine>

#include "platform/core/routine.h"

namespace engine {

class Component;

struct RoutineState {
    long id = 0;
    Component* host = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> resumeAt;  // the innermost routine, suspended at its wait
    WaitKind wait = WaitKind::None;
    double until = 0;        // game or real time, for timed waits
    long long setFrame = 0;  // frame in which the wait began: frame waits resume on a later frame
    bool running = false;
    bool killed = false;
};

}  // namespace engine

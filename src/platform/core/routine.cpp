/*
 * Turns a co_await into either a handover to a nested routine or a note, in the running
 * RoutineState, of where and when to resume. World sets that running state before it resumes a
 * coroutine, so the waits work only inside a routine it started.
 */
#include "platform/core/routine.h"

#include <stdexcept>

#include "platform/core/routine_state.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace engine {
namespace {

RoutineState& Running() {
    RoutineState* s = World::RunningRoutine();
    if (!s) throw std::logic_error("a routine wait was awaited outside a started routine");
    return *s;
}

void SetWait(std::coroutine_handle<> h, WaitKind kind, double until) {
    RoutineState& s = Running();
    // With nested routines h is the innermost one, so the wait resumes there and not at the root.
    s.resumeAt = h;
    s.wait = kind;
    s.until = until;
    s.setFrame = Time::frameCount;
}

}  // namespace

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) {
    handle_.promise().state = World::RunningRoutine();
    handle_.promise().continuation = awaiting;
    // Starts the awaited routine at once; its final awaiter later resumes the continuation.
    return handle_;
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    SetWait(h, WaitKind::NextFrame, 0);
}
void WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
    SetWait(h, WaitKind::GameTime, Time::time + seconds);
}
void WaitRealSeconds::await_suspend(std::coroutine_handle<> h) const {
    SetWait(h, WaitKind::RealTime, Time::unscaledTime + seconds);
}
void EndOfFrame::await_suspend(std::coroutine_handle<> h) const {
    SetWait(h, WaitKind::EndOfFrame, 0);
}
void NextFixedStep::await_suspend(std::coroutine_handle<> h) const {
    SetWait(h, WaitKind::FixedStep, 0);
}

}  // namespace engine

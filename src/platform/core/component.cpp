/*
 * Turns changes of the enabled flag into OnEnable and OnDisable calls, and passes routines and
 * idle marks to the World. enabledCalled_ remembers that OnEnable has run without its OnDisable,
 * so SetEnabled does not repeat either.
 */
#include "platform/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/world.h"

namespace engine {

Component::~Component() {
    Kill();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored even when the object is inactive or the component not yet awake; no
    // callback runs from here then.
    if (destroyed_ || !object_ || !object_->finished_ || !object_->ActiveInHierarchy() || !awoken_) return;
    if (enabled && !enabledCalled_) {
        // Set before the callback, so that a SetEnabled(false) made inside OnEnable still leads to
        // OnDisable.
        enabledCalled_ = true;
        World::Current().QueueStart(this);
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

// Runs for a class that does not override it, and tells the World that this phase has no work
// here.
void Component::FixedUpdate() {
    if (World::Exists()) World::Current().MarkIdle(this, World::kFixedUpdate);
}
void Component::Update() {
    if (World::Exists()) World::Current().MarkIdle(this, World::kUpdate);
}
void Component::LateUpdate() {
    if (World::Exists()) World::Current().MarkIdle(this, World::kLateUpdate);
}

bool Component::IsActiveAndEnabled() const {
    return !destroyed_ && enabled_ && object_ && object_->ActiveInHierarchy() && awoken_;
}

RoutineId Component::StartRoutine(Routine routine) {
    return World::Current().Start(this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
    World::Current().Stop(id);
}
void Component::StopAllRoutines() {
    World::Current().StopAll(this);
}

std::string Component::Describe() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter; if it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string type = status == 0 && name ? name.get() : mangled;
    return (object_ ? object_->Path() : std::string("?")) + " (" + type + ")";
}

}  // namespace engine

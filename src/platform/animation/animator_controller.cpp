/*
 * Looks up states and parameters by name, and builds controllers step by step through chained
 * calls. Names are turned into indices while building, so states and parameters must be added
 * before the transitions and conditions that use them. A duplicate or missing name throws
 * std::logic_error during building instead of failing later in play. The default state is the
 * exception to the order: its name is kept and looked up in Build.
 */
#include "platform/animation/animator_controller.h"

#include <stdexcept>

namespace engine {

// Returns the position in `states`, which transitions store as well, so reordering the list would
// redirect them. An unknown name gives -1.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return int(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return int(i);
    return -1;
}

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string name)
    : controller_(std::make_shared<AnimatorController>()) {
    controller_->name = std::move(name);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AddParameter(std::string name, ParameterType type,
                                                                   float defaultValue) {
    // Names must be unique because lookups return the first match, so a second entry could not be
    // reached by name. The test comes before the name is moved from.
    if (ParameterIndex(name) >= 0) throw std::logic_error("animator parameter defined twice: " + name);
    controller_->parameters.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(std::string name) {
    return AddParameter(std::move(name), ParameterType::Trigger, 0);
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(std::string name, bool defaultValue) {
    return AddParameter(std::move(name), ParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Int(std::string name, int defaultValue) {
    return AddParameter(std::move(name), ParameterType::Int, float(defaultValue));
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Float(std::string name, float defaultValue) {
    return AddParameter(std::move(name), ParameterType::Float, defaultValue);
}

// Takes the clip as it is, so Finish must already have been called on it. One clip can serve
// several states, and the animator treats a null clip as one of length 0.
AnimatorControllerBuilder& AnimatorControllerBuilder::State(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                            float speed) {
    if (StateIndex(name) >= 0) throw std::logic_error("animator state defined twice: " + name);
    controller_->states.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

// Finishes its own copy while it can still be changed, then hands it on as const. The shared
// pointer selects the other overload, which checks for duplicates.
AnimatorControllerBuilder& AnimatorControllerBuilder::State(std::string name, AnimationClip clip, float speed) {
    clip.Finish();
    return State(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)), speed);
}

// Keeps the name alone, so the default may be chosen before its state is added.
AnimatorControllerBuilder& AnimatorControllerBuilder::Default(std::string_view state) {
    defaultName_ = state;
    return *this;
}

// An empty `from` means any state. The order of calls matters: within the any-state group, and
// within one state's own group, the first transition that holds wins.
AnimatorControllerBuilder::TransitionBuilder AnimatorControllerBuilder::Transition(std::string_view from,
                                                                                   std::string_view to) {
    AnimatorTransition t;
    t.from = from.empty() ? AnimatorTransition::kAnyState : StateIndex(from);
    t.to = StateIndex(to);
    // An empty `from` is exempt because it is no state name; any other name that is not found
    // would otherwise be stored as -1.
    if ((!from.empty() && t.from < 0) || t.to < 0)
        throw std::logic_error("animator transition names a missing state: " + std::string(from) + " -> " +
                               std::string(to));
    controller_->transitions.push_back(std::move(t));
    // Passes an index, not a reference, because adding further transitions may move the vector's
    // elements.
    return TransitionBuilder(*this, controller_->transitions.size() - 1);
}

// Each call adds one more condition, and all of them must hold. The parameter's index is stored,
// so it must be defined first.
AnimatorControllerBuilder::TransitionBuilder& AnimatorControllerBuilder::TransitionBuilder::Add(
    std::string_view parameter, AnimatorCondition::Mode mode, float threshold) {
    const int p = owner_.ParameterIndex(parameter);
    if (p < 0) throw std::logic_error("animator condition names a missing parameter: " + std::string(parameter));
    owner_.controller_->transitions[index_].conditions.push_back({p, mode, threshold});
    return *this;
}

// Holds while the value is not 0, which suits a trigger as well as a bool.
auto AnimatorControllerBuilder::TransitionBuilder::When(std::string_view parameter) -> TransitionBuilder& {
    return Add(parameter, AnimatorCondition::Mode::If, 0);
}
auto AnimatorControllerBuilder::TransitionBuilder::When(std::string_view parameter, bool value) -> TransitionBuilder& {
    return Add(parameter, value ? AnimatorCondition::Mode::If : AnimatorCondition::Mode::IfNot, 0);
}
// The comparison is strict: with threshold 3, a value of 3 does not pass and 3.5 does.
auto AnimatorControllerBuilder::TransitionBuilder::WhenGreater(std::string_view parameter, float threshold)
    -> TransitionBuilder& {
    return Add(parameter, AnimatorCondition::Mode::Greater, threshold);
}
auto AnimatorControllerBuilder::TransitionBuilder::WhenLess(std::string_view parameter, float threshold)
    -> TransitionBuilder& {
    return Add(parameter, AnimatorCondition::Mode::Less, threshold);
}
// Integer parameters are stored as floats too, so both sides are converted alike and 3 matches 3
// exactly.
auto AnimatorControllerBuilder::TransitionBuilder::WhenEquals(std::string_view parameter, int value)
    -> TransitionBuilder& {
    return Add(parameter, AnimatorCondition::Mode::Equals, float(value));
}
auto AnimatorControllerBuilder::TransitionBuilder::WhenNotEqual(std::string_view parameter, int value)
    -> TransitionBuilder& {
    return Add(parameter, AnimatorCondition::Mode::NotEqual, float(value));
}
// A fraction of the clip, not seconds: 0.9 on a 2-second clip is met at 1.8 seconds of clip time.
// Conditions added with When must hold as well.
auto AnimatorControllerBuilder::TransitionBuilder::ExitTime(float normalizedTime) -> TransitionBuilder& {
    owner_.controller_->transitions[index_].exitTime = normalizedTime;
    return *this;
}
// Matters for any-state transitions alone; one that names its own state as both ends is taken
// regardless of this setting.
auto AnimatorControllerBuilder::TransitionBuilder::CanTransitionToSelf(bool can) -> TransitionBuilder& {
    owner_.controller_->transitions[index_].canTransitionToSelf = can;
    return *this;
}

std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::Build() {
    if (controller_->states.empty()) throw std::logic_error("animator controller without states: " + controller_->name);
    // If no default was named, the controller keeps the defaultState it was created with.
    if (!defaultName_.empty()) {
        controller_->defaultState = StateIndex(defaultName_);
        if (controller_->defaultState < 0) throw std::logic_error("default animator state missing: " + defaultName_);
    }
    // Hands out the builder's own object, not a copy, so a later call on the same builder changes
    // it too.
    return controller_;
}

int AnimatorControllerBuilder::StateIndex(std::string_view name) const {
    return controller_->FindState(name);
}
int AnimatorControllerBuilder::ParameterIndex(std::string_view name) const {
    return controller_->FindParameter(name);
}

}  // namespace engine

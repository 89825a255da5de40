/*
 * Plays one state's clip at a time and moves between states as the parameter values allow. Each
 * frame LateUpdate calls Advance, which tries one transition, moves the clock, writes the pose and
 * then calls the event and completion handlers. States are entered through Enter, which sets the
 * clock and drops the resolved targets, and the next ApplyPose finds them again. Handlers may
 * destroy, disable or redirect the animator, so its condition is tested again between calls.
 */
#include "platform/animation/animator.h"

#include <cmath>

#include "platform/animation/clip_events.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {
namespace {

// A state without a clip counts as having length 0, which the callers handle separately.
float ClipLength(const AnimatorState& s) {
    return s.clip ? s.clip->length : 0.0f;
}

}  // namespace

// On an inactive object the new default state is set up but not shown; OnEnable writes its pose
// later.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ResetToDefaults();
    if (Live()) ApplyPose();
}

bool Animator::Live() const {
    return controller_ && IsActiveAndEnabled();
}

// Rebuilds values_ in the order of the controller's parameters, since conditions and setters use
// the same index for both. Without a controller state_ stays -1.
void Animator::ResetToDefaults() {
    values_.clear();
    targets_.clear();
    state_ = -1;
    if (!controller_) return;
    for (auto& p : controller_->parameters)
        values_.push_back(p.defaultValue);
    Enter(controller_->defaultState, 0);
}

// Gives -1 when the animator is not live, the name is unknown or the type differs. Setters then do
// nothing and getters return false or 0.
int Animator::Parameter(std::string_view name, ParameterType type) const {
    if (!Live()) return -1;
    const int i = controller_->FindParameter(name);
    if (i < 0 || controller_->parameters[size_t(i)].type != type) return -1;
    return i;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, ParameterType::Trigger); i >= 0) values_[size_t(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, ParameterType::Trigger); i >= 0) values_[size_t(i)] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, ParameterType::Bool); i >= 0) values_[size_t(i)] = value ? 1.0f : 0.0f;
}
// All parameter types share one float array, so whole numbers are exact up to 16,777,216.
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, ParameterType::Int); i >= 0) values_[size_t(i)] = float(value);
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, ParameterType::Float); i >= 0) values_[size_t(i)] = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Bool);
    return i >= 0 && values_[size_t(i)] != 0;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Int);
    return i >= 0 ? int(values_[size_t(i)]) : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Float);
    return i >= 0 ? values_[size_t(i)] : 0.0f;
}

bool Animator::HasState(std::string_view state) const {
    return controller_ && controller_->FindState(state) >= 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!Live()) return;
    const int i = controller_->FindState(state);
    if (i < 0) {
        Log::Warningf("animator {} has no state {}", Describe(), state);
        return;
    }
    // The fraction is turned into clip seconds: 0.5 of a 2-second clip starts at 1. Playing the
    // current state again restarts it.
    Enter(i, normalizedTime * ClipLength(controller_->states[size_t(i)]));
    ApplyPose();
}

const AnimatorState* Animator::Current() const {
    return controller_ && state_ >= 0 ? &controller_->states[size_t(state_)] : nullptr;
}

const std::string& Animator::CurrentStateName() const {
    // Static, so the returned reference stays valid when there is no state to take a name from.
    static const std::string kNone;
    const AnimatorState* s = Current();
    return s ? s->name : kNone;
}

float Animator::CurrentStateLength() const {
    const AnimatorState* s = Current();
    if (!s) return 0;
    const float rate = std::fabs(s->speed);
    // A 2-second clip at speed 0.5 takes 4 seconds. Speed 0 falls back to the clip's own length to
    // avoid dividing by zero, and the animator's own `speed` is not counted.
    return rate > 0 ? ClipLength(*s) / rate : ClipLength(*s);
}

float Animator::CurrentNormalizedTime() const {
    const AnimatorState* s = Current();
    if (!s) return 0;
    const float length = ClipLength(*s);
    // A state with no length counts as played through, so an exit time of up to 1 is met at once.
    return length > 0 ? time_ / length : 1.0f;
}

void Animator::Enter(int state, float time) {
    state_ = state;
    time_ = time;
    fresh_ = true;
    // The targets belong to the previous state's clip and would not match the new clip's tracks.
    targets_.clear();
    resolved_ = false;
}

void Animator::ApplyPose() {
    const AnimatorState* s = Current();
    if (!s || !s->clip) return;
    // Paths are looked up once per entry into a state; an object added below the animator later is
    // found when a state is next entered.
    if (!resolved_) {
        targets_ = s->clip->Resolve(GetObject());
        resolved_ = true;
    }
    const float length = s->clip->length;
    float t = time_;
    // time_ itself is left unwrapped. At 5 seconds in a 2-second clip, a looping clip shows 1 and
    // any other holds at 2.
    if (s->clip->loop && length > 0)
        t = std::fmod(t, length);
    else if (t > length)
        t = length;
    s->clip->Apply(targets_, t);
}

void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimatorState* s = Current();
    if (!s || !s->clip || onEvent.Empty()) return;
    std::vector<std::string> names;  // a handler may change the controller
    ForEachPassedEvent(s->clip->events, s->clip->length, s->clip->loop, from, to, includeFrom,
                       [&](const ClipEvent& e) { names.push_back(e.name); });
    auto self = GetRef<Animator>();
    for (auto& n : names) {
        // Each handler may destroy or switch off the animator, so this is tested before every
        // name. A mere change of state does not hold back the names already collected.
        if (!self || !IsActiveAndEnabled()) return;
        onEvent.Invoke(n);
    }
}

// All conditions must hold together. With neither conditions nor an exit time the transition is
// taken at the first chance.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (auto& c : t.conditions) {
        const float v = values_[size_t(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                ok = v != 0;
                break;
            case AnimatorCondition::Mode::IfNot:
                ok = v == 0;
                break;
            case AnimatorCondition::Mode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    // The time compared is not wrapped, so on a looping clip an exit time of 0.9 stays met from
    // the first pass on.
    if (t.exitTime && CurrentNormalizedTime() < *t.exitTime) return false;
    return true;
}

bool Animator::TakeTransition() {
    // Transitions from any state are tried before the current state's own, each group in the order given.
    const AnimatorTransition* chosen = nullptr;
    for (int pass = 0; pass < 2 && !chosen; ++pass) {
        for (auto& t : controller_->transitions) {
            const bool fromHere = pass == 0 ? t.from == AnimatorTransition::kAnyState : t.from == state_;
            if (!fromHere) continue;
            // Without this test, an any-state transition whose condition stays true would restart
            // its own target at every update.
            if (pass == 0 && t.to == state_ && !t.canTransitionToSelf) continue;
            if (ConditionsHold(t)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return false;
    // Just the triggers named by the chosen transition are used up; others stay set for a later
    // one.
    for (auto& c : chosen->conditions)
        if (controller_->parameters[size_t(c.parameter)].type == ParameterType::Trigger)
            values_[size_t(c.parameter)] = 0;
    Enter(chosen->to, 0);
    return true;
}

void Animator::Advance(float seconds) {
    if (!Live() || state_ < 0) return;
    auto self = GetRef<Animator>();
    // Runs before the clock moves, so an exit time reached in this step is acted on at the next
    // one. At most one transition is taken per call.
    if (TakeTransition()) ApplyPose();

    const AnimatorState& s = controller_->states[size_t(state_)];
    const float rate = speed * s.speed;
    const float before = time_;
    const bool fresh = fresh_;
    time_ += seconds * rate;
    fresh_ = false;
    ApplyPose();
    // Standing still or playing backwards moves the pose but reports no events or completions.
    if (rate <= 0) return;

    // Copied because a handler may replace the controller that owns the name.
    const std::string stateName = s.name;
    const float length = ClipLength(s);
    FireEvents(before, time_, fresh);
    // If a handler has led to a state of another name, the old state's completion is not reported.
    if (!self || !Live() || CurrentStateName() != stateName) return;
    if (length <= 0) return;
    int completions = 0;
    if (s.clip && s.clip->loop)
        completions = int(std::floor(time_ / length) - std::floor(before / length));
    else
        completions = before < length && time_ >= length ? 1 : 0;
    for (int i = 0; i < completions && self && Live(); ++i)
        onStateComplete.Invoke(stateName);
}

void Animator::OnEnable() {
    if (!controller_) return;
    // A controller set while the object was off, or a reset in OnDisable, has already chosen the
    // state, so usually just the pose is due.
    if (state_ < 0) ResetToDefaults();
    ApplyPose();
}

void Animator::OnDisable() {
    if (controller_) ResetToDefaults();
}

void Animator::LateUpdate() {
    Advance(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

}  // namespace engine

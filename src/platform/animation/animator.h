#pragma once
// Runs an AnimatorController on an object: holds the parameter values and the current state, advances the state's
// clip each frame (after LateUpdate's game code, in LateUpdate order) and takes transitions whose conditions hold.
// A trigger set during a frame is taken by the animator's next update and stays set until a transition uses it.
// Switching the object off puts the animator back to its default state and parameter values; while it is off,
// parameters read as their defaults and setting them does nothing.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

namespace engine {

class Animator : public Component {
public:
    /// Multiplies every state's speed.
    float speed = 1;
    /// Advances on real time instead of game time (interface animations that play while the clock is paused).
    bool unscaledTime = false;

    /// A clip event passed: its name.
    Event<const std::string&> onEvent;
    /// The current state's clip reached its end (each pass, for a looping clip): the state's name.
    Event<const std::string&> onStateComplete;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    bool HasState(std::string_view state) const;
    /// Switches to the state at once, at the given point of its clip (0..1). An unknown name is logged and ignored.
    void Play(std::string_view state, float normalizedTime = 0);

    /// "" when there is no controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    /// Seconds the current state takes to play once (its clip's length over the state's speed).
    float CurrentStateLength() const;
    /// How far the current state has played: 1 is once through; it goes on counting past 1.
    float CurrentNormalizedTime() const;

    /// Advances by `seconds` of animation time; the frame does this in LateUpdate.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    const AnimatorState* Current() const;
    void ResetToDefaults();
    void Enter(int state, float time);
    void ApplyPose();
    void FireEvents(float from, float to, bool includeFrom);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool TakeTransition();
    int Parameter(std::string_view name, ParameterType type) const;
    bool Live() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;  // one per controller parameter
    int state_ = -1;
    float time_ = 0;     // seconds into the current state's clip, not wrapped
    bool fresh_ = true;  // no step has run in this state yet (events at its start are still due)
    std::vector<Ref<Object>> targets_;
    bool resolved_ = false;  // targets_ found for the current state
};

}  // namespace engine

#pragma once
// The state machine an Animator runs: named states each playing a clip, parameters, and transitions between states
// taken when their conditions hold. Controllers are immutable once built and shared by every animator that uses them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace engine {

enum class ParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;  ///< bools and triggers: 0 or 1
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter = 0;  ///< index into the controller's parameters
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    /// Taken only once the state has played this far (1 = once through), when set.
    std::optional<float> exitTime;
    /// An any-state transition may restart the state it leads to only when this is set.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  ///< may be null: an empty state of no length
    float speed = 1;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;

    /// Reads a controller from its JSON text (the format in docs/formats.md). Throws std::runtime_error with the
    /// reason when the text is malformed or names a state, clip or parameter that does not exist.
    static std::shared_ptr<const AnimatorController> FromJson(std::string_view json);
    static std::shared_ptr<const AnimatorController> LoadFile(const std::string& path);
};

/// Builds a controller in code:
///     AnimatorControllerBuilder b("smith");
///     b.Trigger("Attack").State("idle", idle).State("attack", attack);
///     b.Transition("idle", "attack").When("Attack");
///     b.Transition("attack", "idle").ExitTime(1);
///     auto controller = b.Build();
class AnimatorControllerBuilder {
public:
    explicit AnimatorControllerBuilder(std::string name);

    AnimatorControllerBuilder& Trigger(std::string name);
    AnimatorControllerBuilder& Bool(std::string name, bool defaultValue = false);
    AnimatorControllerBuilder& Int(std::string name, int defaultValue = 0);
    AnimatorControllerBuilder& Float(std::string name, float defaultValue = 0);
    /// The first state added is the default unless Default names another.
    AnimatorControllerBuilder& State(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    AnimatorControllerBuilder& State(std::string name, AnimationClip clip, float speed = 1);
    AnimatorControllerBuilder& Default(std::string_view state);

    class TransitionBuilder {
    public:
        /// A trigger, or a bool that must be true.
        TransitionBuilder& When(std::string_view parameter);
        TransitionBuilder& When(std::string_view parameter, bool value);
        TransitionBuilder& WhenGreater(std::string_view parameter, float threshold);
        TransitionBuilder& WhenLess(std::string_view parameter, float threshold);
        TransitionBuilder& WhenEquals(std::string_view parameter, int value);
        TransitionBuilder& WhenNotEqual(std::string_view parameter, int value);
        TransitionBuilder& ExitTime(float normalizedTime);
        TransitionBuilder& CanTransitionToSelf(bool can = true);

    private:
        friend class AnimatorControllerBuilder;
        TransitionBuilder(AnimatorControllerBuilder& owner, size_t index) : owner_(owner), index_(index) {}
        TransitionBuilder& Add(std::string_view parameter, AnimatorCondition::Mode mode, float threshold);
        AnimatorControllerBuilder& owner_;
        size_t index_;
    };
    /// A transition between two named states; "" as `from` is any state.
    TransitionBuilder Transition(std::string_view from, std::string_view to);
    TransitionBuilder AnyState(std::string_view to) { return Transition("", to); }

    /// Throws std::logic_error when a transition names a missing state or parameter, or there is no state.
    std::shared_ptr<const AnimatorController> Build();

private:
    AnimatorControllerBuilder& AddParameter(std::string name, ParameterType type, float defaultValue);
    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;

    std::shared_ptr<AnimatorController> controller_;
    std::string defaultName_;
};

}  // namespace engine

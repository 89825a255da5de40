#pragma once
// The animator of a field figure. The creatures speak to it as to a state machine (the booleans "isMove",
// "isAttack" and "isDie", the facing floats "x" and "y", and named triggers); it plays the matching clips on the
// figure's cut-out rigs. A trigger plays its clip once at once, then the figure goes back to the clip of its state.
// Figures that have a back view show it while they face away (y >= 0); every figure mirrors itself facing left.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class SkeletonAnimation;
}

class FieldFigure : public engine::Component {
public:
    struct Clips {
        std::string idle = "idle", move = "run", attack = "atk", die = "die";
        /// Trigger name -> clip name.
        std::map<std::string, std::string, std::less<>> triggers;
        /// The rigs hold "<clip>_back" views for facing away.
        bool backViews = false;
    };

    /// Every rig plays the same clip (the body and the gear it wears).
    std::vector<engine::Ref<engine::SkeletonAnimation>> rigs;
    Clips clips;
    /// Multiplies the clips' speed (attack animations run faster on a faster fighter).
    float speed = 1;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void SetSpeed(float value);
    /// Seconds the clip now playing takes at the present speed.
    float CurrentStateLength() const;
    /// Back to idle, facing the viewer, with no trigger pending (a figure taken from its pool).
    void ResetFigure();

protected:
    void LateUpdate() override;

private:
    std::string StateClip() const;
    void Play(const std::string& clip, bool loop);
    void Face();
    bool Back() const;

    bool isMove_ = false, isAttack_ = false, isDie_ = false;
    float x_ = 0, y_ = -1;
    std::string clip_;
    bool loop_ = true;
    bool oneShot_ = false;
};

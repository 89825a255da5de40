#pragma once
// The screen saver: the game goes on underneath while the screen shows only a dark field with a slowly wandering
// forge mark, so nothing stays lit in one place. A touch anywhere brings the game back.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Object;
}

class BurnInView : public engine::Component {
public:
    static constexpr const char* kName = "BurnIn";
    /// Seconds between two moves of the mark.
    static constexpr float kMoveSeconds = 6;

    engine::Ref<engine::Object> mark;
    bool isOn = false;

    void Show(bool on);

protected:
    void Update() override;

private:
    float untilMove_ = 0;
    int step_ = 0;
};

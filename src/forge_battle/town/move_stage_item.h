#pragma once
// One area button of the stage picker: the area's picture and first stage, a shadow while it is out of reach, and a
// glow on the area that holds the chosen stage.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class Label;
class Object;
class Tween;
class UISprite;
}  // namespace engine
struct StageData;

class MoveStageItem : public engine::Component {
public:
    /// The first stage of the area.
    int32_t stageNum = 0;
    engine::Ref<engine::Label> labelStage;
    engine::Ref<engine::UISprite> iconStage;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> shadow;
    engine::Ref<engine::Tween> glow;

    void Init(const StageData& row);
    /// An area out of reach takes no touch and lies in shadow.
    void SetButtonState(bool enabled);
    /// Only a change does anything; a glow that comes on starts its pulse from the beginning.
    void SetGlow(bool active);
    bool Glowing() const;
};

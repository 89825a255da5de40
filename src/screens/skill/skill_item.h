#pragma once
// One row of the skill tab: a main skill with what it gives now and after the next level, its level and the price
// of that level, paid by the row's button.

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
class SkillData;

class SkillItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/SkillItem";

    engine::Ref<engine::UISprite> Icon;
    engine::Ref<engine::Label> name, desc, nextDesc, level, cost;
    engine::Ref<engine::UISprite> costType;
    /// The upgrade button (a price button of the kit).
    engine::Ref<engine::Object> buttonReinforce;
    /// Played from its start on every upgrade.
    engine::Ref<engine::Tween> reinforceEffect;
    SkillData* data = nullptr;
    /// The price shown, and paid on the click.
    int64_t reinforce_cost = 0;

    void Init(SkillData* skill);
    void UpdateInfo();
    void OnClickReinforce();
};

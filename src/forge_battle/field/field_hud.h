#pragma once
// The field's heads-up labels that follow the run: the spirit's level and experience, the floor, and what is left
// of the floor's bosses, with the name and face of the boss.

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <string>

namespace engine {
class Label;
class UISprite;
}  // namespace engine

class FieldHud : public engine::Component {
public:
    engine::Ref<engine::Label> labelExp, labelFloor, labelBossHp, labelBossName;
    /// The portrait of the floor's boss beside its bar.
    engine::Ref<engine::UISprite> bossFace;

protected:
    void LateUpdate() override;

private:
    /// The boss whose name and face the bar shows, so that they are drawn once per boss.
    std::string shownBoss_;
    void ShowBoss();
};

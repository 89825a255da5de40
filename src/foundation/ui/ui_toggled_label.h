#pragma once
// Recolours a label by the toggle on the same object: one colour while it is on, another while it is off.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/graphics/color.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

class UIToggledLabel : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Color activate = engine::Color::White();
    engine::Color deactivate = engine::Color::White();

    /// Follows the toggle's value; changes are ignored while this component is disabled.
    void Toggle();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Toggle> toggle_;
};

#pragma once
// Swaps a sprite's picture by the toggle on the same object: one picture while it is on, another while it is off.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Toggle;
class UISprite;
}  // namespace engine

class UIToggledSprite : public engine::Component {
public:
    engine::Ref<engine::UISprite> sprite;
    std::string activate, deactivate;

    /// Follows the toggle's value; changes are ignored while this component is disabled.
    void Toggle();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Toggle> toggle_;
};

#pragma once
// One button of a tab row: coloured as selected or not, and the one the row's highlight (UITab) sits under when
// selected. Screens select a button from code through OnActivate.

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/graphics/color.h"

namespace engine {
class Label;
}
class UITab;

class UITabGroup : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Color activeColor = engine::Color::White();
    engine::Color disableColor = engine::Color::White();
    /// Whether this button is the selected one; the template marks the one selected at first.
    bool startTab = false;
    engine::Ref<UITab> tab;

    /// Selects this button (bound to its click).
    void OnActivate();
    /// Shows it as not selected.
    void OnRelease();
    glm::vec3 position() const { return GetObject().WorldPosition(); }

protected:
    void Start() override;
};

#pragma once
// A selector with a circle the player turns by dragging; its select button opens the collection. Nothing in the game
// opens it yet; a screen's control binds it.

#include <glm/vec2.hpp>

#include <array>
#include <functional>

#include "foundation/popups/base_popup.h"

namespace engine {
class Object;
}

class PopupCollectionSelect : public BasePopup {
public:
    static constexpr const char* kName = "Panel_CollectionSelect";

    engine::Ref<engine::Object> Select, btnSelect, CircleTransform;
    bool isRotating = false;
    /// Positions in interface world units.
    glm::vec2 circleScreenPos{0};
    glm::vec2 inputPrevious{0}, inputCurrent{0};
    float rotateAngle = 0;
    std::array<float, 3> goalAngle{0, 120, 240};
    /// Where the pointer is, in interface world units (the template reads the real pointer).
    std::function<glm::vec2()> pointer;

    void Open() override;
    void OnPressCircle();
    void OnReleaseCircle();
    void ClickSelect();

protected:
    void Update() override;

private:
    /// The circle's turn when the press began.
    float pressRotation_ = 0;
};

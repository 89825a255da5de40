/*
 * Turns a circle with the pointer while it is pressed, and hides the select objects until release.
 * OnPressCircle records the pointer and the circle's rotation, and Update works from those
 * starting values each time, so rounding does not build up. Open must run first, as it stores the
 * centre that angles are measured from.
 */
#include "screens/inventory/popup_collection_select.h"

#include <glm/vec3.hpp>

#include "foundation/data/global.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"

namespace {

float AngleOf(glm::vec2 v) {
    return Global::VecToDeg(glm::vec3(v, 0));
}

}  // namespace

void PopupCollectionSelect::Open() {
    if (auto* circle = CircleTransform.TryGet()) circleScreenPos = glm::vec2(circle->WorldPosition());
}

void PopupCollectionSelect::OnPressCircle() {
    isRotating = true;
    inputPrevious = inputCurrent = pointer ? pointer() : glm::vec2(0);
    if (auto* circle = CircleTransform.TryGet()) pressRotation_ = circle->localRotation;
    if (auto* o = Select.TryGet()) o->SetActive(false);
    if (auto* o = btnSelect.TryGet()) o->SetActive(false);
}

void PopupCollectionSelect::OnReleaseCircle() {
    isRotating = false;
    if (auto* o = Select.TryGet()) o->SetActive(true);
    if (auto* o = btnSelect.TryGet()) o->SetActive(true);
}

void PopupCollectionSelect::ClickSelect() {
    Close();
    if (auto* ui = UIManager::I()) ui->ShowCollectionPopup();
}

void PopupCollectionSelect::Update() {
    if (!isRotating || !pointer) return;
    inputCurrent = pointer();
    if (inputCurrent == inputPrevious) return;
    auto* circle = CircleTransform.TryGet();
    if (!circle) return;
    // The circle turns with the finger: by the clockwise angle swept since the press, on top of where it stood.
    const float swept = AngleOf(inputCurrent - circleScreenPos) - AngleOf(inputPrevious - circleScreenPos);
    // Rotation is stored with the opposite sign: from 30 with a sweep of -10 this gives -40,
    // wrapped to 320, and the circle is set to -320, the same as 40.
    float clockwise = -pressRotation_ + swept;
    while (clockwise < 0)
        clockwise += 360;
    while (clockwise >= 360)
        clockwise -= 360;
    circle->localRotation = -clockwise;
}

#pragma once
// The tutorial's look over the live screen: a shade with a lit window cut out around the target, a pointing hand,
// the speech box, and the full-screen catcher of the "tap to go on" steps. It only draws; the runner decides.

#include <glm/vec2.hpp>

#include <array>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/rect.h"

namespace engine {
class UISprite;
class Widget;
}  // namespace engine

class TutorialOverlay : public engine::Component {
public:
    /// The four shade pieces around the window: below, above, left and right of it.
    std::array<engine::Ref<engine::UISprite>, 4> shade;
    engine::Ref<engine::Widget> window;  ///< the runner's blind area
    engine::Ref<engine::Object> hand, messageBox, catcher, waitForTouch;
    /// The speech box's parts that change height with the text.
    engine::Ref<engine::Widget> boxBack;

    void ShowWindow(glm::vec2 size);
    void HideWindow();
    /// Keeps the window over the target (its widget's middle, or its position) plus the offset.
    void FollowTarget(const engine::Object& target, glm::vec2 offset);
    /// Puts the speech box at a relative place on the screen, away from the window when they would overlap.
    void PlaceMessageBox(glm::vec2 anchor);
    void ShowWaitForTouch(bool show);
    /// Lays the shade out again for the screen and the window.
    void Relayout();

private:
    engine::Rect Screen() const;
    void PlaceShade();
    void PlaceHand();
    void KeepBoxClear();

    glm::vec2 requested_{0, 0};
    glm::vec2 anchor_{0.5f, 0.72f};
    bool windowShown_ = false;
};

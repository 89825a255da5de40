#pragma once
// A scroll view moves its panel's object under a fixed clip window: dragged by the pointer, it keeps the pointer's
// momentum on release, stretches elastically past its ends and springs back; the wheel scrolls it in steps. It runs
// on real time, so it scrolls while the game is paused.

#include <glm/vec2.hpp>

#include <functional>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/ui/rect.h"

namespace engine {

class Panel;

class ScrollView : public Component {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    static constexpr float kWheelStep = 90;           ///< units per wheel notch
    static constexpr float kDampening = 6;            ///< momentum decay per second (exponential)
    static constexpr float kSpringStrength = 13;      ///< how fast an overshoot springs back
    static constexpr float kElasticResistance = 0.5;  ///< share of a drag that moves content past its ends

    Movement movement = Movement::Vertical;
    /// A press on the window itself (between rows) drags the view.
    bool dragArea = true;
    /// Content smaller than the window does not drag.
    bool disableDragIfFits = true;
    bool restrictWithinPanel = true;
    float momentumAmount = 1;

    /// Fired when a drag ends (the centring listens here).
    Event<> onDragFinished;
    /// Replaces the bounds measured from the widgets below (a recycled list knows its full extent).
    std::function<Rect()> boundsOverride;

    Panel& GetPanel() const;
    /// The window in the scroll view's own units.
    Rect View() const;
    /// The contents' rectangle in the scroll view's own units.
    Rect ContentBounds() const;
    bool ContainsWorld(glm::vec2 world) const;
    bool IsDragging() const { return dragging_; }
    glm::vec2 Velocity() const { return velocity_; }

    /// Moves the contents by `delta` in the parent's units (the window stays).
    void MoveRelative(glm::vec2 delta);
    /// Puts the contents at their start: the top for a vertical list, the left for a horizontal one.
    void ResetPosition();
    /// How far the contents must move to lie within the window (zero when they do).
    glm::vec2 ConstrainOffset() const;
    /// Brings the contents back within the window, at once or by spring.
    void RestrictWithinBounds(bool instant);
    /// Springs the contents `delta` from where they are now; `finished` runs on arrival. A drag cancels it.
    void SpringBy(glm::vec2 delta, float strength, std::function<void()> finished = {});
    /// Scrolls just enough to show a descendant fully.
    void ScrollToChild(const Object& child, bool instant = false);
    bool IsSpringing() const { return spring_.has_value(); }

    // Pointer driving, from the root.
    void BeginDrag();
    void Drag(glm::vec2 worldDelta);
    void EndDrag();
    void Scroll(float notches);

protected:
    void Update() override;
    void OnDisable() override;

private:
    glm::vec2 Axis() const;
    glm::vec2 WorldToMove(glm::vec2 worldDelta) const;
    bool ShouldMove() const;

    bool dragging_ = false;
    glm::vec2 velocity_{0};
    glm::vec2 pendingDrag_{0};
    struct Spring {
        glm::vec2 target;
        float strength;
        std::function<void()> finished;
    };
    std::optional<Spring> spring_;
};

}  // namespace engine

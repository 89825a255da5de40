#pragma once
// The mark on an interface object that a tutorial step can point at. A marked object registers with the tutorial
// runner while it lives; a click on it tells the runner that its kind of step was answered.

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/ui/pointer_handler.h"
#include "screens/tutorial/tutorial_data.h"

class TutorialBehaviour : public engine::Component, public engine::PointerHandler {
public:
    /// Where the speech box rests while this target is active: relative x and y on the screen.
    static constexpr glm::vec2 kDefaultMessageBox{0.5f, 0.72f};

    TutorialOrderType orderType = TutorialOrderType::None;  ///< None: not registered when made
    TutorialTrigger trigger = TutorialTrigger::OnClick;
    glm::vec2 messageBox = kDefaultMessageBox;
    /// The highlight window's size; zero takes the target's own size with a margin.
    glm::vec2 blindAreaSize{0, 0};
    glm::vec2 blindOffset{0, 0};
    /// No window, only the message.
    bool fullBlind = false;

    /// Registers with the runner. Code that marks an object at run time sets the fields first.
    void Init();
    /// Reports the click to the runner once the frame is over, after the target's own handlers ran.
    void OnClick();
    /// A target without a button answers its touch here; one with a button answers through the button's click.
    void OnPointerClick() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// Listens to the button's click: a button that hides or destroys its own object when clicked (a buy button
    /// once the purchase is made, a popup's button that closes it) still has its click reported.
    void BindButton();

    bool registered_ = false;
    bool viaButton_ = false;
};

/// Marks `target` as the object that answers steps of `order`, and registers it.
TutorialBehaviour* MarkTutorialTarget(engine::Object& target, TutorialOrderType order,
                                      TutorialTrigger trigger = TutorialTrigger::OnClick, glm::vec2 blindAreaSize = {});

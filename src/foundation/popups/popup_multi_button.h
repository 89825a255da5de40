#pragma once
// A popup with a row of choices: the options given to Init fill the template's buttons in order, and the buttons
// left over are hidden.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class PopupMultiButton;

/// One choice: the template gives its button and label, the opener its text and action.
struct ButtonClass {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> label;
    std::string text;
    std::function<void()> onClick;
    bool closeOnClick = true;
};

class PopupMultiButton : public BasePopup {
public:
    engine::Ref<engine::Label> labelTitle, labelDesc;
    std::vector<ButtonClass> buttonClasses;
    std::function<void(PopupMultiButton&)> openAction;

    /// Shows the title and text and one button per option, in order; a template with fewer buttons than options
    /// shows only as many options as it has buttons.
    void Init(std::string_view title, std::string_view text, const std::vector<ButtonClass>& options);
    /// Runs the choice of the pressed button, then closes unless that choice keeps the popup open.
    void OnClickButton(engine::Button* pressed);

    void Open() override {}
};

#pragma once
// The message box: one centred OK, or a yes/no pair. The one popup that may sit at a fixed depth above the popup
// stack (ad results, account and cloud-save notices).

#include <functional>
#include <string_view>

#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class PopupMessage : public BasePopup {
public:
    engine::Ref<engine::Label> labelTitle, labelDesc, labelOk;
    engine::Ref<engine::Button> buttonOk, buttonCancle;
    std::function<void()> closeAction;
    std::function<void(PopupMessage&)> openAction;
    int customDepth = 0;

    /// The message form: OK (and the back key) close it and run closeAction.
    void Init(std::string_view title, std::string_view text, std::function<void()> closeAction,
              std::function<void(PopupMessage&)> openAction, int depth);
    /// The yes/no form: OK runs the callback and closes; cancel and the back key run the no-action.
    void InitYesNo(std::string_view title, std::string_view text, std::function<void()> okCallback,
                   std::function<void()> noAction, int depth);
    void InitYesNo(std::string_view title, std::string_view text, std::string_view okText,
                   std::function<void()> okCallback, std::function<void()> noAction);

    void Create() override;
    void Open() override;
    void Close() override;
    /// Closes without the close action.
    void CloseOnly() { BaseClose(); }
};

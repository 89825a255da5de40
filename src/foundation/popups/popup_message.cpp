/*
 * Runs a message box, either a notice with one centred OK or a yes/no question. An Init form
 * stores the texts, actions and depth, and Create reads that depth, so Init has to come first.
 * Close runs the stored close action before shutting the box, while OK in the yes/no form goes
 * straight to BaseClose and leaves that action unrun.
 */
#include "foundation/popups/popup_message.h"

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace {

void SetText(engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

}  // namespace

void PopupMessage::Init(std::string_view title, std::string_view text, std::function<void()> close,
                        std::function<void(PopupMessage&)> open, int depth) {
    SetText(labelTitle, title);
    SetText(labelDesc, text);
    closeAction = std::move(close);
    openAction = std::move(open);
    customDepth = depth;
    if (auto* ok = buttonOk.TryGet()) ok->GetObject().localPosition.x = 0;
    if (auto* cancel = buttonCancle.TryGet()) cancel->GetObject().SetActive(false);
}

void PopupMessage::InitYesNo(std::string_view title, std::string_view text, std::function<void()> okCallback,
                             std::function<void()> noAction, int depth) {
    SetText(labelTitle, title);
    SetText(labelDesc, text);
    customDepth = depth;
    closeAction = std::move(noAction);
    if (auto* ok = buttonOk.TryGet()) {
        // Earlier listeners are dropped, so OK answers with this callback alone.
        ok->onClick.Clear();
        ok->onClick.Add(*this, [this, cb = std::move(okCallback)] {
            if (cb) cb();
            BaseClose();
        });
    }
}

void PopupMessage::InitYesNo(std::string_view title, std::string_view text, std::string_view okText,
                             std::function<void()> okCallback, std::function<void()> noAction) {
    InitYesNo(title, text, std::move(okCallback), std::move(noAction), 0);
    SetText(labelOk, okText);
}

void PopupMessage::Create() {
    // Depth 0 leaves the setup to BasePopup::Create. Another depth goes onto the panel as it is,
    // and this method then registers the popup and marks it opened itself.
    if (customDepth == 0) {
        BasePopup::Create();
        return;
    }
    if (auto* p = panel.TryGet()) p->depth = customDepth;
    Register();
    SetState(STATE::OPENED);
}

void PopupMessage::Open() {
    if (openAction) openAction(*this);
}

void PopupMessage::Close() {
    if (state == STATE::CLOSE) return;
    auto action = std::move(closeAction);
    // Emptied before the action runs, so an action that calls Close again is not run twice.
    closeAction = nullptr;
    if (action) action();
    BaseClose();
}

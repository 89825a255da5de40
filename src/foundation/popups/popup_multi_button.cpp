/*
 * Fills a popup's prepared buttons with the caller's options and runs the chosen action on a
 * click. Init copies text and action into the entries that hold a button, and OnClickButton later
 * finds the entry by comparing its button with the pressed one.
 */
#include "foundation/popups/popup_multi_button.h"

#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace {

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

}  // namespace

void PopupMultiButton::Init(std::string_view title, std::string_view text, const std::vector<ButtonClass>& options) {
    SetText(labelTitle, title);
    SetText(labelDesc, text);
    auto next = options.begin();
    for (ButtonClass& entry : buttonClasses) {
        auto* button = entry.button.TryGet();
        // An entry without a button uses up no option; the next entry with a button gets it. With
        // two buttons and one option, the second button is hidden.
        if (!button) continue;
        if (next == options.end()) {
            button->GetObject().SetActive(false);
            continue;
        }
        button->GetObject().SetActive(true);
        entry.text = next->text;
        entry.onClick = next->onClick;
        SetText(entry.label, entry.text);
        ++next;
    }
}

void PopupMultiButton::OnClickButton(engine::Button* pressed) {
    if (!pressed) return;
    for (ButtonClass& entry : buttonClasses) {
        if (entry.button.TryGet() != pressed) continue;
        // The action may close this popup; keep what is needed after it.
        const bool close = entry.closeOnClick;
        auto action = entry.onClick;
        if (action) action();
        if (close && state != STATE::CLOSE) Close();
        return;
    }
}

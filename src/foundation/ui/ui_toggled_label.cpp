/*
 * Awake subscribes to the toggle on its own object and each change recolours the label; without a
 * toggle the component does nothing, and Awake itself sets no colour.
 */
#include "foundation/ui/ui_toggled_label.h"

#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

void UIToggledLabel::Awake() {
    auto* toggle = GetComponent<engine::Toggle>();
    if (!toggle) return;
    toggle_ = toggle->GetRef<engine::Toggle>();
    toggle->onChange.Add(*this, [this] { Toggle(); });
}

void UIToggledLabel::Toggle() {
    auto* toggle = toggle_.TryGet();
    auto* l = label.TryGet();
    if (!Enabled() || !toggle || !l) return;
    l->color = toggle->Value() ? activate : deactivate;
}

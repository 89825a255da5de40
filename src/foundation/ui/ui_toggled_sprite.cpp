/*
 * Awake subscribes to the toggle on its own object and each change swaps the picture; without a
 * toggle the component does nothing, and Awake itself sets no picture.
 */
#include "foundation/ui/ui_toggled_sprite.h"

#include "platform/ui/toggle.h"
#include "platform/ui/ui_sprite.h"

void UIToggledSprite::Awake() {
    auto* toggle = GetComponent<engine::Toggle>();
    if (!toggle) return;
    toggle_ = toggle->GetRef<engine::Toggle>();
    toggle->onChange.Add(*this, [this] { Toggle(); });
}

void UIToggledSprite::Toggle() {
    auto* toggle = toggle_.TryGet();
    auto* s = sprite.TryGet();
    if (!Enabled() || !toggle || !s) return;
    s->SetSprite(toggle->Value() ? activate : deactivate);
}

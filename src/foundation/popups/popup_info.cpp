/*
 * Plays the tween forward, then after a delay in reverse, and closes the popup when that ends.
 */
#include "foundation/popups/popup_info.h"

#include "platform/ui/label.h"
#include "platform/ui/tween.h"

void PopupInfo::Init(std::string_view text) {
    if (auto* l = labelDesc.TryGet()) l->SetText(text);
}

void PopupInfo::Open() {
    auto* t = tween.TryGet();
    if (!t) return;
    t->SetEnabled(true);
    t->onFinished.Clear();
    t->onFinished.Add(*this, [this] {
        auto* tw = tween.TryGet();
        if (!tw) return;
        tw->delay = kStaySeconds;
        // Without this the end of the reverse run would call this handler again and start another
        // one.
        tw->onFinished.Clear();
        tw->onFinished.Add(*this, [this] { Close(); });
        tw->PlayReverse();
    });
    t->PlayForward();
}

/*
 * Gives a popup its opening motion and wires its close button, working on child objects found by
 * name. Children that are absent are skipped. The popup component has to be on the root before the
 * close button is bound, and the parts have to stand at their final positions before the animation
 * is added.
 */
#include "foundation/popups/popup_layout.h"

#include "foundation/popups/base_popup.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/tween.h"

namespace {
constexpr float kOpenSeconds = 0.22f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kStartScale = 0.82f;
constexpr const char* kGrowingParts[] = {"Frame", "Ribbon", "Close", "Body"};
}  // namespace

void AddOpeningAnimation(engine::Object* root) {
    auto* fade = root->AddComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = kFadeSeconds;
    fade->Sample(0);
    fade->PlayForward();
    for (const char* name : kGrowingParts) {
        engine::Object* part = root->FindChild(name);
        if (!part) continue;
        auto* grow = part->AddComponent<engine::TweenScale>();
        grow->from = glm::vec3(kStartScale, kStartScale, 1);
        grow->to = glm::vec3(1);
        grow->duration = kOpenSeconds;
        grow->ease = engine::Ease::EaseOutBack;
        grow->Sample(0);
        grow->PlayForward();
        // A part placed off the centre grows towards the centre too.
        auto* move = part->AddComponent<engine::TweenPosition>();
        // The resting position is read before Sample(0) below moves the part. Offsets shrink by
        // the same factor as the scale, so a part at x = 100 starts at 82 and the frame grows as
        // one piece.
        move->to = part->localPosition;
        move->from = part->localPosition * kStartScale;
        move->duration = kOpenSeconds;
        move->ease = engine::Ease::EaseOutBack;
        move->Sample(0);
        move->PlayForward();
    }
}

void BindCloseButton(engine::Object* root) {
    engine::Object* close = root->FindChild("Close");
    auto* popup = root->GetComponent<BasePopup>();
    if (!close || !popup) return;
    if (auto* button = close->GetComponent<engine::Button>()) button->onClick.Add(*popup, [popup] { popup->Close(); });
}

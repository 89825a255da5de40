#include "screens/inventory/info_item_look.h"

#include <string>

#include "foundation/resources/resource_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"

namespace {

/// The pictures a button had when it was first told whether it acts, to give back when it acts again.
class ButtonLook : public engine::Component {
public:
    std::string normal, pressed;
    float outline = 0;
    bool taken = false;
};

constexpr engine::Color kReadyTop = engine::Color::Rgba8(0xFF, 0xF6, 0xB0);
constexpr engine::Color kReadyBottom = engine::Color::Rgba8(0xFF, 0xA8, 0x2A);
constexpr float kOutline = 2;

}  // namespace

namespace info_item_look {

void SetReacting(engine::Button* button, engine::Label* label, bool reacts) {
    if (button) {
        auto* look = button->GetObject().GetOrAddComponent<ButtonLook>();
        if (!look->taken) {
            look->taken = true;
            look->normal = button->normalSprite;
            look->pressed = button->pressedSprite;
        }
        const std::string disabled(engine::kit_sprites::kButtonDisabled);
        button->normalSprite = reacts ? look->normal : disabled;
        button->pressedSprite = reacts ? look->pressed : disabled;
        if (auto* sprite = button->GetObject().GetComponent<engine::UISprite>())
            sprite->SetSprite(button->normalSprite);
    }
    ResourceManager::SetLabel(reacts, label);
}

void SetReadyLook(engine::Label* label, bool ready) {
    if (!label) return;
    label->style.gradient = ready;
    label->style.gradientTop = kReadyTop;
    label->style.gradientBottom = kReadyBottom;
    // The outline stays: the gold of a full bar's text would melt into the bar's light without it.
    label->style.outline = kOutline;
    label->style.outlineColor = engine::theme::kOutline;
}

void PlayExpGlow(engine::Object* glow) {
    if (!glow) return;
    glow->SetActive(true);
    if (auto* pulse = glow->GetComponent<engine::TweenAlpha>()) {
        pulse->ResetToBeginning();
        pulse->PlayForward();
    }
}

void StopExpGlow(engine::Object* glow) {
    if (glow) glow->SetActive(false);
}

}  // namespace info_item_look

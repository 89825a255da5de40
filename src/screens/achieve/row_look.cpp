/*
 * Switches a row's button between its lit and plain sprites, and greys the icon and figure that go
 * with it.
 */
#include "screens/achieve/row_look.h"

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"

namespace row_look {

namespace ks = engine::kit_sprites;

void LightButton(engine::Button* button, bool lit) {
    if (!button) return;
    const std::string_view normal = lit ? ks::kButtonPrimary : ks::kButtonSecondary;
    // normalSprite doubles as the record of the current look, so repeated redraws stop here.
    if (button->normalSprite == normal) return;
    button->normalSprite = normal;
    button->pressedSprite = lit ? ks::kButtonPrimaryPressed : ks::kButtonSecondaryPressed;
    engine::UISprite* face = button->target.TryGet();
    // A button without a target sprite falls back to the sprite on its own object.
    if (!face) face = button->GetComponent<engine::UISprite>();
    if (face) face->SetSprite(normal);
}

void Dim(engine::UISprite* icon, engine::Label* figure, bool dim) {
    if (icon) icon->grey = dim;
    if (figure) figure->color = dim ? engine::theme::kUnavailable : engine::theme::kValue;
}

}  // namespace row_look

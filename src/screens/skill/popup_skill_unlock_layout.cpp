/*
 * Builds the object tree of the unlock popup and registers that builder under the popup path plus
 * the popup's name. The picture and the name start empty: the references stored while building are
 * what PopupSkillUnlock::Init fills later. The title, description and button caption are looked up
 * once, at build time.
 */
#include <string>

#include "foundation/popups/popup_layout.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "screens/skill/popup_skill_unlock.h"
#include "screens/skill/screen_bind.h"
#include "screens/skill/skill_texts.h"
#include "screens/skill/tab_skill.h"

namespace {

namespace kit = engine::kit;

constexpr glm::vec2 kSize{520, 520};
constexpr float kIcon = 150;
// With each part centred on its y, nothing overlaps: the icon covers 5 to 155, the name -60 to
// -20, the description -108 to -72 and the button -217 to -133.
constexpr float kIconY = 80;
constexpr float kNameY = -40;
constexpr float kDescY = -90;
constexpr float kTextWidth = 440;
constexpr glm::vec2 kButton{240, 84};
constexpr float kButtonY = -175;

engine::Object* BuildSkillUnlock(engine::Object* parent) {
    engine::Object* root =
        kit::MakePopupFrame(parent, PopupSkillUnlock::kName, screen_bind::Text(Text_Skill_Unlocked), kSize);
    auto* popup = root->AddComponent<PopupSkillUnlock>();
    popup->panel = root->GetComponent<engine::Panel>()->GetRef<engine::Panel>();
    BindCloseButton(root);
    AddOpeningAnimation(root);
    engine::Object* body = root->FindChild("Body");
    engine::Object* frame = kit::MakeIconFrame(body, "Skill", engine::kit_sprites::kIconFrame, "", kIcon);
    frame->localPosition.y = kIconY;
    popup->spriteReward = frame->FindChild("Icon")->GetComponent<engine::UISprite>()->GetRef<engine::UISprite>();
    engine::Object* name =
        kit::MakeLabel(body, "Name", "", engine::theme::Heading(), engine::theme::kHeading, {kTextWidth, 40});
    name->localPosition.y = kNameY;
    popup->labelReward = name->GetComponent<engine::Label>()->GetRef<engine::Label>();
    kit::MakeLabel(body, "Desc", screen_bind::Text(Text_Skill_UnlockedDesc), engine::theme::Body(),
                   engine::theme::kText, {kTextWidth, 36})
        ->localPosition.y = kDescY;
    engine::Object* ok =
        kit::MakeButton(body, "Confirm", kit::ButtonKind::Primary, screen_bind::Text(Text_UI_Confirm), kButton);
    ok->localPosition.y = kButtonY;
    // Passing the popup as the listener's owner ties the raw pointer captured here to the popup's
    // life.
    ok->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->Close(); });
    return root;
}

}  // namespace

// One call registers both templates, so the row needs no separate registration.
void RegisterSkillTemplates() {
    RegisterSkillRowTemplate();
    engine::Templates::Register(std::string(UIManager::popupPath) + "/" + PopupSkillUnlock::kName, BuildSkillUnlock);
}

/*
 * Builds the shared popups in code and registers each builder under the prefab path it is asked
 * for by. A builder makes the frame from the UI kit, adds the popup component and hands it
 * references to the parts it drives later. The message box and the choice popup get the opening
 * sound, while the toast has a fade of its own. Registration has to run before the first of these
 * paths is instantiated.
 */
#include "foundation/popups/shared_popup_templates.h"

#include "foundation/popups/popup_info.h"
#include "foundation/popups/popup_layout.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/popup_multi_button_layout.h"
#include "foundation/popups/reward_popup_templates.h"
#include "foundation/sound/g_sound_player.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"

namespace {

namespace kit = engine::kit;

constexpr glm::vec2 kMessageSize{520, 360};
constexpr glm::vec2 kMessageText{460, 150};
constexpr glm::vec2 kMessageButton{180, 72};
constexpr float kMessageButtonY = -100;
// Distance of each button from the middle: at -110 and 110 the centres are 220 apart, so buttons
// 180 wide leave a gap of 40.
constexpr float kMessageButtonX = 110;
constexpr float kMessageTextY = 30;
constexpr float kToastWidth = 520;
constexpr float kToastY = -180;
constexpr float kToastSeconds = 0.25f;
constexpr const char* kOpenSound = "Effect_UI_Popup_Open";

/// The popup sounds as it comes in.
void AddOpeningSound(engine::Object* root) {
    G_SoundPlayer::TriggerInfo entry;
    entry.trigger = G_SoundPlayer::Trigger::OnShow;
    entry.asset = kOpenSound;
    root->AddComponent<G_SoundPlayer>()->triggerInfo.push_back(entry);
}

// Gives an empty string while there is no localization manager, so a popup can be built without
// one, with blank captions.
std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

// The title and text start empty and are reached later through the references set here. The button
// captions are looked up once, while the box is being built.
engine::Object* BuildMessage(engine::Object* parent) {
    engine::Object* root = kit::MakePopupFrame(parent, "Panel_Message", "", kMessageSize);
    auto* popup = root->AddComponent<PopupMessage>();
    popup->panel = root->GetComponent<engine::Panel>()->GetRef<engine::Panel>();
    engine::Object* body = root->FindChild("Body");
    // The parts are found by name and used without a null check, so "Body", "Ribbon/Title" and
    // "Label" must match the names the kit gives them.
    popup->labelTitle = root->Find("Ribbon/Title")->GetComponent<engine::Label>()->GetRef<engine::Label>();
    engine::Object* desc = kit::MakeLabel(body, "Desc", "", engine::theme::Body(), engine::theme::kText, kMessageText);
    desc->localPosition.y = kMessageTextY;
    desc->GetComponent<engine::Label>()->maxLines = 4;
    popup->labelDesc = desc->GetComponent<engine::Label>()->GetRef<engine::Label>();

    engine::Object* ok = kit::MakeButton(body, "Ok", kit::ButtonKind::Primary, Text(Text_UI_Confirm), kMessageButton);
    ok->localPosition = {kMessageButtonX, kMessageButtonY, 0};
    popup->buttonOk = ok->GetComponent<engine::Button>()->GetRef<engine::Button>();
    popup->labelOk = ok->Find("Label")->GetComponent<engine::Label>()->GetRef<engine::Label>();
    engine::Object* cancel =
        kit::MakeButton(body, "Cancel", kit::ButtonKind::Secondary, Text(Text_UI_Cancel), kMessageButton);
    cancel->localPosition = {-kMessageButtonX, kMessageButtonY, 0};
    popup->buttonCancle = cancel->GetComponent<engine::Button>()->GetRef<engine::Button>();
    // Both buttons do no more than close the box here; what a confirmation leads to has to be
    // added by whoever opens it.
    for (engine::Button* b : {ok->GetComponent<engine::Button>(), cancel->GetComponent<engine::Button>()})
        b->onClick.Add(*popup, [popup] { popup->Close(); });
    BindCloseButton(root);
    AddOpeningAnimation(root);
    AddOpeningSound(root);
    return root;
}

engine::Object* BuildChoices(engine::Object* parent) {
    engine::Object* root = BuildMultiButtonPopup(parent);
    AddOpeningSound(root);
    return root;
}

engine::Object* BuildToast(engine::Object* parent) {
    engine::Object* root = kit::MakeToast(parent, "Panel_Info", "", kToastWidth);
    root->localPosition.y = kToastY;
    auto* popup = root->AddComponent<PopupInfo>();
    popup->panel = root->GetComponent<engine::Panel>()->GetRef<engine::Panel>();
    popup->labelDesc = root->Find("Background/Label")->GetComponent<engine::Label>()->GetRef<engine::Label>();
    // The fade is expected to come with the kit's toast; it is set up here, not added.
    auto* fade = root->GetComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = kToastSeconds;
    // Applies the start of the fade at once, so the toast doesn't flash at full opacity before the
    // tween first runs.
    fade->Sample(0);
    popup->tween = fade->GetRef<engine::Tween>();
    return root;
}

}  // namespace

void RegisterSharedPopupTemplates() {
    engine::Templates::Register("Prefabs/Popups/Panel_Message", BuildMessage);
    engine::Templates::Register("Prefabs/Popups/Panel_Info", BuildToast);
    engine::Templates::Register("Prefabs/Popups/Panel_CostumeShortcut", BuildChoices);
    // The reward popups are registered along with these, so start-up needs just this one call.
    RegisterRewardPopupTemplates();
}

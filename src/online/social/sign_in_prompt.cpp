/*
 * Builds a popup with the player's picture, name and two buttons, and turns the first press into a
 * single call of the caller's answer. The three buttons share one stored callback, which is
 * emptied on first use. Nothing is kept after Present returns except what the button handlers
 * capture, so the popup lives until it is answered or destroyed from elsewhere.
 */
#include "online/social/sign_in_prompt.h"

#include <memory>

#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/services/games_service.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"

namespace online {

namespace {

constexpr glm::vec2 kSize{520, 380};
constexpr glm::vec2 kPictureSize{110, 110};
constexpr glm::vec2 kNameSize{440, 50};
constexpr glm::vec2 kButtonSize{200, 80};
constexpr float kPictureY = 60;
constexpr float kNameY = -20;
constexpr float kButtonY = -110;
// The button centres lie 2 * 115 = 230 apart; with a width of 200 that leaves a gap of 30.
constexpr float kButtonX = 115;
constexpr const char* kPicture = "face_hero_squire";

std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

}  // namespace

void SignInPrompt::Present(const engine::GamesPlayer& player, std::function<void(bool)> answer) {
    engine::UIRoot* ui =
        engine::World::Exists() ? engine::World::Current().FindObjectOfType<engine::UIRoot>() : nullptr;
    if (!ui) {
        // Here the answer runs before Present returns, so the caller must be ready for it at once.
        answer(true);
        return;
    }
    engine::Object* root = engine::kit::MakePopupFrame(&ui->GetObject(), "SignInPrompt", Text(Text_UI_Login), kSize);
    if (auto* panel = root->GetComponent<engine::Panel>()) panel->depth = kDepth;
    engine::Object* body = root->Find("Body");
    // A frame without a Body child holds the contents itself.
    engine::Object* holder = body ? body : root;
    engine::kit::MakeSprite(holder, "Picture", kPicture, kPictureSize)->localPosition = {0, kPictureY, 0};
    engine::kit::MakeLabel(holder, "Name", player.displayName, engine::TextStyle{}, engine::Color::White(), kNameSize)
        ->localPosition = {0, kNameY, 0};
    engine::Object* yes =
        engine::kit::MakeButton(holder, "Yes", engine::kit::ButtonKind::Primary, Text(Text_UI_Login), kButtonSize);
    yes->localPosition = {kButtonX, kButtonY, 0};
    engine::Object* no =
        engine::kit::MakeButton(holder, "No", engine::kit::ButtonKind::Secondary, Text(Text_UI_Cancel), kButtonSize);
    no->localPosition = {-kButtonX, kButtonY, 0};

    // One answer, whichever button is pressed first; the prompt goes with it.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(answer));
    // A reference that can be tested, since the popup may already be gone when a handler runs.
    engine::Ref<engine::Object> self = root->GetRef();
    auto choose = [shared, self](bool choice) {
        // The callback is moved out and the shared one cleared before anything else runs, so a
        // second press finds nothing to call. The popup is destroyed before the call, so the
        // answer may open another one.
        auto call = std::move(*shared);
        *shared = nullptr;
        if (auto* o = self.TryGet()) engine::Object::Destroy(o);
        if (call) call(choice);
    };
    for (auto [object, choice] : {std::pair{yes, true}, std::pair{no, false}, std::pair{root->Find("Close"), false}})
        if (object)
            if (auto* button = object->GetComponent<engine::Button>())
                button->onClick.Add(*object, [choose, choice = choice] { choose(choice); });
}

}  // namespace online

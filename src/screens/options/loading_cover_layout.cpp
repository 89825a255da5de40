#include "foundation/popups/popup_loading.h"
#include "platform/core/object.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/options/options_layout.h"
#include "screens/options/options_texts.h"

namespace options_layout {
namespace {

/// Above the popup stack and the fixed-depth notices of a failed video, below the account notices and the video.
constexpr int kLoadingDepth = 1900;
/// A quick answer never shows the cover: it fades in only once the wait has lasted a moment.
constexpr float kShowDelay = 0.3f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kCover = 4000;
constexpr float kCoverAlpha = 0.55f;
constexpr glm::vec2 kGear{96, 96};
constexpr float kGearY = 30;
constexpr float kTurnSeconds = 1.6f;
constexpr glm::vec2 kTextSize{400, 40};
constexpr float kTextY = -50;

}  // namespace

engine::Object* BuildLoadingCover(engine::Object* parent) {
    engine::Object* root = engine::Object::Create(kLoadingCoverName, parent);
    root->AddComponent<engine::Panel>()->depth = kLoadingDepth;
    root->AddComponent<PopupLoading>();
    auto* fade = root->AddComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->delay = kShowDelay;
    fade->duration = kFadeSeconds;
    // The cover takes every touch that reaches it, so nothing behind it is pressed while the game waits.
    engine::Object* cover = engine::kit::MakeSprite(root, "Cover", engine::kit_sprites::kDim, glm::vec2(kCover));
    auto* coverSprite = cover->GetComponent<engine::UISprite>();
    coverSprite->type = engine::SpriteType::Simple;
    coverSprite->color = engine::Color::Black();
    coverSprite->alpha = kCoverAlpha;
    coverSprite->touchable = true;

    // The forge's gear turns on real time: the game clock stands still while a video plays.
    engine::Object* gear = engine::kit::MakeSprite(root, "Gear", "icon_options", kGear);
    gear->localPosition = {0, kGearY, 0};
    auto* turn = gear->AddComponent<engine::TweenRotation>();
    turn->from = 0;
    turn->to = -360;
    turn->duration = kTurnSeconds;
    turn->style = engine::Tween::Style::Loop;
    turn->PlayForward();

    MakeText(root, "Text", Text(Text_Options_Loading), engine::theme::Heading(), engine::theme::kText, kTextSize,
             {0, kTextY});
    root->SetActive(false);
    return root;
}

}  // namespace options_layout

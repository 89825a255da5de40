/*
 * Builds the screen saver's object tree and leaves it hidden until BurnInView::Show turns it on. A
 * black, touchable cover lies behind a Mark object that carries both the logo and the hint, so
 * moving the mark moves the two together. A touch on the cover goes to UIManager and not to the
 * view itself.
 */
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "screens/options/burn_in.h"
#include "screens/options/options_layout.h"
#include "screens/options/options_texts.h"

namespace options_layout {
namespace {

/// Above the popups and below the exception screen.
constexpr int kBurnInDepth = 4500;
constexpr float kCover = 4000;
constexpr glm::vec2 kLogo{240, 120};
constexpr float kLogoAlpha = 0.35f;
// The logo reaches 60 below its centre and the hint, 30 high, begins at -69, which leaves 9
// between them.
constexpr float kHintY = -84;
constexpr float kHintAlpha = 0.45f;

}  // namespace

engine::Object* BuildBurnIn(engine::Object* parent) {
    engine::Object* root = engine::Object::Create(BurnInView::kName, parent);
    root->AddComponent<engine::Panel>()->depth = kBurnInDepth;
    engine::Object* cover = engine::kit::MakeSprite(root, "Cover", engine::kit_sprites::kDim, glm::vec2(kCover));
    auto* coverSprite = cover->GetComponent<engine::UISprite>();
    coverSprite->type = engine::SpriteType::Simple;
    coverSprite->color = engine::Color::Black();
    coverSprite->touchable = true;
    // Any touch brings the game back.
    cover->AddComponent<engine::Button>()->pressScale = false;
    cover->GetComponent<engine::Button>()->onClick.Add(*cover, [] {
        if (auto* ui = UIManager::I()) ui->StopBurnin();
    });

    engine::Object* mark = engine::Object::Create("Mark", root);
    engine::Object* logo = engine::kit::MakeSprite(mark, "Logo", "logo_kelvand", kLogo);
    logo->GetComponent<engine::UISprite>()->alpha = kLogoAlpha;
    engine::Label* hint = MakeText(mark, "Hint", Text(Text_Options_BurnInHint), engine::theme::Note(),
                                   engine::theme::kNote, {400, 30}, {0, kHintY});
    hint->alpha = kHintAlpha;

    auto* view = root->AddComponent<BurnInView>();
    view->mark = mark->GetRef();
    // Starts inactive to match isOn, which is false at first; Show changes both together.
    root->SetActive(false);
    return root;
}

}  // namespace options_layout

/*
 * Builds the enchant and sell popups for runes and registers their builders as templates. Both
 * builders start with Frame, which makes the root, adds the popup component and hands back the
 * body, then add controls and store references in the popup. Texts and pictures that depend on the
 * rune are left empty here and filled by the popup's Init. Child names such as "Icon" and
 * "Price/Amount" link this layout to the parts the kit creates, so a changed name breaks the
 * lookup.
 */
#include <string>

#include "foundation/popups/popup_layout.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "screens/screen_parts.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "screens/rune/popup_enchant_rune.h"
#include "screens/rune/popup_sell_rune.h"
#include "screens/rune/rune_templates.h"
#include "screens/skill/screen_bind.h"
#include "screens/skill/skill_texts.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using screen_bind::Text;

constexpr glm::vec2 kEnchantSize{600, 690};
constexpr glm::vec2 kSellSize{540, 560};
constexpr float kPopupIcon = 128;
// Leaves 40 on either side in the enchant popup, which is 600 wide, and 10 in the sell popup,
// which is 540 wide.
constexpr float kTextWidth = 520;
constexpr glm::vec2 kButton{240, 88};
constexpr float kButtonGap = 24;
// The ability rows and the popup's own positions count from the middle of the body, with y growing
// upwards.
constexpr float kAbilityTop = 64;
constexpr float kAbilityStep = 100;
constexpr float kAbilityBar = 30;

engine::Label* Line(engine::Object* parent, std::string_view name, const engine::TextStyle& style, engine::Color color,
                    glm::vec2 at, float width, float height = 36, engine::HAlign align = engine::HAlign::Center) {
    // The style is copied because the alignment is changed; the caller's style stays as it was.
    engine::TextStyle s = style;
    s.hAlign = align;
    engine::Object* o = kit::MakeLabel(parent, name, "", s, color, {width, height});
    o->localPosition = {at.x, at.y, 0};
    return o->GetComponent<engine::Label>();
}

/// A kit popup frame with its component, its close button bound and its opening animation.
template <class P>
P* Frame(engine::Object* parent, const char* name, int titleId, glm::vec2 size, engine::Object*& body) {
    // The frame must come with a Panel component and a "Body" child. The component is added before
    // the controls because their handlers call into it.
    engine::Object* root = kit::MakePopupFrame(parent, name, Text(titleId), size);
    auto* popup = root->AddComponent<P>();
    popup->panel = root->GetComponent<engine::Panel>()->template GetRef<engine::Panel>();
    BindCloseButton(root);
    AddOpeningAnimation(root);
    body = root->FindChild("Body");
    return popup;
}

/// A rune's grade frame with its picture; returns the frame.
engine::Object* RunePicture(engine::Object* body, float y) {
    // The frame's sprite is the grade and its "Icon" child the rune's picture; the picture name
    // stays empty until Init sets it.
    engine::Object* frame = kit::MakeIconFrame(body, "Rune", engine::kit_sprites::kIconFrame, "", kPopupIcon);
    frame->localPosition.y = y;
    return frame;
}

engine::Object* BuildEnchantRune(engine::Object* parent) {
    engine::Object* body = nullptr;
    auto* popup = Frame<PopupEnchantRune>(parent, PopupEnchantRune::kName, Text_UI_Reinforce, kEnchantSize, body);
    // The usable top is the frame's upper edge at 345 less the ribbon. The picture's upper edge
    // touches it, and the name sits 28 below the picture's lower edge.
    const float top = kEnchantSize.y * 0.5f - theme::kRibbonHeight;
    engine::Object* picture = RunePicture(body, top - kPopupIcon * 0.5f);
    popup->spriteGrade = picture->GetComponent<engine::UISprite>()->GetRef<engine::UISprite>();
    popup->spriteIcon = screens::PartOf<engine::UISprite>(picture, "Icon");
    popup->labelName = Line(body, "Name", theme::Heading(), theme::kHeading, {0, top - kPopupIcon - 28}, kTextWidth)
                           ->GetRef<engine::Label>();
    for (int k = 0; k < RuneData::kAbilityCount; ++k) {
        // Three abilities give text lines at 64, -36 and -136. Each bar lies 38 below its line, so
        // the last one is centred at -174 and ends at -189; a fourth ability would need a taller
        // frame.
        const float y = kAbilityTop - kAbilityStep * float(k);
        popup->labelAbility[size_t(k)] = Line(body, "Ability" + std::to_string(k), theme::Body(), theme::kText, {0, y},
                                              kTextWidth, 34, engine::HAlign::Left)
                                             ->GetRef<engine::Label>();
        engine::Object* bar =
            kit::MakeBar(body, "Fill" + std::to_string(k), kit::BarColor::Blue, {kTextWidth, kAbilityBar}, "");
        bar->localPosition.y = y - 38;
        popup->progAbility[size_t(k)] = bar->GetComponent<engine::ProgressBar>()->GetRef<engine::ProgressBar>();
        // The range text has no line of its own: it uses the label inside the bar, which is why
        // MakeBar gets an empty caption.
        popup->labelEnchant[size_t(k)] = screens::PartOf<engine::Label>(bar, "Label");
    }
    // The button's lower edge rests two paddings above the frame's foot: -345 + 44 puts it on the
    // edge, and the padding lifts it.
    const float buttonY = -kEnchantSize.y * 0.5f + kButton.y * 0.5f + 2 * theme::kPadding;
    engine::Object* enchant = kit::MakePriceButton(body, "Enchant", Text(Text_UI_Reinforce), "", "", kButton);
    enchant->localPosition.y = buttonY;
    enchant->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->OnClickEnchant(); });
    popup->buttonEnchant = enchant->GetRef();
    // The price button is built with an empty amount and icon; InfoUpdate writes both through
    // these references whenever a further enchant is possible.
    popup->labelCost = screens::PartOf<engine::Label>(enchant, "Price/Amount");
    popup->spriteCost = screens::PartOf<engine::UISprite>(enchant, "Price/Icon");
    // Takes the same place as the enchant button. It starts hidden, and InfoUpdate swaps the two
    // once the rune is at its maximum level.
    engine::Object* done = kit::MakeButton(body, "Done", kit::ButtonKind::Primary, Text(Text_UI_Confirm), kButton);
    done->localPosition.y = buttonY;
    done->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->Close(); });
    done->SetActive(false);
    popup->buttonClose = done->GetRef();
    return &popup->GetObject();
}

engine::Object* BuildSellRune(engine::Object* parent) {
    engine::Object* body = nullptr;
    auto* popup = Frame<PopupSellRune>(parent, PopupSellRune::kName, Text_UI_Sell, kSellSize, body);
    engine::Object* picture = RunePicture(body, 120);
    popup->spriteGrade = picture->GetComponent<engine::UISprite>()->GetRef<engine::UISprite>();
    popup->spriteItem = screens::PartOf<engine::UISprite>(picture, "Icon");
    popup->labelName =
        Line(body, "Name", theme::Heading(), theme::kHeading, {0, 28}, kTextWidth)->GetRef<engine::Label>();
    // This line is the same for whichever rune is sold, so it is written here and no reference is
    // kept.
    Line(body, "Desc", theme::Body(), theme::kText, {0, -22}, kTextWidth)->SetText(Text(Text_Rune_SellDesc));
    engine::Object* price = kit::MakeCurrencyChip(body, "Price", "", "", 200);
    price->localPosition.y = -72;
    popup->spriteMoney = screens::PartOf<engine::UISprite>(price, "Icon");
    popup->labelMoney = screens::PartOf<engine::Label>(price, "Amount");
    // Half of 240 + 24 is 132, so the buttons span -252 to -12 and 12 to 252, with the gap of 24
    // in the middle and both inside the 540-wide frame.
    const float x = (kButton.x + kButtonGap) * 0.5f, y = -kSellSize.y * 0.5f + kButton.y * 0.5f + 2 * theme::kPadding;
    engine::Object* cancel = kit::MakeButton(body, "Cancel", kit::ButtonKind::Secondary, Text(Text_UI_Cancel), kButton);
    cancel->localPosition = {-x, y, 0};
    cancel->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->Close(); });
    engine::Object* sell = kit::MakeButton(body, "Sell", kit::ButtonKind::Danger, Text(Text_UI_Sell), kButton);
    sell->localPosition = {x, y, 0};
    // OnClickSell closes the popup itself where that is due, so no Close is bound here; a refused
    // sale has to leave the popup open.
    sell->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->OnClickSell(); });
    return &popup->GetObject();
}

}  // namespace

// Registers the builders without running them. The key is the popup path, a slash and kName, so
// code that asks for one of these popups must form the same string, and this has to run before the
// first such request.
void RegisterRuneTemplates() {
    const std::string path = std::string(UIManager::popupPath) + "/";
    engine::Templates::Register(path + PopupEnchantRune::kName, BuildEnchantRune);
    engine::Templates::Register(path + PopupSellRune::kName, BuildSellRune);
}

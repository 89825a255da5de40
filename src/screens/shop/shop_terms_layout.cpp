// The shop's terms popup: one short paragraph per rule, each behind a brass mark, in a well.

#include <array>

#include "foundation/popups/popup_layout.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/widget.h"
#include "screens/screen_parts.h"
#include "screens/shop/popup_shop_terms.h"
#include "screens/shop/shop_layout.h"
#include "screens/shop/shop_texts.h"

namespace shop_layout {

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;

constexpr glm::vec2 kTermsPopup{580, 720};
constexpr glm::vec2 kWell{520, 560};
constexpr float kWellY = -20;
constexpr float kParagraphWidth = 430;
// Three lines of 32 fill the box, matching the maxLines set below.
constexpr float kParagraphHeight = 96;
// Leaves 10 between paragraphs. Five take 4 * 106 + 96 = 520 of the well's 560; a sixth would need
// 626 and run out of it.
constexpr float kParagraphStep = 106;
constexpr float kMarkSize = 20;
constexpr float kFirstLineHeight = 32;
// -215 - 24 = -239; the mark then spans -249 to -229, inside the well's left edge at -260.
constexpr float kMarkX = -kParagraphWidth * 0.5f - 24;

// Shown from top to bottom in this order; the positions follow from the array's length.
constexpr std::array<int, 5> kParagraphs = {Text_Shop_TermsPayment, Text_Shop_TermsDaily, Text_Shop_TermsVideo,
                                            Text_Shop_TermsLimited, Text_Shop_TermsSave};

/// Paragraphs read from the top left, so that each mark stands beside its first line.
engine::TextStyle Paragraph() {
    engine::TextStyle style = theme::Body();
    style.hAlign = engine::HAlign::Left;
    style.vAlign = engine::VAlign::Top;
    return style;
}

}  // namespace

engine::Object* BuildShopTermsPopup(engine::Object* parent) {
    engine::Object* root =
        kit::MakePopupFrame(parent, PopupShopTerms::kName, screens::UiText(Text_UI_ShopTerms), kTermsPopup);
    BindCloseButton(root);
    AddOpeningAnimation(root);
    auto* popup = root->AddComponent<PopupShopTerms>();
    popup->panel = screens::RefOf<engine::Panel>(root);

    engine::Object* well = kit::MakeWell(root->FindChild("Body"), "Terms", kWell);
    well->localPosition.y = kWellY;
    // Centres the column on the well: the paragraphs lie at 212, 106, 0, -106 and -212.
    const float top = kParagraphStep * float(kParagraphs.size() - 1) * 0.5f;
    for (size_t i = 0; i < kParagraphs.size(); ++i) {
        const float y = top - kParagraphStep * float(i);
        engine::Object* mark = kit::MakeSprite(well, "Mark", engine::kit_sprites::kSliderThumb, glm::vec2(kMarkSize));
        // Raises the mark by (96 - 32) / 2 = 32, from the middle of the box to the middle of its
        // first line.
        mark->localPosition = {kMarkX, y + (kParagraphHeight - kFirstLineHeight) * 0.5f, 0};
        engine::Object* text = kit::MakeLabel(well, "Paragraph", screens::UiText(kParagraphs[i]), Paragraph(),
                                              theme::kText, {kParagraphWidth, kParagraphHeight});
        // -239 + 10 + 12 + 215 = -2, so the text starts 12 past the mark's right edge and spans
        // -217 to 213.
        text->localPosition = {kMarkX + kMarkSize * 0.5f + 12 + kParagraphWidth * 0.5f, y, 0};
        text->GetComponent<engine::Label>()->maxLines = 3;
    }
    return root;
}

}  // namespace shop_layout

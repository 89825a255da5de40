/*
 * Builds the evolution popup with two views laid over each other in the same body. The main view
 * has two cards, an arrow, the level condition and the price button; the done view has one large
 * preview, two texts and a confirm button. Both are built at once and their widgets stored in
 * PopupEvolution, which fills them and switches between the views. The done view starts hidden.
 */
#include "screens/character/popup_evolution_layout.h"

#include "foundation/popups/popup_layout.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "screens/character/character_item.h"
#include "screens/character/character_item_layout.h"
#include "screens/character/evolution_item.h"
#include "screens/character/popup_evolution.h"
#include "screens/screen_parts.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using screens::PartOf;
using screens::RefOf;
using screens::UiText;

constexpr glm::vec2 kPopupSize{620, 780};
constexpr glm::vec2 kCardSize{240, 420};
constexpr glm::vec2 kCardPreview{216, 260};
// The cards sit at -150 and 150. Each is 240 wide, so their inner edges are at -30 and 30, and the
// 60 between them holds the 48 wide arrow.
constexpr float kCardX = 150;
constexpr float kCardY = 90;
constexpr glm::vec2 kArrow{48, 56};
constexpr glm::vec2 kButton{300, 110};
// Shared by the evolve and the confirm button, so the main action stays in the same place when the
// view changes.
constexpr float kButtonY = -270;
// The cards end at 90 - 210 = -120 and the price button begins at -270 + 55 = -215; the condition
// line, 36 high, lies between them from -152 to -188.
constexpr float kRequirementY = -170;
constexpr glm::vec2 kDonePreview{300, 360};
constexpr float kDonePreviewY = 110;
constexpr float kTextWidth = 540;

// The label is created empty and placed by its centre; PopupEvolution or EvolutionItem can fill it
// through the reference the caller keeps.
engine::Label* MakeText(engine::Object* parent, const char* name, const engine::TextStyle& style, engine::Color color,
                        glm::vec2 at, glm::vec2 size) {
    engine::Object* o = kit::MakeLabel(parent, name, "", style, color, size);
    o->localPosition = {at.x, at.y, 0};
    return o->GetComponent<engine::Label>();
}

/// A card: the preview with the form's name above its floor and its levels under it.
EvolutionItem* MakeCard(engine::Object* body, const char* name, float x) {
    // Both cards come from this one function, so the present and the next form keep the same
    // layout and differ only in name and x.
    engine::Object* card = kit::MakePanel(body, name, kCardSize);
    card->localPosition = {x, kCardY, 0};
    auto* item = card->AddComponent<EvolutionItem>();
    CharacterItem* preview = BuildCharacterPreview(card, "Preview", kCardPreview);
    // The preview is 260 high and raised by 60, so it spans 190 to -70 inside a card reaching from
    // 210 to -210. The three text lines at -100, -140 and -174 share the space below it.
    preview->GetObject().localPosition.y = 60;
    item->character = preview->GetRef<CharacterItem>();
    const float w = kCardSize.x - 2 * theme::kPadding;
    item->labelName =
        MakeText(card, "Name", theme::Heading(), theme::kHeading, {0, -100}, {w, 34})->GetRef<engine::Label>();
    item->labelLevel =
        MakeText(card, "Level", theme::Body(), theme::kText, {0, -140}, {w, 30})->GetRef<engine::Label>();
    item->labelMaxLevel =
        MakeText(card, "MaxLevel", theme::Note(), theme::kNote, {0, -174}, {w, 28})->GetRef<engine::Label>();
    return item;
}

void BuildMain(PopupEvolution& popup, engine::Object* body) {
    engine::Object* main = screens::Group(body, "Main");
    popup.Main = main->GetRef();
    popup.character = MakeCard(main, "Now", -kCardX)->GetRef<EvolutionItem>();
    popup.characterNext = MakeCard(main, "Next", kCardX)->GetRef<EvolutionItem>();
    engine::Object* arrow = kit::MakeSprite(main, "Arrow", engine::kit_sprites::kArrowRight, kArrow);
    // Level with the middle of the cards.
    arrow->localPosition.y = kCardY;
    popup.spriteNext = arrow->GetComponent<engine::UISprite>()->GetRef<engine::UISprite>();
    popup.labelReqLevel =
        MakeText(main, "Requirement", theme::Heading(), theme::kText, {0, kRequirementY}, {kTextWidth, 36})
            ->GetRef<engine::Label>();
    // Amount and money icon are left empty here; PopupEvolution::Open puts in the cost of the
    // present form.
    engine::Object* button = kit::MakePriceButton(main, "Evolve", UiText(Text_UI_Evolve), "", "", kButton);
    button->localPosition.y = kButtonY;
    // Kept as the whole object, not as its Button component, because Open hands the object to
    // SetAffordable.
    popup.button = button->GetRef();
    // The path depends on the child names that MakePriceButton gives its parts; the amount and the
    // icon are both looked up under Price.
    popup.labelCost = PartOf<engine::Label>(button, "Price/Amount");
    popup.spriteCostType = PartOf<engine::UISprite>(button, "Price/Icon");
    PopupEvolution* p = &popup;
    button->GetComponent<engine::Button>()->onClick.Add(popup, [p] { p->OnClickEvolution(); });
}

void BuildDone(PopupEvolution& popup, engine::Object* body) {
    engine::Object* done = screens::Group(body, "Done");
    popup.Done = done->GetRef();
    CharacterItem* preview = BuildCharacterPreview(done, "Preview", kDonePreview);
    // The preview covers 290 to -70, the name follows at -110, the description at -170 and the
    // button at -270, so the parts do not overlap.
    preview->GetObject().localPosition.y = kDonePreviewY;
    popup.characterDone = preview->GetRef<CharacterItem>();
    popup.labelName =
        MakeText(done, "Name", theme::Title(), theme::kHeading, {0, -110}, {kTextWidth, 44})->GetRef<engine::Label>();
    engine::Label* desc = MakeText(done, "Desc", theme::Body(), theme::kText, {0, -170}, {kTextWidth, 64});
    // The description can wrap once, for which its box is 64 high; the evolved form's name is part
    // of the text and makes its length vary.
    desc->maxLines = 2;
    popup.labelDesc = desc->GetRef<engine::Label>();
    engine::Object* ok = kit::MakeButton(done, "Ok", kit::ButtonKind::Primary, UiText(Text_UI_Confirm), {240, 84});
    ok->localPosition.y = kButtonY;
    PopupEvolution* p = &popup;
    // Confirming only closes the popup. The evolution was already paid for and saved when this
    // view replaced the cards.
    ok->GetComponent<engine::Button>()->onClick.Add(popup, [p] { p->Close(); });
}

}  // namespace

engine::Object* BuildEvolutionPopup(engine::Object* parent) {
    engine::Object* root = kit::MakePopupFrame(parent, PopupEvolution::kName, UiText(Text_UI_Evolve), kPopupSize);
    auto* popup = root->AddComponent<PopupEvolution>();
    // The popup object carries the panel and the PopupEvolution component side by side.
    popup->panel = RefOf<engine::Panel>(root);
    BindCloseButton(root);
    AddOpeningAnimation(root);
    engine::Object* body = root->FindChild("Body");
    BuildMain(*popup, body);
    BuildDone(*popup, body);
    // Main and Done occupy the same area, so only one may be active. PopupEvolution::Open sets
    // both again each time it runs.
    popup->Done->SetActive(false);
    return root;
}

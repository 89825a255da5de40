/*
 * Builds the stage picker's widget tree and wires it to PopupMoveStage. The builder makes the
 * first area button itself and gives the popup MakeArea as a function, so that Open can add the
 * remaining areas once the stage rows are known. Labels that depend on the player's progress are
 * left empty here, for Open and SetStage to fill, while the title and the move button get their
 * text at once. Clicks and slider moves are passed to the popup's handlers.
 */
#include "forge_battle/town/popup_move_stage_layout.h"

#include <string>

#include "forge_battle/town/move_stage_item.h"
#include "forge_battle/town/popup_move_stage.h"
#include "foundation/popups/popup_layout.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/ease.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/tutorial/tutorial_behaviour.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;

constexpr glm::vec2 kPopup{600, 1000};
constexpr glm::vec2 kList{560, 560};
constexpr float kListY = 60;
constexpr float kArea = 122;
constexpr glm::vec2 kCard{112, 68};
constexpr float kSliderWidth = 440;
constexpr glm::vec2 kMoveButton{240, 80};
constexpr float kGlowLow = 0.35f, kGlowSeconds = 0.7f;

std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

// The component must already be on the object, as the result of the lookup is used unchecked.
template <class T>
engine::Ref<T> RefOf(engine::Object* o) {
    return o->GetComponent<T>()->template GetRef<T>();
}

/// One area button: the area's card, its first stage under it, a shadow with a lock while out of reach, and the
/// pulsing rim of the chosen area.
MoveStageItem* MakeArea(engine::Object* parent, PopupMoveStage* popup) {
    engine::Object* root = kit::MakeButton(parent, "Area", kit::ButtonKind::Secondary, "", glm::vec2(kArea));
    // The button's own caption is hidden, since the card and the stage label take its place.
    root->FindChild("Label")->SetActive(false);
    auto* item = root->AddComponent<MoveStageItem>();
    item->button = RefOf<engine::Button>(root);
    engine::Object* card = kit::MakeSprite(root, "Card", "", kCard);
    card->localPosition.y = 14;
    item->iconStage = RefOf<engine::UISprite>(card);
    engine::Object* label =
        kit::MakeLabel(root, "Stage", "", theme::Figure(theme::kBodySize), theme::kText, {kArea - 12, 30});
    // Works out to -61 + 22 = -39, below the card's 14.
    label->localPosition.y = -kArea * 0.5f + 22;
    item->labelStage = RefOf<engine::Label>(label);

    engine::Object* shadow = kit::MakeSprite(root, "Shadow", engine::kit_sprites::kDim, glm::vec2(kArea - 6));
    auto* shade = shadow->GetComponent<engine::UISprite>();
    shade->color = engine::Color{0, 0, 0, 0.6f};
    // The shade is raised before the lock reads its depth, which keeps the lock one step above it.
    // The glow is raised two steps more than the shade.
    shade->depth += theme::kMarkDepth;
    engine::Object* lock = kit::MakeSprite(shadow, "Lock", engine::kit_sprites::kLock, {40, 48});
    lock->GetComponent<engine::UISprite>()->depth = shade->depth + 1;
    // Shadow and glow both start switched off. SetButtonState later decides the shadow, and
    // SetGlow acts on a change, so the first call that turns the glow on also starts its pulse.
    shadow->SetActive(false);
    item->shadow = shadow->GetRef();

    engine::Object* glow = kit::MakeSprite(root, "Glow", engine::kit_sprites::kIconSelect, glm::vec2(kArea + 10));
    glow->GetComponent<engine::UISprite>()->depth += theme::kMarkDepth + 2;
    auto* pulse = glow->AddComponent<engine::TweenAlpha>();
    // Alpha runs from 1 down to 0.35 in 0.7 seconds and then back, so a full pulse takes 1.4
    // seconds.
    pulse->from = 1;
    pulse->to = kGlowLow;
    pulse->duration = kGlowSeconds;
    pulse->style = engine::Tween::Style::PingPong;
    pulse->ease = engine::Ease::EaseInOut;
    glow->SetActive(false);
    item->glow = pulse->GetRef<engine::Tween>();

    // The item is captured rather than its stage number, which is still 0 here and is set later by
    // Init.
    item->button->onClick.Add(*item, [popup, item] { popup->OnClickStageButton(*item); });
    return item;
}

engine::Object* BuildMoveStage(engine::Object* parent) {
    engine::Object* root = kit::MakePopupFrame(parent, PopupMoveStage::kName, Text(Text_UI_MoveStage), kPopup);
    auto* popup = root->AddComponent<PopupMoveStage>();
    // Set before the list is made, because the list's panel takes its depth from this one.
    popup->panel = RefOf<engine::Panel>(root);
    BindCloseButton(root);
    AddOpeningAnimation(root);
    engine::Object* body = root->FindChild("Body");

    engine::Object* best = kit::MakeLabel(body, "Best", "", theme::Heading(), theme::kHeading, {kList.x, 40});
    // The heading stands above the list's top edge: 60 + 280 + 36 = 376.
    best->localPosition.y = kListY + kList.y * 0.5f + 36;
    popup->labelBestStage = RefOf<engine::Label>(best);

    engine::Object* list = kit::MakeScrollList(body, "Areas", kList, popup->panel->depth + 1);
    list->localPosition.y = kListY;
    popup->panelList.push_back(RefOf<engine::Panel>(list));
    popup->scrollView = RefOf<engine::ScrollView>(list);
    MoveStageItem* first = MakeArea(list, popup);
    // This is cell 0 of the grid that Open continues from index 1, so both use the popup's
    // constants.
    first->GetObject().localPosition = {PopupMoveStage::kFirstColumnX, PopupMoveStage::kFirstRowY, 0};
    popup->stageItem = first->GetRef<MoveStageItem>();
    // Open adds no further buttons while this function is unset. It uses the same builder as the
    // first button, so all areas look and respond alike.
    popup->makeStageItem = [popup](engine::Object* areas) { return MakeArea(areas, popup); };

    // The list's lower edge lies at 60 - 280 = -220. The target label, slider and move button hang
    // from it at -254, -304 and -380, so they follow if the list is moved or resized.
    const float belowList = kListY - kList.y * 0.5f;
    engine::Object* target = kit::MakeLabel(body, "Target", "", theme::Body(), theme::kText, {kList.x, 36});
    target->localPosition.y = belowList - 34;
    popup->labelSelectStage = RefOf<engine::Label>(target);
    engine::Object* slider = kit::MakeSlider(body, "Slider", kSliderWidth, 0);
    slider->localPosition.y = belowList - 84;
    popup->slider = RefOf<engine::Slider>(slider);
    popup->slider->onChange.Add(*popup, [popup] { popup->OnChangeSlider(); });

    engine::Object* move = kit::MakeButton(body, "Move", kit::ButtonKind::Primary, Text(Text_UI_Move), kMoveButton);
    move->localPosition.y = belowList - 160;
    move->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->OnClickMoveStage(); });
    MarkTutorialTarget(*move, TutorialOrderType::MoveStage_Move);
    return root;
}

}  // namespace

void RegisterMoveStageTemplate() {
    // The path ends in the popup's kName, which also names the root object, giving
    // Prefabs/Popups/Panel_MoveStage.
    engine::Templates::Register(std::string("Prefabs/Popups/") + PopupMoveStage::kName, BuildMoveStage);
}

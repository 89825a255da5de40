/*
 * Builds the cloud save preview: stage and level on top, the hero's figure below, then a row of
 * four equipment slots, a warning and two buttons. The builder stores references to the parts in
 * PopupLoadData, whose Init later fills them from the save. Cancel and the frame's close button
 * both lead to Close, while Submit leads to OnClickLoadData. The root is returned without any save
 * data in it.
 */
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "screens/character/character_item.h"
#include "screens/character/character_item_layout.h"
#include "screens/options/options_layout.h"
#include "screens/options/options_texts.h"
#include "screens/options/popup_load_data.h"

namespace options_layout {
namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;

constexpr glm::vec2 kSize{600, 880};
constexpr glm::vec2 kFigure{300, 250};
constexpr float kFigureY = 135;
constexpr float kTextWidth = 520;
constexpr float kSlotSize = 112;
// Distance between slot centres; with slots 112 wide it leaves a gap of 23 between neighbours.
constexpr float kSlotStep = 135;
constexpr float kSlotY = -60;
constexpr float kSlotNameY = -142;
constexpr glm::vec2 kButton{220, 80};
// Half the distance between the button centres: each button is 220 wide and spans 15 to 235 on its
// side, leaving 30 between them.
constexpr float kButtonX = 125;
constexpr float kButtonY = -338;

}  // namespace

engine::Object* BuildLoadData(engine::Object* parent) {
    engine::Object* body = nullptr;
    engine::Object* root = Frame(parent, PopupLoadData::kName, Text(Text_Options_CloudSave), kSize, body);
    auto* popup = root->AddComponent<PopupLoadData>();
    popup->panel = root->GetComponent<engine::Panel>()->GetRef<engine::Panel>();
    root->FindChild("Close")->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->Close(); });

    // The stage and level labels start empty because their values come from the save, which is
    // first known in Init.
    popup->labelHighStage = MakeText(body, "HighStage", "", theme::Title(), theme::kValue, {kTextWidth, 48}, {0, 335})
                                ->GetRef<engine::Label>();
    popup->labelLevel = MakeText(body, "Level", "", theme::Heading(), theme::kText, {kTextWidth, 40}, {0, 290})
                            ->GetRef<engine::Label>();

    CharacterItem* figure = BuildCharacterPreview(body, "Character", kFigure);
    figure->GetObject().localPosition.y = kFigureY;
    popup->character = figure->GetRef<CharacterItem>();

    // Pairs a slot member of the popup with its object name and title, so that one loop can build
    // the row and bind each root. A new slot needs its member in PopupLoadData and a ShowSlot call
    // in Init.
    struct SlotPlace {
        PopupLoadData::Slot PopupLoadData::*slot;
        const char* name;
        int text;
    };
    const SlotPlace slots[] = {{&PopupLoadData::weapon, "Weapon", Text_UI_Weapon},
                               {&PopupLoadData::shield, "Shield", Text_UI_Armor},
                               {&PopupLoadData::aura, "Aura", Text_UI_Aura},
                               {&PopupLoadData::ring, "Ring", Text_UI_Ring}};
    for (size_t i = 0; i < std::size(slots); ++i) {
        // Centres the four slots around zero: i = 0 to 3 gives -202.5, -67.5, 67.5 and 202.5. The
        // 1.5 is half of the last index and must change with the number of slots.
        const float x = kSlotStep * (float(i) - 1.5f);
        // ShowSlot later searches this frame for its "Icon" and "Level" children, and "null" is
        // also the picture it gives an empty slot.
        engine::Object* frame =
            kit::MakeIconFrame(body, slots[i].name, engine::kit_sprites::kIconFrame, "null", kSlotSize);
        frame->localPosition = {x, kSlotY, 0};
        (popup->*slots[i].slot).root = frame->GetRef();
        // Eight less than the step, so that neighbouring names cannot touch.
        MakeText(body, "SlotName", Text(slots[i].text), theme::Note(), theme::kNote, {kSlotStep - 8, 30},
                 {x, kSlotNameY});
    }
    engine::Label* warning = MakeText(body, "Warning", Text(Text_Options_CloudSaveWarning), theme::Body(), theme::kText,
                                      {kTextWidth, 80}, {0, -225});
    warning->maxLines = 2;

    // Built without a text, since the caller of Init chooses the wording; labelCancel below is how
    // Init reaches it.
    engine::Button* cancel = MakeButton(body, "Cancel", kit::ButtonKind::Secondary, "", kButton, {-kButtonX, kButtonY});
    cancel->onClick.Add(*popup, [popup] { popup->Close(); });
    popup->labelCancel = cancel->GetObject().Find("Label")->GetComponent<engine::Label>()->GetRef<engine::Label>();
    MakeButton(body, "Submit", kit::ButtonKind::Primary, Text(Text_UI_Load), kButton, {kButtonX, kButtonY})
        ->onClick.Add(*popup, [popup] { popup->OnClickLoadData(); });
    return root;
}

}  // namespace options_layout

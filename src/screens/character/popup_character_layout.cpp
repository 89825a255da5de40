/*
 * Builds the spirit's dressing popup in code and fills the reference fields that PopupCharacter
 * works through. BuildCharacterPopup makes the frame and the component first, then stacks the
 * sections from the top down: figure with slots, stats, item strip, info panel and equip button.
 * Each helper gets the y it starts from and writes the widgets it makes into the popup, so the
 * popup's fields are set as building goes on. Taps on slots, arrows and the equip button are wired
 * here to the popup's methods. The texts of level, stats and items are not set here; those labels
 * start out empty.
 */
#include "screens/character/popup_character_layout.h"

#include <string>

#include "foundation/popups/popup_layout.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/scroll_item.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"
#include "screens/character/character_item.h"
#include "screens/character/character_item_layout.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/info_item_layout.h"
#include "screens/inventory/inventory_layout.h"
#include "screens/inventory/inventory_texts.h"
#include "screens/character/popup_character.h"
#include "screens/screen_parts.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using inventory_layout::Text;
using screens::RefOf;

constexpr float kWidth = 592;
constexpr float kSlot = 80;
// The caption's height enters both the slot step and kFigure, so a change here moves the second
// row and resizes the figure together.
constexpr float kSlotLabel = 24;
constexpr float kSlotTop = 4;
constexpr float kSlotRowGap = 8;
/// The figure is as tall as the two rows of slots beside it.
constexpr float kFigure = kSlotTop + 2 * (kSlot + kSlotLabel + 2) + kSlotRowGap;
constexpr float kStatLine = 28;
constexpr int kStatRows = 4;
// 44 covers the level and experience line with its margins, then four stat lines follow: 44 + 4 *
// 28 = 156.
constexpr float kStatsHeight = 44 + kStatRows * kStatLine;
constexpr float kStrip = 124;
constexpr glm::vec2 kArrow{48, 56};
constexpr glm::vec2 kEquip{240, 76};
constexpr float kSpacing = 12;

// Takes the left edge of the text, not its centre. Labels are placed by their centre, so half the
// width is added: x = -100 with width 90 puts the centre at -55. The style is copied because only
// the alignment differs from the theme's.
engine::Ref<engine::Label> Line(engine::Object* parent, const char* name, float x, float y, float width,
                                const engine::TextStyle& style = theme::Body(), engine::Color color = theme::kText) {
    engine::TextStyle left = style;
    left.hAlign = engine::HAlign::Left;
    engine::Object* o = kit::MakeLabel(parent, name, "", left, color, {width, kStatLine});
    o->localPosition = {x + width * 0.5f, y, 0};
    o->GetComponent<engine::Label>()->maxLines = 1;
    return RefOf<engine::Label>(o);
}

/// The spirit on the left, its four slots in a square on the right.
void BuildFigureAndSlots(PopupCharacter& popup, engine::Object* body, float top) {
    CharacterItem* figure = BuildCharacterPreview(body, "Spirit", glm::vec2(kFigure));
    // Positions are centres measured from the middle of the body. With kFigure = 4 + 2 * 106 + 8 =
    // 224 the figure spans x from -296 to -72, flush with the left edge of the content.
    figure->GetObject().localPosition = {-kWidth * 0.5f + kFigure * 0.5f, top - kFigure * 0.5f, 0};
    popup.character = figure->GetRef<CharacterItem>();

    // One row per slot, with pointers to members so that a single loop can fill differently named
    // fields of the popup.
    struct Slot {
        const char* name;  // PopupCharacter::OnClickIcon reads these
        int textId;
        engine::Ref<engine::UISprite> PopupCharacter::*icon;
        engine::Ref<engine::Label> PopupCharacter::*label;
    };
    // The name becomes the frame's object name and decides which slot a tap picks. OnClickIcon
    // takes an unknown name for the weapon, so a name changed here alone would list weapons
    // without any error. The aura belongs to the Acc_1 fields and the ring to the Acc_2 fields.
    const Slot slots[] = {
        {"Weapon", Text_UI_Weapon, &PopupCharacter::IconWeapon, &PopupCharacter::LabelWeapon},
        {"Shield", Text_UI_Armor, &PopupCharacter::IconShield, &PopupCharacter::LabelShield},
        {"Aura", Text_UI_Aura, &PopupCharacter::IconAcc_1, &PopupCharacter::LabelAcc_1},
        {"Acc", Text_UI_Ring, &PopupCharacter::IconAcc_2, &PopupCharacter::LabelAcc_2},
    };
    // The slots share what the figure leaves free: columnsLeft = -296 + 224 + 24 = -48, and each
    // of the two columns is (296 + 48) / 2 = 172 wide.
    const float columnsLeft = -kWidth * 0.5f + kFigure + kSpacing * 2;
    const float step = (kWidth * 0.5f - columnsLeft) / 2;
    engine::Object* mark = nullptr;
    for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2 the row, so the order is weapon, shield, then aura, ring
        // below. The column centres come out at -48 + 86 = 38 and 38 + 172 = 210.
        const float x = columnsLeft + step * (float(i % 2) + 0.5f);
        // Rows are 80 + 24 + 2 + 8 = 114 apart: the slot centres lie 44 and 158 below top. The
        // lower caption then ends 224 below top, level with the foot of the figure.
        const float y = top - kSlotTop - (kSlot + kSlotLabel + 2 + kSlotRowGap) * float(i / 2) - kSlot * 0.5f;
        engine::Object* frame = kit::MakeIconFrame(body, slots[i].name, engine::kit_sprites::kIconFrame, "", kSlot);
        frame->localPosition = {x, y, 0};
        frame->GetComponent<engine::UISprite>()->touchable = true;
        // The popup keeps the inner Icon, not the frame, so changing the worn piece's picture
        // leaves the frame as it is.
        popup.*slots[i].icon = RefOf<engine::UISprite>(frame->FindChild("Icon"));
        // The frame pointer is captured by value because it is a local of the loop and the handler
        // runs long after the loop has ended.
        frame->AddComponent<engine::Button>()->onClick.Add(popup, [&popup, frame] { popup.OnClickIcon(*frame); });
        engine::Object* label = kit::MakeLabel(body, (std::string(slots[i].name) + "Label").c_str(),
                                               Text(slots[i].textId), theme::Note(), theme::kNote, {step, kSlotLabel});
        label->localPosition = {x, y - kSlot * 0.5f - kSlotLabel * 0.5f - 2, 0};
        popup.*slots[i].label = RefOf<engine::Label>(label);
        if (i == 0) mark = frame;
    }
    engine::Object* select =
        kit::MakeSprite(body, "IconSelect", engine::kit_sprites::kIconSelect, glm::vec2(kSlot + 12));
    // Raised so that the marker is drawn over the slot it surrounds; it is also 12 units larger
    // than the slot, 6 on each side.
    select->GetComponent<engine::UISprite>()->depth += theme::kMarkDepth;
    // The marker starts on the first slot, the weapon. The position can be copied as it is because
    // frame and marker are both children of body.
    select->localPosition = mark->localPosition;
    popup.IconSelect = select->GetRef();
}

void BuildStats(PopupCharacter& popup, engine::Object* body, float top) {
    engine::Object* well = kit::MakeWell(body, "Stats", {kWidth, kStatsHeight});
    well->localPosition.y = top - kStatsHeight * 0.5f;
    const float left = -kWidth * 0.5f + theme::kPadding;
    // Inside the well y is measured from its centre: 78 - 22 = 56 for the level and the experience
    // bar.
    const float rowTop = kStatsHeight * 0.5f - 22;
    popup.level = Line(well, "Level", left, rowTop, 90, theme::Heading(), theme::kHeading);
    // The bar begins 100 units right of the level label's left edge. The label is 90 wide, which
    // leaves a gap of 10.
    engine::Object* bar = kit::MakeBar(well, "Exp", kit::BarColor::Blue, {kWidth - 2 * theme::kPadding - 100, 22}, "");
    bar->localPosition = {left + 100 + (kWidth - 2 * theme::kPadding - 100) * 0.5f, rowTop, 0};
    popup.expSlider = RefOf<engine::ProgressBar>(bar);
    engine::Ref<engine::Label> PopupCharacter::*lines[] = {
        &PopupCharacter::hp,       &PopupCharacter::atk,      &PopupCharacter::moveSpeed, &PopupCharacter::atkSpeed,
        &PopupCharacter::atkRange, &PopupCharacter::critical, &PopupCharacter::dodge};
    // Runs parallel to lines: entry i names the object behind field i, so both lists must keep the
    // same order and length, and the 7 in the loop must follow them.
    const char* names[] = {"Hp", "Atk", "MoveSpeed", "AtkSpeed", "Range", "Critical", "Dodge"};
    const float column = (kWidth - 2 * theme::kPadding) / 2;
    for (int i = 0; i < 7; ++i) {
        const float y = rowTop - 30 - kStatLine * float(i / 2);
        popup.*lines[i] = Line(well, names[i], left + column * float(i % 2), y, column - theme::kGap);
    }
}

void BuildStrip(PopupCharacter& popup, engine::Object* body, float y) {
    // The arrows stand beside the list, so its view gives up an arrow's width and a gap on either
    // side.
    const glm::vec2 view{kWidth - 2 * (kArrow.x + theme::kGap), kStrip};
    // The strip has a panel of its own, one depth above the popup's. popup.panel is read here, so
    // it must be set before this function runs.
    engine::Object* strip =
        inventory_layout::MakeItemStrip(body, view, inventory_layout::kCell, popup.panel->depth + 1);
    strip->localPosition.y = y;
    popup.panelList.push_back(RefOf<engine::Panel>(strip));
    popup.scrollView = RefOf<engine::ScrollView>(strip);
    popup.grid = RefOf<engine::Grid>(strip->FindChild("Cells"));
    // Only the name of the cell template is stored; no cells are added here.
    popup.scrollItem = kSpiritItemCell;
    PopupCharacter* owner = &popup;
    const std::pair<const char*, std::string_view> arrows[] = {{"Prev", engine::kit_sprites::kArrowLeft},
                                                               {"Next", engine::kit_sprites::kArrowRight}};
    for (int i = 0; i < 2; ++i) {
        engine::Object* arrow = kit::MakeSprite(body, arrows[i].first, arrows[i].second, kArrow);
        // The first arrow goes to the left edge and the second to the right, with centres at -272
        // and 272.
        arrow->localPosition = {(i == 0 ? -1.f : 1.f) * (kWidth * 0.5f - kArrow.x * 0.5f), y, 0};
        arrow->GetComponent<engine::UISprite>()->touchable = true;
        auto* button = arrow->AddComponent<engine::Button>();
        if (i == 0) {
            button->onClick.Add(popup, [owner] { owner->OnClickPrevItem(); });
            popup.btnItemPrev = arrow->GetRef();
        } else {
            button->onClick.Add(popup, [owner] { owner->OnClickNextItem(); });
            popup.btnItemNext = arrow->GetRef();
        }
    }
}

}  // namespace

engine::Object* BuildCharacterPopup(engine::Object* parent) {
    InfoItemParts parts;
    // The info panel's own buttons are turned off; the popup has its own equip button below. The
    // same parts must go to InfoItemHeight and BuildInfoItem, or the height reserved would not
    // match the panel built.
    parts.equip = parts.reinforce = parts.purchase = false;
    const float infoHeight = InfoItemHeight(parts);
    // The sum must list the same sections and gaps as the stacking below. Without the info panel
    // it is 224 + 12 + 156 + 12 + 124 + 12 + 12 + 76 = 628.
    const float contentHeight =
        kFigure + kSpacing + kStatsHeight + kSpacing + kStrip + kSpacing + infoHeight + kSpacing + kEquip.y;
    const glm::vec2 size{kWidth + 32, contentHeight + theme::kRibbonHeight + 40};
    engine::Object* root = kit::MakePopupFrame(parent, PopupCharacter::kName, Text(Text_Inven_SpiritGear), size);
    auto* popup = root->AddComponent<PopupCharacter>();
    // Set before the sections are built, since BuildStrip takes its depth from this panel.
    popup->panel = RefOf<engine::Panel>(root);
    BindCloseButton(root);
    AddOpeningAnimation(root);
    engine::Object* body = screens::Group(root->FindChild("Body"), "Contents");
    // Lifts the group by half the content height, so y = 0 is the top edge and the sections run
    // down to -contentHeight, centred on the Body.
    body->localPosition.y = contentHeight * 0.5f;

    // top is the upper edge of the next section and falls by that section's height plus one gap.
    // BuildStrip wants a centre instead, hence the half height taken off in its call.
    float top = 0;
    BuildFigureAndSlots(*popup, body, top);
    top -= kFigure + kSpacing;
    BuildStats(*popup, body, top);
    top -= kStatsHeight + kSpacing;
    BuildStrip(*popup, body, top - kStrip * 0.5f);
    top -= kStrip + kSpacing;
    InfoItem* info = BuildInfoItem(body, kWidth, parts, popup);
    info->GetObject().localPosition.y = top - infoHeight * 0.5f;
    popup->infoItem = info->GetRef<InfoItem>();
    top -= infoHeight + kSpacing;
    engine::Object* equip = kit::MakeButton(body, "Equip", kit::ButtonKind::Primary, Text(Text_UI_Equip), kEquip);
    equip->localPosition.y = top - kEquip.y * 0.5f;
    equip->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->OnClickEquip(); });
    popup->buttonEquip = RefOf<engine::Button>(equip);
    popup->labelEquip = RefOf<engine::Label>(equip->FindChild("Label"));
    return root;
}

engine::Object* BuildSpiritItemCell(engine::Object* parent) {
    return inventory_layout::MakeItemCell(parent);
}

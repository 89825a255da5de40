// The three layouts of the dungeon enter popup: one per dungeon type, the same header and entry buttons around the
// part that type needs (the floor picker, the damage ladder's button, or the dungeon and portal levels).

#include <string>

#include "foundation/popups/popup_layout.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/ease.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/dungeon/dungeon_layout_parts.h"
#include "screens/dungeon/dungeon_templates.h"
#include "screens/dungeon/dungeon_texts.h"
#include "screens/dungeon/popup_dungeon_enter.h"
#include "screens/tutorial/tutorial_behaviour.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using namespace dungeon_layout;
using engine::Object;

// Selects the frame height in Height and the middle part in Build. A new value needs a case in
// both and a template of its own; without them it gets the 700 fallback and an empty middle.
enum class Kind { Finite, Damage, Infinite };

constexpr float kWidth = 600;
constexpr float kHeaderHeight = 230;
constexpr float kIconBox = 170;
// The centre and width of the text column. 330 around 92 runs from -73 to 257, which keeps it
// right of the icon well, whose right edge is at -300 + 30 + 170 = -100.
constexpr float kTextX = 92, kTextWidth = 330;
constexpr glm::vec2 kEntryButton{250, 96};
// The strip kept for the sweep and enter buttons; Build centres them 120 / 2 + 24 = 84 above the
// bottom edge of the frame.
constexpr float kButtonsHeight = 120;
constexpr glm::vec2 kStepButton{64, 64};
constexpr glm::vec2 kOptionRow{548, 104};
constexpr glm::vec2 kLevelButton{170, 84};
constexpr float kFlourish = 1.06f;

// The frame height that leaves room for the middle part, since the header hangs from the top and
// the entry buttons stand on the bottom. When a middle part grows, its height here must grow too,
// or it runs into the buttons.
float Height(Kind kind) {
    switch (kind) {
        case Kind::Finite:
            return 600;
        case Kind::Damage:
            return 570;
        case Kind::Infinite:
            return 940;
    }
    return 700;
}

// Gives an empty string when there is no LocalizationManager, so a layout can still be built, with
// blank captions.
std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

// Ties a click on `o` to a method of the popup that takes no arguments. `o` must carry a Button,
// as the component is used without a test. The handler holds the popup by reference, so it must
// not run once the popup is gone.
template <class F>
void OnClick(Object* o, PopupDungeonEnter& popup, F action) {
    o->GetComponent<engine::Button>()->onClick.Add(popup, [&popup, action] { (popup.*action)(); });
}

/// The dungeon's picture, its best, its description and the currency it is known for.
void BuildHeader(Object* body, PopupDungeonEnter& popup, float top) {
    Object* header = Object::Create("Header", body);
    header->localPosition.y = top - kHeaderHeight * 0.5f;
    // The well's centre is -300 + 30 + 85 = -185, which leaves a margin of 30 to the left edge of
    // the frame.
    engine::UISprite* well = Picture(header, "IconWell", engine::kit_sprites::kPanelWell, glm::vec2(kIconBox),
                                     {-kWidth * 0.5f + 30 + kIconBox * 0.5f, 0}, theme::kPartDepth);
    // A child of the well, 16 smaller so that 8 of the well shows on each side, and one depth
    // higher so that the well does not cover it.
    engine::UISprite* icon = Picture(&well->GetObject(), "Icon", "dungeon_slime_field", glm::vec2(kIconBox - 16),
                                     {0, 0}, theme::kPartDepth + 1);
    engine::Label* best =
        Text(header, "Best", theme::Heading(), theme::kValue, {kTextWidth, 40}, {kTextX, 80}, theme::kTextDepth);
    engine::Label* desc =
        Text(header, "Desc", theme::Note(), theme::kText, {kTextWidth, 100}, {kTextX, 6}, theme::kTextDepth);
    desc->maxLines = 4;
    // Caption and picture share a line: the caption ends at 32 + 70 = 102 and the picture starts
    // at 132 - 23 = 109. Moving or widening one means checking the other.
    Caption(header, "RewardCaption", Text_UI_Reward, theme::Note(), theme::kNote, {140, 30}, {kTextX - 60, -80},
            theme::kTextDepth);
    engine::UISprite* reward =
        Picture(header, "Reward", "icon_crystal", glm::vec2(46), {kTextX + 40, -80}, theme::kPartDepth);
    popup.spriteIcon = icon->GetRef<engine::UISprite>();
    popup.labelHighStage = best->GetRef<engine::Label>();
    popup.labelDesc = desc->GetRef<engine::Label>();
    popup.spriteReward = reward->GetRef<engine::UISprite>();
}

/// The finite dungeon's floor to start from, with what that floor's portal costs.
void BuildFloorPicker(Object* body, PopupDungeonEnter& popup, float y) {
    // `y` is the centre of the row, not its top; Build has already taken off half the height.
    Object* row = kit::MakeWell(body, "FloorPicker", {kOptionRow.x, 118});
    row->localPosition.y = y;
    Caption(row, "Caption", Text_UI_StartPoint, theme::Note(), theme::kNote, {200, 28}, {-150, 36}, theme::kTextDepth);
    // The buttons stand 80 to either side of the floor number at -150. Each is 64 wide and the
    // number's box 80, so a gap of 8 is left on both sides.
    Object* minus = kit::MakeButton(row, "Minus", kit::ButtonKind::Secondary, "-", kStepButton);
    minus->localPosition = {-230, -12, 0};
    Object* plus = kit::MakeButton(row, "Plus", kit::ButtonKind::Secondary, "+", kStepButton);
    plus->localPosition = {-70, -12, 0};
    engine::Label* floor = Text(row, "Floor", theme::Title(), theme::kValue, {80, 56}, {-150, -12}, theme::kTextDepth);
    Caption(row, "CostCaption", Text_UI_UseCost, theme::Note(), theme::kNote, {200, 28}, {140, 36}, theme::kTextDepth);
    engine::UISprite* coin = Picture(row, "CostIcon", "icon_gold", glm::vec2(40), {80, -12}, theme::kPartDepth);
    engine::Label* cost =
        Text(row, "Cost", theme::Figure(theme::kHeadingSize), theme::kText, {150, 44}, {175, -12}, theme::kTextDepth);
    // Left aligned so that the amount starts right beside the coin whatever its length: the
    // label's box begins at 175 - 75 = 100, where the coin ends.
    cost->style.hAlign = engine::HAlign::Left;
    OnClick(minus, popup, &PopupDungeonEnter::ClickPortalMinus);
    OnClick(plus, popup, &PopupDungeonEnter::ClickPortalPlus);
    popup.buttonPortalMinus = RefOf<engine::Button>(minus);
    popup.buttonPortalPlus = RefOf<engine::Button>(plus);
    // These three portal fields are also filled by BuildLevels, but one popup gets only one of the
    // two parts. Here labelPortalName, labelPortalDesc, buttonPortal and tweenReinforcePortal stay
    // unset, so code shared by the layouts must test them.
    popup.labelPortalLevel = floor->GetRef<engine::Label>();
    popup.spritePortalCostType = coin->GetRef<engine::UISprite>();
    popup.labelPortalCost = cost->GetRef<engine::Label>();
}

// The click handler is the button's only tie to the popup; no reference to it is kept.
void BuildRanksButton(Object* body, PopupDungeonEnter& popup, float y) {
    Object* ranks = kit::MakeButton(body, "Ranks", kit::ButtonKind::Secondary, TextOf(Text_Dungeon_Ranks), {300, 80});
    ranks->localPosition.y = y;
    OnClick(ranks, popup, &PopupDungeonEnter::ClickDungeonInfo);
}

/// A level of the endless dungeon: its name and level, what it does, and the price of the next one.
Object* BuildLevelRow(Object* option, const char* name, int caption, float y, engine::Ref<engine::Label>& level,
                      engine::Ref<engine::Label>& title, engine::Ref<engine::Label>& desc,
                      engine::Ref<engine::Button>& button, engine::Ref<engine::Label>& cost,
                      engine::Ref<engine::UISprite>& coin, engine::Ref<engine::Tween>& flourish) {
    // Fills the popup's fields through the reference parameters, so the dungeon and portal rows
    // share one builder. The click is left to the caller, which gets the button back for that
    // purpose.
    Object* row = kit::MakeWell(option, name, kOptionRow);
    row->localPosition.y = y;
    // The left edge of the texts, -274 + 20 = -254. Positions are centres, so a label 220 wide
    // goes to left + 110. The description ends at -254 + 320 = 66, before the button, which starts
    // at 177 - 85 = 92.
    const float left = -kOptionRow.x * 0.5f + 20;
    engine::Label* t =
        Caption(row, "Name", caption, theme::Body(), theme::kHeading, {220, 32}, {left + 110, 26}, theme::kTextDepth);
    t->style.hAlign = engine::HAlign::Left;
    engine::Label* l = Text(row, "Level", theme::Figure(theme::kBodySize), theme::kValue, {100, 32}, {left + 280, 26},
                            theme::kTextDepth);
    engine::Label* d = Text(row, "Desc", theme::Note(), theme::kNote, {320, 44}, {left + 160, -20}, theme::kTextDepth);
    d->style.hAlign = engine::HAlign::Left;
    d->maxLines = 2;
    // The price is built empty and with a gold icon; `cost` and `coin` below are the handles for
    // setting the real ones.
    Object* up = kit::MakePriceButton(row, "LevelUp", TextOf(Text_UI_Levelup), "icon_gold", "", kLevelButton);
    up->localPosition.x = kOptionRow.x * 0.5f - kLevelButton.x * 0.5f - 12;
    // The flourish scales the whole row from 1.06 back to 1, dipping slightly below 1 on the way
    // because EaseOutBack overshoots its target. It is disabled here so that it does not play when
    // the popup is built; the popup gets it through `flourish`.
    auto* grow = row->AddComponent<engine::TweenScale>();
    grow->from = glm::vec3(kFlourish, kFlourish, 1);
    grow->to = glm::vec3(1);
    grow->duration = 0.3f;
    grow->ease = engine::Ease::EaseOutBack;
    grow->SetEnabled(false);
    level = l->GetRef<engine::Label>();
    title = t->GetRef<engine::Label>();
    desc = d->GetRef<engine::Label>();
    button = RefOf<engine::Button>(up);
    // These paths rely on the child names that kit::MakePriceButton gives its parts, so a rename
    // there must be followed here.
    cost = RefOf<engine::Label>(up->Find("Price/Amount"));
    coin = RefOf<engine::UISprite>(up->Find("Price/Icon"));
    flourish = grow->GetRef<engine::Tween>();
    return up;
}

// Stacks three rows downward from `top`, which is the upper edge and not a centre. With rows of
// 104 and a gap of 10 the centres lie at top - 52, top - 166 and top - 280. They share the parent
// "Option", so popup.Option reaches the whole group at once.
void BuildLevels(Object* body, PopupDungeonEnter& popup, float top) {
    Object* option = Object::Create("Option", body);
    const float step = kOptionRow.y + 10;
    float y = top - kOptionRow.y * 0.5f;
    Object* dungeonUp = BuildLevelRow(option, "DungeonLevel", Text_Dungeon_DungeonLevel, y, popup.labelDungeonLevel,
                                      popup.labelDungeonName, popup.labelDungeonDesc, popup.buttonDungeon,
                                      popup.labelDungeonCost, popup.spriteDungeonCostType, popup.tweenReinforceDungeon);
    OnClick(dungeonUp, popup, &PopupDungeonEnter::OnClickLevelUp_Dungeon);
    y -= step;
    Object* portalUp = BuildLevelRow(option, "PortalLevel", Text_Dungeon_PortalLevel, y, popup.labelPortalLevel,
                                     popup.labelPortalName, popup.labelPortalDesc, popup.buttonPortal,
                                     popup.labelPortalCost, popup.spritePortalCostType, popup.tweenReinforcePortal);
    OnClick(portalUp, popup, &PopupDungeonEnter::OnClickLevelUp_Portal);
    y -= step;
    // Built by hand, since this row has a switch in place of a level and a price. Its offsets
    // repeat the left edge of -254 and the button centre of 177 from BuildLevelRow and must change
    // together with them.
    Object* row = kit::MakeWell(option, "Portal", kOptionRow);
    row->localPosition.y = y;
    engine::Label* name = Caption(row, "Name", Text_Dungeon_Portal, theme::Body(), theme::kHeading, {220, 32},
                                  {-kOptionRow.x * 0.5f + 130, 26}, theme::kTextDepth);
    name->style.hAlign = engine::HAlign::Left;
    engine::Label* desc =
        Text(row, "Desc", theme::Note(), theme::kNote, {320, 44}, {-kOptionRow.x * 0.5f + 180, -20}, theme::kTextDepth);
    desc->style.hAlign = engine::HAlign::Left;
    desc->maxLines = 2;
    // Starts without a text; labelContinue is kept so that the popup can write the current state
    // on it.
    Object* onOff = kit::MakeButton(row, "Continue", kit::ButtonKind::Secondary, "", {170, 70});
    onOff->localPosition.x = kOptionRow.x * 0.5f - 97;
    OnClick(onOff, popup, &PopupDungeonEnter::ClickSelectCurrentFloor);
    popup.labelConfigDesc = desc->GetRef<engine::Label>();
    popup.buttonContinue = RefOf<engine::Button>(onOff);
    popup.labelContinue = RefOf<engine::Label>(onOff->FindChild("Label"));
    popup.Option = option->GetRef();
}

/// The sweep and the entry along the bottom.
void BuildEntry(Object* body, PopupDungeonEnter& popup, float y) {
    Object* sweep = kit::MakePriceButton(body, "Sweep", TextOf(Text_UI_Sweep), "icon_ruby", "", kEntryButton);
    sweep->localPosition = {-140, y, 0};
    // Sits inside "Price", in front of the amount, and starts hidden. The popup holds references
    // to the price's parts and to this label, so it can show one in place of the other.
    engine::Label* free = Caption(sweep->FindChild("Price"), "Free", Text_UI_Free, theme::Figure(theme::kBodySize),
                                  theme::kValue, {180, 36}, {0, 0}, theme::kTextDepth + theme::kMarkDepth);
    free->GetObject().SetActive(false);
    OnClick(sweep, popup, &PopupDungeonEnter::ClickSweep);
    popup.buttonSweep = RefOf<engine::Button>(sweep);
    popup.labelSweep = RefOf<engine::Label>(sweep->FindChild("Caption"));
    popup.labelSweepCost = RefOf<engine::Label>(sweep->Find("Price/Amount"));
    popup.spriteSweep = RefOf<engine::UISprite>(sweep->Find("Price/Icon"));
    popup.labelSweepFree = free->GetRef<engine::Label>();

    Object* enter = kit::MakeButton(body, "Enter", kit::ButtonKind::Primary, TextOf(Text_UI_Enter), kEntryButton);
    enter->localPosition = {140, y, 0};
    // Moved up from the centre to make room for the entry count at -22.
    Object* caption = enter->FindChild("Label");
    caption->localPosition.y = 14;
    engine::Label* count = Text(enter, "Entries", theme::Figure(theme::kNoteSize), theme::kText, {200, 28}, {0, -22},
                                theme::kTextDepth + theme::kPartDepth);
    OnClick(enter, popup, &PopupDungeonEnter::ClickEnter);
    // Build calls this for each kind, so the enter button of all three layouts carries this
    // tutorial mark.
    MarkTutorialTarget(*enter, TutorialOrderType::TabDungeon_EnterSlime);
    popup.buttonEnter = RefOf<engine::Button>(enter);
    // Mind the names: labelEnterDesc is the word on the button, labelEnter the count of entries
    // under it.
    popup.labelEnterDesc = RefOf<engine::Label>(caption);
    popup.labelEnter = count->GetRef<engine::Label>();
}

Object* Build(Object* parent, const char* name, Kind kind) {
    const float height = Height(kind);
    // The title is left empty because the ribbon's text becomes labelName, which belongs to the
    // dungeon shown.
    Object* root = kit::MakePopupFrame(parent, name, "", {kWidth, height});
    auto* popup = root->AddComponent<PopupDungeonEnter>();
    popup->panel = RefOf<engine::Panel>(root);
    popup->labelName = RefOf<engine::Label>(root->Find("Ribbon/Title"));
    BindCloseButton(root);
    AddOpeningAnimation(root);
    Object* body = root->FindChild("Body");
    const float top = height * 0.5f - theme::kRibbonHeight * 0.5f - 20;
    BuildHeader(body, *popup, top);
    const float below = top - kHeaderHeight - 12;
    // The picker and the button are placed by their centre, the levels by their top edge. So 64 is
    // half of the picker's 118 plus a gap of 5, and 44 is half of the button's 80 plus 4, while
    // BuildLevels takes off its own half row.
    switch (kind) {
        case Kind::Finite:
            BuildFloorPicker(body, *popup, below - 64);
            break;
        case Kind::Damage:
            BuildRanksButton(body, *popup, below - 44);
            break;
        case Kind::Infinite:
            BuildLevels(body, *popup, below);
            break;
    }
    BuildEntry(body, *popup, -height * 0.5f + kButtonsHeight * 0.5f + 24);
    return root;
}

}  // namespace

// Each key is the popup path, a slash and the popup's name, so the names must match those used to
// open it. The lambdas capture nothing and can outlive this call.
void RegisterDungeonEnterTemplates() {
    const std::string popups = std::string(UIManager::popupPath) + "/";
    engine::Templates::Register(popups + PopupDungeonEnter::kFinite,
                                [](Object* p) { return Build(p, PopupDungeonEnter::kFinite, Kind::Finite); });
    engine::Templates::Register(popups + PopupDungeonEnter::kDamage,
                                [](Object* p) { return Build(p, PopupDungeonEnter::kDamage, Kind::Damage); });
    engine::Templates::Register(popups + PopupDungeonEnter::kInfinite,
                                [](Object* p) { return Build(p, PopupDungeonEnter::kInfinite, Kind::Infinite); });
}

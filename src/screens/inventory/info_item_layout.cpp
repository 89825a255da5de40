/*
 * Builds the item panel in code: it creates the objects, places them and stores references to the
 * parts in the InfoItem component on the root, whose methods the action buttons then call.
 * BuildInfoItem picks the compact line or the full panel; both share BuildIcon, Line and BuildExp,
 * and the full one can add the action row. Positions are relative to the centre of the root with y
 * growing upwards, so a running top edge steps down as sections are placed. InfoItemHeight adds up
 * the same sections, so a change to one must be matched in the other.
 */
#include "screens/inventory/info_item_layout.h"

#include <string>

#include "foundation/popups/base_popup.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_parts.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/inventory_texts.h"
#include "screens/tutorial/tutorial_behaviour.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;

constexpr float kPad = theme::kPadding;
constexpr float kIcon = 120;
constexpr float kCompactIcon = 104;
constexpr float kNameHeight = 36;
constexpr float kLineHeight = 30;
constexpr float kSkillLines = 3;
constexpr float kBarHeight = 30;
constexpr float kExpTitleWidth = 64;
constexpr float kActionHeight = 84;
constexpr glm::vec2 kActionButton{170, 76};
constexpr float kGradeButton = 40;
constexpr float kOwnedTag = 28;
constexpr float kStatHeight = 44;
// The rim grows by this much on each side of the bar, while the glow shrinks by it in total, 3 a
// side.
constexpr float kGlowInset = 6;
constexpr float kGlowLow = 0.15f, kGlowHigh = 0.7f, kGlowSeconds = 0.6f;

std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

template <class T>
engine::Ref<T> RefOf(engine::Object* o) {
    // The object must exist and carry a T, as neither is checked. The template keyword is needed
    // because the component's type depends on T.
    return o->GetComponent<T>()->template GetRef<T>();
}

engine::TextStyle LeftAligned(engine::TextStyle style) {
    style.hAlign = engine::HAlign::Left;
    return style;
}

/// A left-aligned line whose left edge is at `x`, centred on `y`.
engine::Ref<engine::Label> Line(engine::Object* parent, const char* name, const engine::TextStyle& style,
                                engine::Color color, float x, float y, float width, float height = kLineHeight) {
    engine::Object* o = kit::MakeLabel(parent, name, "", LeftAligned(style), color, {width, height});
    // Objects are placed by their centre, so half the width is added to the left edge: x -200 with
    // width 100 puts the centre at -150.
    o->localPosition = {x + width * 0.5f, y, 0};
    auto* label = o->GetComponent<engine::Label>();
    label->maxLines = 1;
    return label->GetRef<engine::Label>();
}

/// A button whose caption is a text id, kept in the current language.
engine::Object* Action(engine::Object* parent, const char* name, kit::ButtonKind kind, int textId, glm::vec2 at) {
    engine::Object* o = kit::MakeButton(parent, name, kind, Text(textId), kActionButton);
    o->localPosition = {at.x, at.y, 0};
    return o;
}

/// The picture in its grade frame; with `ownership`, a tag across its foot says whether it is owned.
void BuildIcon(InfoItem& info, engine::Object* root, float size, glm::vec2 at, bool ownership) {
    engine::Object* frame = kit::MakeIconFrame(root, "Icon", engine::kit_sprites::kIconFrame, "", size);
    frame->localPosition = {at.x, at.y, 0};
    info.SpriteIconLine = RefOf<engine::UISprite>(frame);
    // The frame is itself named Icon; FindChild looks below it and finds the picture inside, not
    // the frame.
    info.SpriteIcon = RefOf<engine::UISprite>(frame->FindChild("Icon"));
    if (!ownership) return;
    engine::Object* tag = kit::MakeSprite(frame, "Owned", engine::kit_sprites::kCountPill, {size - 8, kOwnedTag});
    // Rests the tag 4 units above the frame's lower edge: for size 120 its centre is at -60 + 14 +
    // 4 = -42, so it covers -56 to -28.
    tag->localPosition.y = -size * 0.5f + kOwnedTag * 0.5f + 4;
    tag->GetComponent<engine::UISprite>()->depth += theme::kMarkDepth;
    engine::Object* label =
        kit::MakeLabel(tag, "Label", "", theme::Figure(theme::kSmallSize), theme::kText, {size - 16, kOwnedTag});
    info.InfoHave = RefOf<engine::Label>(label);
}

/// The experience bar with its title, its figure, its rim and the glow that pulses over it while ready.
void BuildExp(InfoItem& info, engine::Object* root, float left, float width, float y) {
    info.labelExpTitle =
        Line(root, "ExpTitle", theme::Figure(theme::kBodySize), theme::kMagic, left, y, kExpTitleWidth);
    info.labelExpTitle->SetText(Text(Text_Inven_Exp));
    // Title, gap and bar together fill the width exactly: the bar's centre plus half its width
    // comes to left + width.
    const float barWidth = width - kExpTitleWidth - theme::kGap;
    const float barX = left + kExpTitleWidth + theme::kGap + barWidth * 0.5f;
    engine::Object* rim = kit::MakeSprite(root, "ExpReady", engine::kit_sprites::kIconSelect,
                                          {barWidth + kGlowInset * 2, kBarHeight + kGlowInset * 2});
    rim->localPosition = {barX, y, 0};
    info.SliderExpEffect = RefOf<engine::UISprite>(rim);
    engine::Object* bar = kit::MakeBar(root, "Exp", kit::BarColor::Blue, {barWidth, kBarHeight}, "");
    bar->localPosition = {barX, y, 0};
    info.SliderExp = RefOf<engine::ProgressBar>(bar);
    info.SliderExpBackground = RefOf<engine::UISprite>(bar);
    info.SliderExpForeground = RefOf<engine::UISprite>(bar->FindChild("Fill"));
    info.labelExp = RefOf<engine::Label>(bar->FindChild("Label"));

    engine::Object* glow = kit::MakeSprite(bar, "Glow", engine::kit_sprites::kBarFillYellow,
                                           {barWidth - kGlowInset, kBarHeight - kGlowInset});
    auto* glowSprite = glow->GetComponent<engine::UISprite>();
    // One depth above the fill, or the fill would hide the glow. This reads SliderExpForeground,
    // so that must be set first.
    glowSprite->depth = info.SliderExpForeground->depth + 1;
    auto* pulse = glow->AddComponent<engine::TweenAlpha>();
    pulse->from = kGlowLow;
    pulse->to = kGlowHigh;
    pulse->duration = kGlowSeconds;
    pulse->style = engine::Tween::Style::PingPong;
    pulse->ease = engine::Ease::EaseInOut;
    // Starts hidden; PlayExpGlow takes an object like this one, activates it and restarts the
    // tween found on it.
    glow->SetActive(false);
    info.effectExp = glow->GetRef();
}

/// Equip and anvil buttons for owned items; the purchase block and the buy or go button for the rest.
void BuildActions(InfoItem& info, engine::Object* root, const InfoItemParts& parts, BasePopup* host, float width,
                  float y) {
    const float half = width * 0.5f;
    // Equip, Buy and Go all get this centre, 85 units in from the padded right edge, so they lie
    // on top of each other and only one should be visible at a time.
    const float right = half - kPad - kActionButton.x * 0.5f;
    const float second = right - kActionButton.x - theme::kGap;
    if (parts.equip) {
        engine::Object* equip = Action(root, "Equip", kit::ButtonKind::Primary, Text_UI_Equip, {right, y});
        info.btnEquip = RefOf<engine::Button>(equip);
        MarkTutorialTarget(*equip, TutorialOrderType::Inven_Equip);
        info.labelEquip = RefOf<engine::Label>(equip->FindChild("Label"));
        info.btnEquip->onClick.Add(info, [&info] { info.OnClickEquip(); });
    }
    if (parts.reinforce) {
        engine::Object* anvil =
            Action(root, "ToAnvil", kit::ButtonKind::Secondary, Text_Inven_ToAnvil, {parts.equip ? second : right, y});
        info.btnReinforce = RefOf<engine::Button>(anvil);
        info.labelReinforce = RefOf<engine::Label>(anvil->FindChild("Label"));
        // The handler keeps host as a raw pointer, so it must be null or stay alive as long as the
        // button can be clicked.
        info.btnReinforce->onClick.Add(info, [&info, host] { info.OnClickReinforce(host); });
    }
    if (!parts.purchase) return;

    engine::Object* block = engine::Object::Create("Conditions", root);
    // The block draws nothing itself; it groups the three lines so that InfoBuy can switch them
    // together. The root must already have a Widget, since its depth is copied without a check.
    block->AddComponent<engine::Widget>()->depth = root->GetComponent<engine::Widget>()->depth;
    info.InfoBuy = block->GetRef();
    const float blockWidth = width - 2 * kPad - kActionButton.x - theme::kGap;
    // Three lines of 28 fill the row's 84: their centres are at y + 28, y and y - 28.
    const float lineHeight = kActionHeight / 3;
    const float left = -half + kPad;
    info.InfoBuy_0 =
        Line(block, "Title", theme::Heading(), theme::kHeading, left, y + lineHeight, blockWidth, lineHeight);
    info.InfoBuy_1 = Line(block, "First", theme::Note(), theme::kText, left, y, blockWidth, lineHeight);
    info.InfoBuy_2 = Line(block, "Second", theme::Note(), theme::kText, left, y - lineHeight, blockWidth, lineHeight);

    engine::Object* buy = kit::MakePriceButton(root, "Buy", Text(Text_UI_Buy), "", "", kActionButton);
    buy->localPosition = {right, y, 0};
    info.btnBuy = RefOf<engine::Button>(buy);
    info.labelBuy = RefOf<engine::Label>(buy->FindChild("Caption"));
    info.spriteBuyType = RefOf<engine::UISprite>(buy->Find("Price/Icon"));
    info.labelBuyCost = RefOf<engine::Label>(buy->Find("Price/Amount"));
    info.btnBuy->onClick.Add(info, [&info] { info.OnClickBuy(); });

    engine::Object* go = Action(root, "Go", kit::ButtonKind::Secondary, Text_UI_Shortcut, {right, y});
    info.btnShortcut = RefOf<engine::Button>(go);
    info.btnShortcut->onClick.Add(info, [&info, host] { info.OnClickShortcut(host); });
}

InfoItem* BuildCompact(engine::Object* parent, float width, bool framed) {
    const glm::vec2 size{width, kInfoItemCompactHeight};
    engine::Object* root = framed ? kit::MakePanel(parent, "InfoItem", size) : kit::parts::Node(parent, "InfoItem");
    // A bare node gets its size and depth from a Widget added here, with the depth taken from the
    // parent.
    if (!framed) {
        auto* area = root->AddComponent<engine::Widget>();
        area->size = size;
        area->depth = kit::parts::BaseDepth(parent);
    }
    auto* info = root->AddComponent<InfoItem>();
    const float half = width * 0.5f;
    BuildIcon(*info, root, kCompactIcon, {-half + kPad + kCompactIcon * 0.5f, 0}, false);
    const float left = -half + kPad * 2 + kCompactIcon;
    const float textWidth = width - kCompactIcon - 3 * kPad;
    // Rows are set by hand inside the height of 132, which runs from -66 to 66: the name covers 20
    // to 56, the stat -13 to 17 and the bar -51 to -21.
    info->InfoName = Line(root, "Name", theme::Heading(), theme::kHeading, left, 38, textWidth, kNameHeight);
    info->InfoText = Line(root, "Stat", theme::Body(), theme::kText, left, 2, textWidth);
    BuildExp(*info, root, left, textWidth, -36);
    return info;
}

}  // namespace

float InfoItemHeight(const InfoItemParts& parts) {
    const bool actions = parts.equip || parts.reinforce || parts.purchase;
    // With every part on, this is 2 * kPad + 5 * kGap + 324, the 324 being 120 for the icon, 90
    // for the skills, 30 for the bar and 84 for the actions. The compact panel does not use this
    // sum: its height is kInfoItemCompactHeight.
    float height = 2 * kPad + kIcon;
    if (parts.details) height += theme::kGap + kLineHeight * kSkillLines;
    if (parts.exp) height += theme::kGap * 2 + kBarHeight;
    if (actions) height += theme::kGap * 2 + kActionHeight;
    return height;
}

InfoItem* BuildInfoItem(engine::Object* parent, float width, const InfoItemParts& parts, BasePopup* host) {
    const bool actions = parts.equip || parts.reinforce || parts.purchase;
    // Only this branch reads framed; exp and onGrade are not looked at here, as the compact line
    // has the bar and no grade button.
    if (!parts.details && !actions) return BuildCompact(parent, width, parts.framed);

    const float height = InfoItemHeight(parts);
    engine::Object* root = kit::MakePanel(parent, "InfoItem", {width, height});
    auto* info = root->AddComponent<InfoItem>();
    const float half = width * 0.5f;
    float top = height * 0.5f - kPad;

    BuildIcon(*info, root, kIcon, {-half + kPad + kIcon * 0.5f, top - kIcon * 0.5f}, actions);
    const float left = -half + kPad * 2 + kIcon;
    const float textWidth = width - kIcon - 3 * kPad;
    const float gradeRoom = parts.onGrade ? kGradeButton + theme::kGap : 0;
    info->InfoName = Line(root, "Name", theme::Heading(), theme::kHeading, left, top - 20, textWidth, kNameHeight);
    if (parts.details)
        info->InfoAbility_Grade =
            Line(root, "TopGrade", theme::Body(), theme::kText, left, top - 60, textWidth - gradeRoom);
    info->InfoText = Line(root, "Stat", theme::Body(), theme::kText, left, top - 100, textWidth, kStatHeight);
    // An accessory or outfit says what it does here, which may take two lines.
    info->InfoText->maxLines = 2;
    if (parts.onGrade) {
        engine::Object* grade =
            kit::MakeButton(root, "Grades", kit::ButtonKind::Secondary, "?", glm::vec2(kGradeButton));
        grade->localPosition = {half - kPad - kGradeButton * 0.5f, top - 60, 0};
        info->btnGrade = RefOf<engine::Button>(grade);
        // Copies the function into the handler, so parts may be a temporary that is gone by the
        // time of the click.
        info->btnGrade->onClick.Add(*info, [onGrade = parts.onGrade] { onGrade(); });
    }
    top -= kIcon;

    if (parts.details) {
        top -= theme::kGap;
        // The table lets one loop fill three separate members. Its three entries must match
        // kSkillLines, which InfoItemHeight uses to reserve the room.
        engine::Ref<engine::Label>* lines[] = {&info->InfoAbility_1, &info->InfoAbility_2, &info->InfoAbility_3};
        const char* names[] = {"Skill1", "Skill2", "Skill3"};
        for (int i = 0; i < 3; ++i) {
            *lines[i] = Line(root, names[i], theme::Body(), theme::kText, -half + kPad, top - kLineHeight * 0.5f,
                             width - 2 * kPad);
            top -= kLineHeight;
        }
    }
    if (parts.exp) {
        top -= theme::kGap;
        BuildExp(*info, root, -half + kPad, width - 2 * kPad, top - kBarHeight * 0.5f);
        top -= kBarHeight + theme::kGap;
    }
    // The row leaves one more kGap below itself on top of the padding, because InfoItemHeight
    // reserves two gaps for the actions and only one is used here.
    if (actions) BuildActions(*info, root, parts, host, width, top - theme::kGap - kActionHeight * 0.5f);
    return info;
}

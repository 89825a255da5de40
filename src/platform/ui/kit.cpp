/*
 * Builds finished object trees for labels, buttons, icon frames, bars, list rows and popups. A
 * builder makes a root node, then adds sprites and labels at fixed names, with depths counted from
 * the parent's base depth; the popup has its own panel and uses fixed depths instead. Larger
 * shapes reuse smaller ones: a row contains an icon frame, perhaps a bar, and one of the two
 * button kinds. The composite builders hold a BuildScope from their first line until they return.
 */
#include "platform/ui/kit.h"

#include <algorithm>
#include <string>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/kit_parts.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shared_line.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"

namespace engine::kit {

using namespace parts;
namespace ks = kit_sprites;

namespace {

// Holds views, not copies, so the names must outlive it. LookOf fills it from the kit_sprites
// constants, and Pressable copies them into the button's strings.
struct ButtonLook {
    std::string_view normal, pressed;
};

ButtonLook LookOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary:
            return {ks::kButtonPrimary, ks::kButtonPrimaryPressed};
        case ButtonKind::Buy:
            return {ks::kButtonBuy, ks::kButtonBuyPressed};
        case ButtonKind::Secondary:
            return {ks::kButtonSecondary, ks::kButtonSecondaryPressed};
        case ButtonKind::Danger:
            return {ks::kButtonDanger, ks::kButtonDangerPressed};
    }
    // Reached only by a value outside the enum. Having no default case lets the compiler warn when
    // a new kind is added without its pictures.
    return {ks::kButtonPrimary, ks::kButtonPrimaryPressed};
}

std::string_view FillOf(BarColor c) {
    switch (c) {
        case BarColor::Green:
            return ks::kBarFillGreen;
        case BarColor::Red:
            return ks::kBarFillRed;
        case BarColor::Yellow:
            return ks::kBarFillYellow;
        case BarColor::Blue:
            return ks::kBarFillBlue;
    }
    return ks::kBarFillGreen;
}

/// Makes the root sprite a button with its pressed and disabled pictures.
Button* Pressable(UISprite* root, ButtonLook look) {
    root->touchable = true;
    auto* b = root->GetObject().AddComponent<Button>();
    // With a pressed and a disabled picture set, Button::ShowState swaps sprites instead of
    // tinting or greying this one.
    b->normalSprite = look.normal;
    b->pressedSprite = look.pressed;
    b->disabledSprite = ks::kButtonDisabled;
    b->target = root->GetRef<UISprite>();
    return b;
}

/// Caption size for a button of a given height: large on big buttons, never below what reads on a phone.
float CaptionSize(float height) {
    constexpr float kShare = 0.4f, kMin = 20;
    // A height of 40 gives 16, raised to 20. The upper limit theme::kButtonSize must not be below
    // kMin, or std::clamp has undefined behaviour.
    return std::clamp(height * kShare, kMin, theme::kButtonSize);
}

}  // namespace

Object* MakeLabel(Object* parent, std::string_view name, std::string_view text, const TextStyle& style, Color color,
                  glm::vec2 size) {
    Object* o = Node(parent, name);
    Text(o, text, style, color, size, BaseDepth(parent));
    return o;
}

Object* MakeSprite(Object* parent, std::string_view name, std::string_view sprite, glm::vec2 size) {
    Object* o = Node(parent, name);
    Sprite(o, sprite, size, BaseDepth(parent));
    return o;
}

Object* MakePanel(Object* parent, std::string_view name, glm::vec2 size) {
    return MakeSprite(parent, name, ks::kPanel, size);
}

Object* MakeWell(Object* parent, std::string_view name, glm::vec2 size) {
    return MakeSprite(parent, name, ks::kPanelWell, size);
}

Object* MakeButton(Object* parent, std::string_view name, ButtonKind kind, std::string_view text, glm::vec2 size) {
    BuildScope build;
    int d = BaseDepth(parent);
    Object* root = Node(parent, name);
    Pressable(Sprite(root, LookOf(kind).normal, size, d), LookOf(kind));
    // The caption sits a little high, on the button's face above its lower lip.
    constexpr float kLift = 3;
    Text(Node(root, "Label", {0, kLift}), text, theme::ButtonText(CaptionSize(size.y)), theme::kText,
         {size.x - 2 * theme::kPadding, size.y * 0.6f}, d + theme::kTextDepth);
    return root;
}

Object* MakePriceButton(Object* parent, std::string_view name, std::string_view caption, std::string_view currencyIcon,
                        std::string_view amount, glm::vec2 size) {
    BuildScope build;
    int d = BaseDepth(parent);
    Object* root = Node(parent, name);
    Pressable(Sprite(root, ks::kButtonBuy, size, d), LookOf(ButtonKind::Buy));
    // The two halves are laid out around the centre. At a height of 84, half is 42: the caption
    // box spans about 2.9 to 32.3 and the well about -34.0 to 0.4, so they do not overlap.
    float half = size.y * 0.5f;
    Text(Node(root, "Caption", {0, half * 0.42f}), caption, theme::ButtonText(theme::kBodySize), theme::kText,
         {size.x - 2 * theme::kPadding, half * 0.7f}, d + theme::kTextDepth);
    glm::vec2 wellSize(size.x - 2 * theme::kPadding - 8, half * 0.82f);
    Object* well = Node(root, "Price", {0, -half * 0.4f});
    Sprite(well, ks::kPriceWell, wellSize, d + theme::kPartDepth);
    // The icon is slightly taller than the well and starts at its left edge. In a well 150 by 40
    // it is 42 wide and ends at -33; the amount is centred at 21 and 100 wide, from -29 to 71,
    // which leaves 4 units free on either side.
    float icon = wellSize.y * 1.05f;
    Sprite(Node(well, "Icon", {-wellSize.x * 0.5f + icon * 0.5f, 0}), currencyIcon, {icon, icon},
           d + theme::kMarkDepth);
    Text(Node(well, "Amount", {icon * 0.5f, 0}), amount, theme::Figure(theme::kBodySize), theme::kText,
         {wellSize.x - icon - 8, wellSize.y}, d + theme::kTextDepth);
    return root;
}

void SetAffordable(Object* priceButton, bool affordable) {
    auto* b = priceButton->GetComponent<Button>();
    auto* s = priceButton->GetComponent<UISprite>();
    if (b && s) {
        // The names are changed on the button itself because ShowState reads them again at every
        // press and release; a change to the sprite alone would be lost. SetSprite then shows the
        // new picture at once, without waiting for a state change. The button is not disabled, so
        // it still clicks.
        b->normalSprite = affordable ? ks::kButtonBuy : ks::kButtonDisabled;
        b->pressedSprite = affordable ? ks::kButtonBuyPressed : ks::kButtonDisabled;
        s->SetSprite(b->normalSprite);
    }
    // A button without this child, such as one from MakeButton, simply has no amount to recolour.
    if (Object* amount = priceButton->Find("Price/Amount"))
        if (auto* l = amount->GetComponent<Label>()) l->color = affordable ? theme::kText : theme::kCannotPay;
}

Object* MakeIconFrame(Object* parent, std::string_view name, std::string_view frameSprite,
                      std::string_view pictureSprite, float size) {
    BuildScope build;
    int d = BaseDepth(parent);
    Object* root = Node(parent, name);
    Sprite(root, frameSprite, {size, size}, d);
    constexpr float kPictureShare = 0.8f;
    Sprite(Node(root, "Icon"), pictureSprite, glm::vec2(size * kPictureShare), d + theme::kPartDepth);
    // For a size of 100, half is 50 and the inset 8, so the count sits at y = -32 and the level at
    // 32. Both boxes are 84 wide, and only their alignment sends the text to the right or left.
    float half = size * 0.5f, inset = size * 0.08f;
    auto figure = theme::Figure(theme::kSmallSize);
    Text(Node(root, "Count", {0, -half + inset + 10}), "", Aligned(figure, HAlign::Right), theme::kText,
         {size - 2 * inset, 22}, d + theme::kTextDepth);
    Text(Node(root, "Level", {0, half - inset - 10}), "", Aligned(figure, HAlign::Left), theme::kValue,
         {size - 2 * inset, 22}, d + theme::kTextDepth);
    // Lock, selection and badge are built now but inactive, so a screen only has to switch them
    // on.
    Object* lock = Node(root, "Lock");
    Sprite(lock, ks::kLock, glm::vec2(size * 0.42f, size * 0.5f), d + theme::kMarkDepth);
    lock->SetActive(false);
    Object* select = Node(root, "Select");
    // Ten units larger than the frame, so the mark shows 5 beyond each side.
    Sprite(select, ks::kIconSelect, glm::vec2(size + 10), d + theme::kMarkDepth);
    select->SetActive(false);
    // Centred 6 units in from the corner, the 24-unit dot reaches 6 past both edges.
    Object* badge = Node(root, "Badge", {half - 6, half - 6});
    Sprite(badge, ks::kBadgeDot, {24, 24}, d + theme::kMarkDepth);
    badge->SetActive(false);
    return root;
}

Object* MakeBar(Object* parent, std::string_view name, BarColor color, glm::vec2 size, std::string_view text) {
    BuildScope build;
    int d = BaseDepth(parent);
    Object* root = Node(parent, name);
    Sprite(root, ks::kBarTrack, size, d);
    constexpr float kInset = 4;
    glm::vec2 fillSize = size - glm::vec2(2 * kInset);
    // The fill hangs from its left middle, so a change of width leaves the left end in place. A
    // 200 by 28 bar has a 192 by 20 fill placed at x = -96.
    Object* fill = Node(root, "Fill", {-fillSize.x * 0.5f, 0});
    UISprite* f = Sprite(fill, FillOf(color), fillSize, d + theme::kPartDepth);
    f->pivot = {0, 0.5f};
    auto* bar = root->AddComponent<ProgressBar>();
    bar->foreground = f->GetRef<Widget>();
    // The figure shrinks on thin bars: a height of 20 allows at most 16.
    Text(Node(root, "Label"), text, theme::Figure(std::min(theme::kSmallSize, size.y * 0.8f)), theme::kText,
         {size.x - 16, size.y}, d + theme::kTextDepth);
    return root;
}

Object* MakeListRow(Object* parent, std::string_view name, float width, RowParts rowParts) {
    BuildScope build;
    int d = BaseDepth(parent);
    const float h = theme::kRowHeight, half = width * 0.5f, pad = theme::kPadding;
    Object* root = Node(parent, name);
    Sprite(root, ks::kRow, {width, h}, d);

    float icon = theme::kIconSize;
    MakeIconFrame(root, "IconFrame", ks::kIconFrame, "", icon)->localPosition.x = -half + pad + icon * 0.5f;

    glm::vec2 action(168, 84);
    float actionX = half - pad - action.x * 0.5f;
    // The text column takes what the icon and the action leave. If the padding were 10 and the
    // icon 100, a row 800 wide would have text from -280 to 212, that is 492 wide around -34, with
    // the action centred at 306. The row must be wider than four paddings, the icon and the
    // 168-unit action together, or textWidth is not positive.
    float textLeft = -half + pad * 2 + icon, textRight = actionX - action.x * 0.5f - pad;
    float textWidth = textRight - textLeft, textMid = (textLeft + textRight) * 0.5f;

    TextStyle heading = Aligned(theme::Heading(), HAlign::Left);
    heading.size = theme::kRowTitleSize;
    Label* title =
        Text(Node(root, "Title", {textMid, 34}), "", heading, theme::kHeading, {textWidth, 34}, d + theme::kTextDepth);
    TextStyle small = Aligned(theme::Note(), HAlign::Right);
    small.size = theme::kSmallSize;
    Label* level =
        Text(Node(root, "Level", {textMid, 34}), "", small, theme::kNote, {textWidth, 30}, d + theme::kTextDepth);
    level->overflow = Overflow::ResizeFreely;
    // Title and level are both built around textMid, on the same spot. SharedLine receives the two
    // labels with the column's left edge and width, so these must match the values used for the
    // other texts.
    auto* line = root->AddComponent<SharedLine>();
    line->leading = title->GetRef<Label>();
    line->trailing = level->GetRef<Label>();
    line->left = textLeft;
    line->width = textWidth;
    Text(Node(root, "Description", {textMid, 0}), "", Aligned(theme::Body(), HAlign::Left), theme::kText,
         {textWidth, 30}, d + theme::kTextDepth);
    // The bar and the note take the same place under the description, so a row has one or the
    // other: looking up "Note" in a row with progress finds nothing.
    if (rowParts.progress) {
        MakeBar(root, "Progress", BarColor::Blue, {textWidth, 28}, "")->localPosition = {textMid, -36, 0};
    } else {
        Text(Node(root, "Note", {textMid, -34}), "", Aligned(theme::Note(), HAlign::Left), theme::kNote,
             {textWidth, 28}, d + theme::kTextDepth);
    }
    // Both kinds are named "Action", so the lookup is the same, but their children differ:
    // "Caption" and "Price" in one, "Label" in the other.
    Object* act = rowParts.priceAction ? MakePriceButton(root, "Action", "", "", "", action)
                                       : MakeButton(root, "Action", ButtonKind::Primary, "", action);
    act->localPosition.x = actionX;
    return root;
}

Object* MakePopupFrame(Object* parent, std::string_view name, std::string_view title, glm::vec2 size) {
    BuildScope build;
    Object* root = Node(parent, name);
    // Depths under this panel are fixed: dim 0, frame 1, ribbon 3, body 4, title and close button
    // 5. A part added here needs a depth that fits between them.
    root->AddComponent<Panel>();
    // Covers any screen; it darkens what is behind and takes the touches meant for it.
    constexpr float kDimExtent = 4000;
    UISprite* dim = Sprite(Node(root, "Dim"), ks::kDim, glm::vec2(kDimExtent), 0);
    dim->type = SpriteType::Simple;
    dim->color = theme::kDim;
    dim->touchable = true;

    Sprite(Node(root, "Frame"), ks::kPopupFrame, size, 1);
    // A popup 500 wide gets a 400-wide ribbon; one 600 wide would get 480 and is held to 440.
    float ribbonWidth = std::min(size.x * 0.8f, 440.0f);
    Object* ribbon = Node(root, "Ribbon", {0, size.y * 0.5f - 6});
    Sprite(ribbon, ks::kPopupRibbon, {ribbonWidth, theme::kRibbonHeight}, 3);
    Text(Node(ribbon, "Title", {0, 4}), title, theme::Title(), theme::kText,
         {ribbonWidth - 110, theme::kRibbonHeight - 14}, 5);

    constexpr float kClose = 56;
    // Set in by 19.6 from the corner with a half size of 28, the button sticks out 8.4 past the
    // frame.
    Object* close = Node(root, "Close", {size.x * 0.5f - kClose * 0.35f, size.y * 0.5f - kClose * 0.35f});
    UISprite* c = Sprite(close, ks::kButtonClose, glm::vec2(kClose), 5);
    c->touchable = true;
    // No target or pictures are given: Button::Awake finds the sprite on this object and takes its
    // name as the normal picture, so a press shows as a tint.
    close->AddComponent<Button>();
    // The body is an empty widget above the frame, so contents built under it draw over the frame.
    auto* body = Node(root, "Body", {0, -theme::kRibbonHeight * 0.25f})->AddComponent<Widget>();
    // Together with the downward shift, this leaves three quarters of the ribbon height free at
    // the top of the frame, a quarter at the bottom and one padding at each side.
    body->size = size - glm::vec2(2 * theme::kPadding, theme::kRibbonHeight);
    body->depth = 4;
    return root;
}

}  // namespace engine::kit

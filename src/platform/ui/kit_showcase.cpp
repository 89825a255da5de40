/*
 * Lays out one sample screen by calling the kit's builders and placing the roots they return.
 * BuildShowcase makes the screen object and hands it to one function per section, which share
 * nothing else but the constants below. Positions are fixed numbers around the screen's centre,
 * with y growing upwards, for an area of 640 x 1138. Sections reach inside finished widgets by
 * child name, so those names must match what the builders create.
 */
#include "platform/ui/kit_showcase.h"

#include <string>

#include "platform/core/object.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_parts.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_sprite.h"

namespace engine::kit {
namespace {

namespace ks = kit_sprites;
using parts::Node;

// The two edges are half of the backdrop's height of 1138 either side of the centre.
constexpr float kTop = 569, kBottom = -569;
// The numbers differ so that the page tabs and the tab bar stay two separate choices.
constexpr int kTabGroup = 101, kPageGroup = 102;

// A path that finds no object, or an object without a Label, is skipped silently. After a child is
// renamed in a builder, the widget simply keeps its old text.
void Set(Object* root, std::string_view path, std::string_view text) {
    if (Object* o = root->Find(path))
        if (auto* l = o->GetComponent<Label>()) l->SetText(text);
}

// Only the picture is swapped. The choice between Sliced and Simple that parts::Sprite made for
// the first picture is not made again here.
void SetSprite(Object* root, std::string_view path, std::string_view sprite) {
    if (Object* o = root->Find(path))
        if (auto* s = o->GetComponent<UISprite>()) s->SetSprite(sprite);
}

void Backdrop(Object* screen) {
    // Depth -10 puts the backdrop behind the sections, whose widgets start at 0 because the screen
    // object has no widget for BaseDepth to read.
    UISprite* back = parts::Sprite(Node(screen, "Backdrop"), ks::kDim, {640, 1138}, -10);
    back->type = SpriteType::Simple;
    back->color = Color::Rgba8(0x2A, 0x1B, 0x18);
    back->StretchToParent();
}

void CurrencyBar(Object* screen) {
    constexpr std::string_view kAmounts[] = {"12.3K", "1,250", "8.4K", "326", "97", "45"};
    constexpr float kWidth = 100, kStep = 105;
    for (int i = 0; i < 6; ++i) {
        Object* chip =
            MakeCurrencyChip(screen, "Currency" + std::to_string(i), ks::kCurrencyIcons[i], kAmounts[i], kWidth);
        // Six chips centred on the screen: the first is at -262.5 and the last at 262.5. A step of
        // 105 with a width of 100 leaves gaps of 5.
        chip->localPosition = {-kStep * 2.5f + kStep * i, kTop - 30, 0};
    }
}

void Buttons(Object* screen, const ShowcaseTexts& t) {
    constexpr glm::vec2 kSize(196, 76);
    constexpr float kY = 470, kStep = 206;
    MakeButton(screen, "Act", ButtonKind::Primary, t.act, kSize)->localPosition = {-kStep, kY, 0};
    MakeButton(screen, "Buy", ButtonKind::Buy, t.buy, kSize)->localPosition = {0, kY, 0};
    MakeButton(screen, "Cancel", ButtonKind::Secondary, t.cancel, kSize)->localPosition = {kStep, kY, 0};

    constexpr glm::vec2 kPrice(190, 86);
    constexpr float kRow = 378;
    MakeButton(screen, "Sell", ButtonKind::Danger, t.sell, kSize)->localPosition = {-kStep, kRow, 0};
    Object* ok = MakePriceButton(screen, "LevelUp", t.levelUp, ks::kCurrencyIcons[0], "3.6K", kPrice);
    ok->localPosition = {0, kRow, 0};
    Object* no = MakePriceButton(screen, "LevelUpShort", t.levelUp, ks::kCurrencyIcons[0], "86K", kPrice);
    no->localPosition = {kStep, kRow, 0};
    // The same button is built twice so that the affordable and the unaffordable look stand side
    // by side.
    SetAffordable(no, false);
}

void Bars(Object* screen, const ShowcaseTexts& t) {
    struct BarSpec {
        BarColor color;
        std::string_view text;
        float value;
    } bars[] = {{BarColor::Green, t.heroHp, 0.85f},
                {BarColor::Red, t.enemyHp, 0.3f},
                {BarColor::Yellow, t.stamina, 0.72f},
                {BarColor::Blue, t.experience, 0.64f}};
    constexpr float kX = -160, kY = 300, kStep = 44;
    // The loop's count must match the rows of bars. The bars cover x from -305 to -15, which
    // leaves the right half to the popup, whose left edge is at 10.
    for (int i = 0; i < 4; ++i) {
        Object* bar = MakeBar(screen, "Bar" + std::to_string(i), bars[i].color, {290, theme::kBarHeight}, bars[i].text);
        bar->localPosition = {kX, kY - kStep * i, 0};
        bar->GetComponent<ProgressBar>()->SetValue(bars[i].value, false);
    }
}

void Popup(Object* screen, const ShowcaseTexts& t) {
    constexpr glm::vec2 kSize(300, 230);
    Object* popup = MakePopupFrame(screen, "Popup", t.popupTitle, kSize);
    popup->localPosition = {160, 190, 0};
    // Panel depths stack the sections: the list has 0, the popup 1 and the toast 2.
    popup->GetComponent<Panel>()->depth = 1;
    popup->FindChild("Dim")->SetActive(false);  // the showcase shows the frame alone
    // The children found by name are used without a null test, so MakePopupFrame has to keep
    // creating "Dim" and "Body".
    Object* body = popup->FindChild("Body");
    Label* text = parts::Text(Node(body, "Text", {0, 36}), t.popupBody, theme::Body(), theme::kText, {250, 64}, 5);
    text->style.size = theme::kBodySize - 2;
    text->maxLines = 2;
    Object* cost = Node(body, "Cost", {0, -8});
    parts::Sprite(Node(cost, "Icon", {-46, 0}), ks::kCurrencyIcons[1], {30, 30}, 5);
    parts::Text(Node(cost, "Amount", {10, 0}), "[ffe478]50[-]", theme::Figure(theme::kBodySize), theme::kText, {80, 30},
                5);
    constexpr glm::vec2 kButton(120, 58);
    // Two 120-wide buttons at -66 and 66 leave a gap of 12 between them.
    MakeButton(body, "No", ButtonKind::Secondary, t.no, kButton)->localPosition = {-66, -62, 0};
    MakeButton(body, "Yes", ButtonKind::Primary, t.yes, kButton)->localPosition = {66, -62, 0};
}

void Controls(Object* screen, const ShowcaseTexts& t) {
    constexpr float kY = 120;
    MakeSwitch(screen, "SwitchOn", t.on, t.off, true)->localPosition = {-255, kY, 0};
    MakeSwitch(screen, "SwitchOff", t.on, t.off, false)->localPosition = {-140, kY, 0};
    constexpr std::string_view kMarks[] = {ks::kSettings, ks::kCheck};
    for (int i = 0; i < 2; ++i) {
        Object* mark = MakeSprite(screen, std::string("Mark") + std::to_string(i), kMarks[i], {40, 40});
        // The marks end at x = 2, just left of the popup, which reaches down to y = 75 beside this
        // row.
        mark->localPosition = {-62.0f + 44 * i, kY, 0};
    }
    MakeTextField(screen, "Coupon", t.hint, {300, 58})->localPosition = {-160, 50, 0};
    MakeSlider(screen, "Volume", 260, 0.6f)->localPosition = {160, 40, 0};
}

void Frames(Object* screen) {
    constexpr float kSize = 58, kStep = 62, kY = -30;
    for (int g = 0; g < 10; ++g) {
        Object* f = MakeIconFrame(screen, "Grade" + std::to_string(g + 1), ks::kGradeFrames[g],
                                  ks::kShowcasePictures[g], kSize);
        f->localPosition = {-kStep * 4.5f + kStep * g, kY, 0};
        // Every third frame gets a count, so both forms are seen: g = 0, 3, 6 and 9 give x1, x13,
        // x25 and x37. The selected rim goes on the fifth frame and the lock on the tenth.
        if (g % 3 == 0) Set(f, "Count", "x" + std::to_string(g * 4 + 1));
        if (g == 9) f->FindChild("Lock")->SetActive(true);
        if (g == 4) f->FindChild("Select")->SetActive(true);
    }
}

void List(Object* screen, const ShowcaseTexts& t) {
    constexpr float kY = -100;
    constexpr glm::vec2 kPage(200, 54);
    for (int i = 0; i < 3; ++i) {
        Object* tab = MakePageTab(screen, "Page" + std::to_string(i), "", t.pages[i], kPage, kPageGroup);
        tab->localPosition = {-206.0f + 206 * i, kY, 0};
        // Page tabs are built in the unselected look, so the first one is switched on here.
        if (i == 0) tab->GetComponent<Toggle>()->Set(true);
    }
    constexpr glm::vec2 kWindow(624, 330);
    Object* list = MakeScrollList(screen, "List", kWindow, 0);
    // The window hangs below the tabs: its centre is at -100 - 38 - 165 = -303, so its top edge is
    // at -138, 11 under the tabs' lower edge at -127.
    list->localPosition = {0, kY - 38 - kWindow.y * 0.5f, 0};
    constexpr int kFirstRowPicture = 10;
    for (int i = 0; i < 3; ++i) {
        const ShowcaseRow& r = t.rows[i];
        Object* row = MakeListRow(list, "Row" + std::to_string(i), 616);
        // The first row's top edge meets the window's top edge, and each later row is one row
        // height plus one gap lower.
        row->localPosition.y = kWindow.y * 0.5f - theme::kRowHeight * 0.5f - i * (theme::kRowHeight + theme::kRowGap);
        // Rows 0, 1 and 2 take indices 3, 5 and 7, the frames of grades 4, 6 and 8. Their pictures
        // start at index 10, after the ten swords that Frames uses.
        SetSprite(row, "IconFrame", ks::kGradeFrames[i * 2 + 3]);
        SetSprite(row, "IconFrame/Icon", ks::kShowcasePictures[kFirstRowPicture + i]);
        Set(row, "Title", r.title);
        Set(row, "Level", r.level);
        Set(row, "Description", r.description);
        Set(row, "Note", r.note);
        Set(row, "Action/Caption", t.levelUp);
        SetSprite(row, "Action/Price/Icon", ks::kCurrencyIcons[0]);
        Set(row, "Action/Price/Amount", i == 0 ? "1.8K" : i == 1 ? "9.5K" : "86.2K");
        // The last row, with the highest price, shows the unaffordable state.
        SetAffordable(row->FindChild("Action"), i != 2);
    }
}

/// A notice floats over the list, as it does over a screen in play.
void Toast(Object* screen, const ShowcaseTexts& t) {
    Object* toast = MakeToast(screen, "Toast", t.toast, 360);
    // The toast covers y from -432 to -368, inside the list's window, which runs from -468 to
    // -138.
    toast->localPosition = {0, -400, 0};
    toast->GetComponent<Panel>()->depth = 2;
}

void TabBar(Object* screen, const ShowcaseTexts& t) {
    // The strip is 8 higher than kTabBarHeight but centred as if it were not, so it reaches 4
    // below the screen's bottom edge and 4 above its nominal top.
    UISprite* bar = parts::Sprite(Node(screen, "TabBar", {0, kBottom + theme::kTabBarHeight * 0.5f}), ks::kTabBar,
                                  {640, theme::kTabBarHeight + 8}, 0);
    bar->left = {true, 0, 0};
    bar->right = {true, 1, 0};
    constexpr float kStep = 80;
    for (int i = 0; i < 8; ++i) {
        // The tabs are children of the bar's own object, whose widget has depth 0, so BaseDepth
        // starts them at 1, above the strip.
        Object* tab = MakeTabButton(&bar->GetObject(), "Tab" + std::to_string(i), ks::kTabIcons[i], t.tabs[i],
                                    {kStep - 2, theme::kTabBarHeight - 4}, kTabGroup);
        tab->localPosition = {-kStep * 3.5f + kStep * i, -2, 0};
        if (i == 0) tab->GetComponent<Toggle>()->Set(true);
        if (i == 6) tab->FindChild("Badge")->SetActive(true);
    }
}

}  // namespace

Object* BuildShowcase(Object* parent, const ShowcaseTexts& texts) {
    Object* screen = Node(parent, "Showcase");
    Backdrop(screen);
    CurrencyBar(screen);
    Buttons(screen, texts);
    Bars(screen, texts);
    Popup(screen, texts);
    Controls(screen, texts);
    Frames(screen);
    List(screen, texts);
    Toast(screen, texts);
    TabBar(screen, texts);
    return screen;
}

}  // namespace engine::kit

/*
 * Builds the rune inventory popup in code: a tree of kit widgets under one frame, with a
 * PopupInvenRune component on its root. The layout is a single column measured downward from y =
 * 0, each band's centre derived from the one above it. BuildInvenRune creates the frame and then
 * runs the band builders, which store references to their widgets in the popup and route clicks to
 * its methods. Rune slots are not made here: BuildGrid leaves the popup two factories for them.
 * The whole builder is registered as a template under the popup's name.
 */
#include "screens/inventory/popup_inven_rune_layout.h"

#include <array>
#include <string>

#include "foundation/popups/popup_layout.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_tab_group.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"
#include "screens/inventory/inventory_layout.h"
#include "screens/inventory/popup_inven_rune.h"
#include "screens/rune/info_rune.h"
#include "screens/rune/rune_item.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using inventory_layout::Text;

using inventory_layout::kContentWidth;
using inventory_layout::kPageTab;
constexpr glm::vec2 kShapeTab{180, 54};
constexpr glm::vec2 kInfo{290, 318};
constexpr float kInfoIcon = 84;
constexpr float kSlot = 96;
constexpr float kSlotCell = 112;
constexpr int kColumns = 5;
// Three rows of 112 plus 8 spare units give a height of 344; BuildGrid leaves 4 of the spare units
// above the first row and 4 below the third.
constexpr glm::vec2 kGridView{kContentWidth, 3 * kSlotCell + 8};
constexpr glm::vec2 kActionButton{180, 72};
constexpr float kSpacing = 12;
constexpr int kShapeTabGroup = 8202;
// Depth of the two slot marks, set as an absolute value. It is separate from theme::kMarkDepth,
// which is added to the depth of the "new" tag.
constexpr int kMarkDepth = 40;

// Centres of the bands, top to bottom: half the band above, a gap of 12, then half the band
// itself. With a page tab of height P the centres below it fall at -P-39, -P-237, -P-580 and
// -P-800, and the content height is P+836. Changing one height moves everything beneath it, so a
// new band has to be linked into this chain.
constexpr float kTabsY = -kPageTab.y * 0.5f;
constexpr float kShapeY = kTabsY - kPageTab.y * 0.5f - kSpacing - kShapeTab.y * 0.5f;
constexpr float kInfoY = kShapeY - kShapeTab.y * 0.5f - kSpacing - kInfo.y * 0.5f;
constexpr float kGridY = kInfoY - kInfo.y * 0.5f - kSpacing - kGridView.y * 0.5f;
constexpr float kActionsY = kGridY - kGridView.y * 0.5f - kSpacing - kActionButton.y * 0.5f;
constexpr float kContentHeight = -kActionsY + kActionButton.y * 0.5f;

// Typed reference to a component of `o`. The component is dereferenced without a check, so it must
// already be on the object.
template <class T>
engine::Ref<T> RefOf(engine::Object* o) {
    return o->GetComponent<T>()->template GetRef<T>();
}

// Makes an empty one-line label whose `at.x` is its left edge. Objects are placed by their centre,
// hence the shift by half the width: x = -100 and width 200 put the centre at 0. The style is
// copied so that left alignment does not touch the caller's.
engine::Ref<engine::Label> Line(engine::Object* parent, const char* name, const engine::TextStyle& style,
                                engine::Color color, glm::vec2 at, float width, float height = 28) {
    engine::TextStyle left = style;
    left.hAlign = engine::HAlign::Left;
    engine::Object* o = kit::MakeLabel(parent, name, "", left, color, {width, height});
    o->localPosition = {at.x + width * 0.5f, at.y, 0};
    auto* label = o->GetComponent<engine::Label>();
    label->maxLines = 1;
    return label->GetRef<engine::Label>();
}

/// A rune icon: grade frame, picture and the "new" tag. Root: RuneItem on the frame.
engine::Object* MakeRuneIcon(engine::Object* parent, const char* name, float size) {
    engine::Object* frame = kit::MakeIconFrame(parent, name, engine::kit_sprites::kIconFrame, "", size);
    auto* item = frame->AddComponent<RuneItem>();
    item->iconGrade = RefOf<engine::UISprite>(frame);
    item->iconRune = RefOf<engine::UISprite>(frame->FindChild("Icon"));
    engine::Object* badge = kit::MakeSprite(frame, "New", engine::kit_sprites::kBadgeNew, {56, 28});
    // Sits over the top left corner: for a slot of 96 the offset is (-24, 38) from the centre of
    // the frame.
    badge->localPosition = {-size * 0.5f + 24, size * 0.5f - 10, 0};
    badge->GetComponent<engine::UISprite>()->depth += theme::kMarkDepth;
    item->iconNew = badge->GetRef();
    return frame;
}

// Builds one info panel, used for both the selected and the worn rune; only the title and the side
// differ. `y` is a cursor that runs down from the panel's top edge, so the order of the blocks is
// their order on screen.
InfoRune* MakeInfoRune(engine::Object* parent, const char* name, int titleId, float x) {
    engine::Object* root = kit::MakeWell(parent, name, kInfo);
    root->localPosition = {x, kInfoY, 0};
    auto* info = root->AddComponent<InfoRune>();
    const float left = -kInfo.x * 0.5f + theme::kPadding;
    const float width = kInfo.x - 2 * theme::kPadding;
    // With a panel height of 318 the cursor starts at 137, so the title is at 137, the name at 105
    // and the icon's top edge at 85.
    float y = kInfo.y * 0.5f - 22;
    Line(root, "Title", theme::Heading(), theme::kHeading, {left, y}, width)->SetText(Text(titleId));
    y -= 32;
    info->labelName = Line(root, "Name", theme::Body(), theme::kText, {left, y}, width);
    y -= 20;
    engine::Object* icon = MakeRuneIcon(root, "Icon", kInfoIcon);
    icon->localPosition = {left + kInfoIcon * 0.5f, y - kInfoIcon * 0.5f, 0};
    info->icon = RefOf<RuneItem>(icon);
    const float textLeft = left + kInfoIcon + theme::kGap;
    const float textWidth = width - kInfoIcon - theme::kGap;
    info->labelState = Line(root, "State", theme::Note(), theme::kNote, {textLeft, y - 24}, textWidth);
    info->labelPercent =
        Line(root, "Quality", theme::Figure(theme::kHeadingSize), theme::kValue, {textLeft, y - 60}, textWidth, 36);
    // Passes the icon and leaves 24 to the centre of the description: 85 - 108 = -23. The ability
    // lines then follow at -67, -97 and -127, inside the lower edge at -159.
    y -= kInfoIcon + 24;
    engine::Ref<engine::Label> desc = Line(root, "Desc", theme::Note(), theme::kNote, {left, y}, width, 44);
    // Line limits its label to one line, so the description raises the limit afterwards.
    desc->maxLines = 2;
    info->labelDesc = desc;
    y -= 14;
    for (int k = 0; k < 3; ++k) {
        y -= 30;
        info->labelAbility.push_back(
            Line(root, ("Ability" + std::to_string(k + 1)).c_str(), theme::Body(), theme::kMagic, {left, y}, width));
    }
    return info;
}

/// Stands in for the worn rune's panel when it is hidden, so that the right half never lies empty: an empty frame
/// and a word on what is worn.
void BuildWornPlaceholder(PopupInvenRune& popup, engine::Object* body, float x) {
    // Same size and height as the info panels, and the caller passes the worn panel's x, so the
    // two cover the same place and only one should be active at a time.
    engine::Object* root = kit::MakeWell(body, "WornNone", kInfo);
    root->localPosition = {x, kInfoY, 0};
    const float left = -kInfo.x * 0.5f + theme::kPadding;
    const float width = kInfo.x - 2 * theme::kPadding;
    Line(root, "Title", theme::Heading(), theme::kHeading, {left, kInfo.y * 0.5f - 22}, width)
        ->SetText(Text(Text_UI_EquipedRune));
    engine::Object* frame = kit::MakeIconFrame(root, "Empty", engine::kit_sprites::kIconFrame, "", kSlot);
    frame->localPosition.y = 20;
    engine::Object* note = kit::MakeLabel(root, "Note", "", theme::Body(), theme::kNote, {width, 84});
    note->localPosition.y = -kInfo.y * 0.5f + 64;
    note->GetComponent<engine::Label>()->maxLines = 3;
    popup.wornPlaceholder = root->GetRef();
    popup.labelWornNote = RefOf<engine::Label>(note);
    // Starts hidden; the popup keeps the reference and the note label to show it and fill in its
    // text.
    root->SetActive(false);
}

void BuildInvenTabs(PopupInvenRune& popup, engine::Object* body) {
    struct PageTab {
        const char* name;
        int textId;
    };
    constexpr std::array<PageTab, 6> kTabs = {{{"Weapon", Text_UI_Weapon},
                                               {"Shield", Text_UI_Armor},
                                               {"Ring", Text_UI_Ring},
                                               {"Aura", Text_UI_Aura},
                                               {"Costume", Text_UI_Costume},
                                               {"Rune", Text_UI_Rune}}};
    // The width is cut into six equal steps and each tab is centred in its own, so the first lies
    // at half a step from the left edge.
    const float step = kContentWidth / float(kTabs.size());
    for (size_t i = 0; i < kTabs.size(); ++i) {
        engine::Object* tab =
            kit::MakePageTab(body, kTabs[i].name, "", Text(kTabs[i].textId), kPageTab, inventory_layout::kPageTabGroup);
        tab->localPosition = {-kContentWidth * 0.5f + step * (float(i) + 0.5f), kTabsY, 0};
        // The page shown by this popup is marked by position, not by name: the Rune entry has to
        // stay last in the table.
        if (i + 1 == kTabs.size()) tab->GetComponent<engine::Toggle>()->Set(true);
        // `popup` is a reference to the component itself, so capturing it by reference stays valid
        // after this function returns; `tab` is a local pointer and is copied.
        tab->GetComponent<engine::Button>()->onClick.Add(popup, [&popup, tab] { popup.ClickTabInven(*tab); });
    }
}

void BuildShapeTabs(PopupInvenRune& popup, engine::Object* body) {
    const std::pair<const char*, int> shapes[] = {{"Triangle", Text_UI_Rune_Triangle}, {"Square", Text_UI_Rune_Square}};
    for (int i = 0; i < 2; ++i) {
        engine::Object* tab =
            kit::MakePageTab(body, shapes[i].first, "", Text(shapes[i].second), kShapeTab, kShapeTabGroup);
        // The factors -0.5 and 0.5 place the pair evenly around the middle, one gap apart.
        tab->localPosition = {(float(i) - 0.5f) * (kShapeTab.x + theme::kGap), kShapeY, 0};
        auto* group = tab->AddComponent<UITabGroup>();
        group->label = RefOf<engine::Label>(tab->FindChild("Label"));
        group->activeColor = theme::kText;
        group->disableColor = theme::kNote;
        (i == 0 ? popup.tabTriangle : popup.tabSquare) = group->GetRef<UITabGroup>();
        tab->GetComponent<engine::Button>()->onClick.Add(popup, [&popup, tab] { popup.ClickTab(*tab); });
    }
}

void BuildGrid(PopupInvenRune& popup, engine::Object* body) {
    // The list's depth comes from the popup's panel, so popup.panel must be set before this runs.
    engine::Object* list = kit::MakeScrollList(body, "Runes", kGridView, popup.panel->depth + 1);
    list->localPosition.y = kGridY;
    popup.panelList.push_back(RefOf<engine::Panel>(list));
    popup.scroll = RefOf<engine::ScrollView>(list);
    engine::Object* cells = engine::Object::Create("Slots", list);
    // Centre of the first cell. Five columns of 112 start at x = -224 and end at 224, and the
    // first row lies at 172 - 56 - 4 = 112.
    cells->localPosition = {-kSlotCell * (kColumns - 1) * 0.5f, kGridView.y * 0.5f - kSlotCell * 0.5f - 4, 0};
    auto* grid = cells->AddComponent<engine::Grid>();
    grid->cellSize = {kSlotCell, kSlotCell};
    grid->maxPerLine = kColumns;
    // Cells are ordered by object name. Both factories below give a fixed name, so whoever fills
    // the grid must rename the slots if their order matters.
    grid->sortByName = true;
    popup.grid = grid->GetRef<engine::Grid>();

    PopupInvenRune* owner = &popup;
    // The factory is stored in the popup and called later, so it holds a pointer to the popup
    // rather than anything local to this function.
    popup.runeSlot = [owner](engine::Object* parent) {
        engine::Object* slot = MakeRuneIcon(parent, "Slot", kSlot);
        // Touch and the button are added here and not in MakeRuneIcon, because the info panels use
        // the same icon without a click.
        slot->GetComponent<engine::UISprite>()->touchable = true;
        auto* item = slot->GetComponent<RuneItem>();
        slot->AddComponent<engine::Button>()->onClick.Add(*item, [owner, item] { owner->ClickRune(*item); });
        return slot;
    };
    popup.emptySlot = [](engine::Object* parent) {
        engine::Object* slot = kit::MakeIconFrame(parent, "Empty", engine::kit_sprites::kIconFrame, "", kSlot);
        // A faded frame without picture or button, so an empty place does not react.
        slot->GetComponent<engine::UISprite>()->color = engine::Color{1, 1, 1, 0.45f};
        slot->FindChild("Icon")->SetActive(false);
        return slot;
    };

    engine::Object* empty =
        kit::MakeLabel(body, "Empty", Text(Text_UI_EmptyRune), theme::Heading(), theme::kNote, {kContentWidth, 40});
    // The message takes the height of the info panels, not of the grid.
    empty->localPosition.y = kInfoY;
    popup.labelEmpty = RefOf<engine::Label>(empty);

    // Both marks are children of the popup's root, not of a slot, so there is one of each for the
    // whole grid. The selection is 12 larger than a slot, 6 on each side, and the check is one
    // depth above it to stay visible when both mark the same rune.
    engine::Object* select =
        kit::MakeSprite(&popup.GetObject(), "Selected", engine::kit_sprites::kIconSelect, glm::vec2(kSlot + 12));
    select->GetComponent<engine::UISprite>()->depth = kMarkDepth;
    select->SetActive(false);
    popup.iconSelect = select->GetRef();
    engine::Object* worn = kit::MakeSprite(&popup.GetObject(), "Worn", engine::kit_sprites::kCheck, {40, 40});
    worn->GetComponent<engine::UISprite>()->depth = kMarkDepth + 1;
    worn->SetActive(false);
    popup.iconEquip = worn->GetRef();
}

void BuildActions(PopupInvenRune& popup, engine::Object* body) {
    // One row of the table describes a button completely; the member pointers say which fields of
    // the popup receive it and which method it calls.
    struct Action {
        const char* name;
        kit::ButtonKind kind;
        int textId;
        engine::Ref<engine::Button> PopupInvenRune::*button;
        engine::Ref<engine::Label> PopupInvenRune::*label;
        void (PopupInvenRune::*onClick)();
    };
    const Action actions[] = {
        {"Sell", kit::ButtonKind::Danger, Text_UI_Sell, &PopupInvenRune::buttonSell, &PopupInvenRune::labelSell,
         &PopupInvenRune::ClickSell},
        {"Enchant", kit::ButtonKind::Secondary, Text_UI_Reinforce, &PopupInvenRune::buttonReinforce,
         &PopupInvenRune::labelReinforce, &PopupInvenRune::ClickReinforce},
        {"Equip", kit::ButtonKind::Primary, Text_UI_Equip, &PopupInvenRune::buttonEquip, &PopupInvenRune::labelEquip,
         &PopupInvenRune::ClickEquip},
    };
    for (int i = 0; i < 3; ++i) {
        const Action& a = actions[i];
        engine::Object* o = kit::MakeButton(body, a.name, a.kind, Text(a.textId), kActionButton);
        o->localPosition = {float(i - 1) * (kActionButton.x + theme::kGap * 2), kActionsY, 0};
        // `.*` binds more loosely than `.`, so this reads as popup.*(a.button): the popup's field
        // chosen by the table.
        popup.*a.button = RefOf<engine::Button>(o);
        popup.*a.label = RefOf<engine::Label>(o->FindChild("Label"));
        // Copied out because `a` refers to the local table, which is gone by the time the button
        // is clicked.
        auto handler = a.onClick;
        (popup.*a.button)->onClick.Add(popup, [&popup, handler] { (popup.*handler)(); });
    }
}

// Creates the popup and its content in dependency order: the component and its panel reference
// come first, since the builders write into the one and BuildGrid reads the other.
engine::Object* BuildInvenRune(engine::Object* parent) {
    const glm::vec2 size{kContentWidth + 2 * 16, kContentHeight + theme::kRibbonHeight + 2 * 20};
    engine::Object* root = kit::MakePopupFrame(parent, PopupInvenRune::kName, Text(Text_UI_Rune), size);
    auto* popup = root->AddComponent<PopupInvenRune>();
    popup->panel = RefOf<engine::Panel>(root);
    BindCloseButton(root);
    AddOpeningAnimation(root);
    engine::Object* frameBody = root->FindChild("Body");
    engine::Object* body = engine::Object::Create("Contents", frameBody);
    // Raises the content by half its height, so that y = 0 is its top edge and the column, which
    // runs down to -kContentHeight, is centred on the frame's body.
    body->localPosition.y = kContentHeight * 0.5f;
    body->AddComponent<engine::Widget>()->depth = frameBody->GetComponent<engine::Widget>()->depth;

    BuildInvenTabs(*popup, body);
    BuildShapeTabs(*popup, body);
    // Half a panel, half a gap and 2 more, which leaves the gap plus 4 between the two panels. The
    // selected rune goes left, the worn one right.
    const float x = (kInfo.x + theme::kGap) * 0.5f + 2;
    popup->selectRuneInfo = MakeInfoRune(body, "Selected", Text_UI_SelectRune, -x)->GetRef<InfoRune>();
    popup->equipRuneInfo = MakeInfoRune(body, "Worn", Text_UI_EquipedRune, x)->GetRef<InfoRune>();
    BuildWornPlaceholder(*popup, body, x);
    BuildGrid(*popup, body);
    BuildActions(*popup, body);
    return root;
}

}  // namespace

// Passes the builder itself, without calling it; the key has to match the path by which the popup
// is requested.
void RegisterInvenRuneTemplate() {
    engine::Templates::Register(std::string("Prefabs/Popups/") + PopupInvenRune::kName, BuildInvenRune);
}

/*
 * Builds three popups, for the grades' levels, the collection and the choice on a circle of stops,
 * and registers their builders by path. Each builder adds up its content height, calls Frame for
 * the shared window, fills the body downwards from y = 0, hands the parts to the popup component
 * and returns the popup's object. A part's height counts both in that sum and in the offsets of
 * what lies below it, so the two must change together.
 */
#include "screens/inventory/grade_collection_layout.h"

#include <array>
#include <cmath>
#include <string>

#include "foundation/popups/popup_layout.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/graphics/text.h"
#include "platform/host/input.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/info_item_layout.h"
#include "screens/inventory/inventory_layout.h"
#include "screens/inventory/inventory_texts.h"
#include "screens/inventory/popup_collection.h"
#include "screens/inventory/popup_collection_select.h"
#include "screens/inventory/popup_item_grade.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using inventory_layout::Text;

constexpr float kFrameMargin = 16;
constexpr float kFramePad = 20;

// The object must already carry a T, since the component is used without a null check. The inner
// template keyword is needed because the type before GetRef depends on T.
template <class T>
engine::Ref<T> RefOf(engine::Object* o) {
    return o->GetComponent<T>()->template GetRef<T>();
}

/// A kit popup with its component, closable, opening with the shared animation; `body` gets the contents' parent,
/// whose top edge is at y = 0.
template <class P>
P* Frame(engine::Object* parent, const char* name, int titleId, glm::vec2 content, engine::Object*& body) {
    // The margin is added on both sides, so content 460 wide gets a frame 492 wide; the height
    // also makes room for the ribbon.
    const glm::vec2 size{content.x + 2 * kFrameMargin, content.y + theme::kRibbonHeight + 2 * kFramePad};
    engine::Object* root = kit::MakePopupFrame(parent, name, Text(titleId), size);
    auto* popup = root->AddComponent<P>();
    popup->panel = RefOf<engine::Panel>(root);
    BindCloseButton(root);
    AddOpeningAnimation(root);
    engine::Object* frameBody = root->FindChild("Body");
    body = engine::Object::Create("Contents", frameBody);
    // Lifts the origin by half the content height: for content 400 high, y = 0 lies 200 above the
    // frame body's origin and the content ends at -400.
    body->localPosition.y = content.y * 0.5f;
    body->AddComponent<engine::Widget>()->depth = frameBody->GetComponent<engine::Widget>()->depth;
    return popup;
}

constexpr float kGradeWidth = 460;
constexpr float kGradeLine = 38;
constexpr int kGradeRows = 10;

engine::Object* BuildItemGrade(engine::Object* parent) {
    constexpr float kHeader = 40, kNote = 60;
    constexpr float kListHeight = kGradeLine * kGradeRows;
    engine::Object* body = nullptr;
    auto* popup = Frame<PopupItemGrade>(parent, PopupItemGrade::kName, Text_UI_ItemGradeInfo,
                                        {kGradeWidth, kHeader + kListHeight + kNote + 2 * theme::kGap}, body);
    const float half = kGradeWidth * 0.5f;
    auto column = [&](const char* name, float x, float width, const engine::TextStyle& style, engine::Color colour,
                      float y, float height) {
        engine::Object* o = kit::MakeLabel(body, name, "", style, colour, {width, height});
        o->localPosition = {x, y, 0};
        auto* label = o->GetComponent<engine::Label>();
        label->maxLines = 0;
        return label;
    };
    // Each column is centred a quarter of the width from the middle, at -115 and 115. A padding of
    // 20 would make it 210 wide and leave 20 between the columns.
    const float colWidth = half - theme::kPadding;
    column("GradeTitle", -half * 0.5f, colWidth, theme::Heading(), theme::kHeading, -kHeader * 0.5f, kHeader)
        ->SetText(Text(Text_UI_Grade));
    column("LevelTitle", half * 0.5f, colWidth, theme::Heading(), theme::kHeading, -kHeader * 0.5f, kHeader)
        ->SetText(Text(Text_UI_MaxLevel));
    engine::Object* well = kit::MakeWell(body, "Grades", {kGradeWidth, kListHeight + 2 * theme::kGap});
    well->localPosition.y = -kHeader - theme::kGap - kListHeight * 0.5f;
    engine::TextStyle lines = theme::Body();
    // The spacing is what the font's own line height lacks to advance 38 a line: a natural height
    // of 26 gives 12. Both lists use this style, so a grade and its level stay level with each
    // other.
    lines.lineSpacing = kGradeLine - engine::Text::LineHeight(lines);
    auto* grades = column("Grade", -half * 0.5f, colWidth, lines, theme::kText, well->localPosition.y, kListHeight);
    auto* levels = column("Level", half * 0.5f, colWidth, lines, theme::kText, well->localPosition.y, kListHeight);
    // The columns are first placed at the well's y within the contents and only then moved under
    // the well; their depth is set one above the well's sprite so that the text is drawn over it.
    grades->GetObject().SetParent(well, true);
    levels->GetObject().SetParent(well, true);
    grades->depth = levels->depth = well->GetComponent<engine::UISprite>()->depth + 1;
    popup->grade = grades->GetRef<engine::Label>();
    popup->level = levels->GetRef<engine::Label>();
    column("Note", 0, kGradeWidth, theme::Note(), theme::kNote,
           well->localPosition.y - kListHeight * 0.5f - kNote * 0.5f, kNote)
        ->SetText(Text(Text_UI_MaxLevelInfo));
    return &popup->GetObject();
}

constexpr float kCollectionWidth = 592;
constexpr glm::vec2 kKindTab{130, 58};
constexpr glm::vec2 kArrow{48, 56};

engine::Object* BuildCollection(engine::Object* parent) {
    InfoItemParts parts;
    // Measured with the same parts that BuildInfoItem receives later, so the space reserved
    // matches the block built.
    const float infoHeight = InfoItemHeight(parts);
    const float tabsHeight = kKindTab.y + theme::kGap * 2;
    engine::Object* body = nullptr;
    auto* popup = Frame<PopupCollection>(parent, PopupCollection::kName, Text_Inven_Collection,
                                         {kCollectionWidth, tabsHeight + infoHeight + kArrow.y + theme::kGap}, body);
    // The tab row sits in a panel of its own, one depth above the popup.
    engine::Object* tabs = engine::Object::Create("Tabs", body);
    tabs->localPosition.y = -kKindTab.y * 0.5f;
    auto* tabPanel = tabs->AddComponent<engine::Panel>();
    tabPanel->depth = popup->panel->depth + 1;
    popup->TabPanel = tabPanel->GetRef<engine::Panel>();
    popup->panelList.push_back(popup->TabPanel);

    InfoItem* info = BuildInfoItem(body, kCollectionWidth, parts, popup);
    info->GetObject().localPosition.y = -tabsHeight - infoHeight * 0.5f;
    popup->infoItem = info->GetRef<InfoItem>();

    // The kind is the last digit of each tab's name.
    const std::pair<const char*, int> kinds[] = {
        {"Kind1", Text_UI_Weapon}, {"Kind2", Text_UI_Armor}, {"Kind3", Text_UI_Ring}, {"Kind7", Text_UI_Costume}};
    // The 1.5 in the loop is half of one less than the tab count, which centres the row: a gap of
    // 10 gives a step of 140 and centres at -210, -70, 70 and 210. Another tab needs the loop's
    // bound and that offset changed too.
    const float step = kKindTab.x + theme::kGap;
    for (int i = 0; i < 4; ++i) {
        engine::Object* tab = kit::MakePageTab(tabs, kinds[i].first, "", Text(kinds[i].second), kKindTab,
                                               inventory_layout::kPageTabGroup + 1);
        tab->localPosition.x = (float(i) - 1.5f) * step;
        // Switched on before the click handler is added, so building the popup does not call
        // ClickTab.
        if (i == 0) tab->GetComponent<engine::Toggle>()->Set(true);
        tab->GetComponent<engine::Button>()->onClick.Add(*info, [info, tab] { info->ClickTab(*tab); });
    }
    // The arrows' lower edge meets the bottom of the content height given to Frame.
    const float arrowsY = -tabsHeight - infoHeight - theme::kGap - kArrow.y * 0.5f;
    const std::pair<const char*, std::string_view> arrows[] = {{"Prev", engine::kit_sprites::kArrowLeft},
                                                               {"Next", engine::kit_sprites::kArrowRight}};
    for (int i = 0; i < 2; ++i) {
        engine::Object* arrow = kit::MakeSprite(body, arrows[i].first, arrows[i].second, kArrow);
        arrow->localPosition = {(i == 0 ? -1.f : 1.f) * (kCollectionWidth * 0.5f - kArrow.x), arrowsY, 0};
        arrow->GetComponent<engine::UISprite>()->touchable = true;
        auto* button = arrow->AddComponent<engine::Button>();
        if (i == 0)
            button->onClick.Add(*info, [info] { info->OnClickPrevItem(); });
        else
            button->onClick.Add(*info, [info] { info->OnClickNextItem(); });
    }
    return &popup->GetObject();
}

constexpr float kCircle = 340;
constexpr float kCircleIcon = 96;
constexpr glm::vec2 kSelectButton{240, 80};

engine::Object* BuildCollectionSelect(engine::Object* parent) {
    engine::Object* body = nullptr;
    // The extra 40 is shared out as 20 above the button and 20 below it, each on top of one gap.
    const float height = kCircle + kSelectButton.y + 3 * theme::kGap + 40;
    auto* popup = Frame<PopupCollectionSelect>(parent, PopupCollectionSelect::kName, Text_Inven_Collection,
                                               {kCollectionWidth, height}, body);
    engine::Object* circle = kit::MakeSprite(body, "Circle", engine::kit_sprites::kButtonRound, glm::vec2(kCircle));
    circle->localPosition.y = -kCircle * 0.5f - theme::kGap;
    circle->GetComponent<engine::UISprite>()->touchable = true;
    auto* listener = circle->AddComponent<engine::PointerListener>();
    listener->captureDrag = true;
    listener->onPress.Add(*popup, [popup](bool down) {
        if (down)
            popup->OnPressCircle();
        else
            popup->OnReleaseCircle();
    });
    popup->CircleTransform = circle->GetRef();
    // Three pieces of gear ride on the circle, one at each of its stops.
    const std::string_view pictures[] = {engine::kit_sprites::kShowcasePictures[4],
                                         engine::kit_sprites::kShowcasePictures[10],
                                         engine::kit_sprites::kShowcasePictures[12]};
    for (int i = 0; i < 3; ++i) {
        // Angles run clockwise from the top, since x takes the sine and y the cosine: with a
        // radius of 102, 0 degrees gives (0, 102) and 90 gives (102, 0). They are read from the
        // popup's own goalAngle, so the pictures follow that table.
        const float radians = popup->goalAngle[size_t(i)] * 3.14159265f / 180.0f;
        const float r = kCircle * 0.3f;
        engine::Object* icon = kit::MakeIconFrame(circle, ("Stop" + std::to_string(i)).c_str(),
                                                  engine::kit_sprites::kGradeFrames[5], pictures[i], kCircleIcon);
        icon->localPosition = {r * std::sin(radians), r * std::cos(radians), 0};
    }
    // Belongs to the contents and not to the circle, so turning the circle leaves it in place; its
    // centre is 6 above the circle's top edge.
    engine::Object* mark = kit::MakeSprite(body, "Select", engine::kit_sprites::kArrowLeft, {40, 48});
    mark->localRotation = 90;  // pointing down at the stop in front
    mark->localPosition = {0, -theme::kGap + 6, 0};
    popup->Select = mark->GetRef();
    engine::Object* select =
        kit::MakeButton(body, "SelectButton", kit::ButtonKind::Primary, Text(Text_Inven_Choose), kSelectButton);
    select->localPosition.y = -kCircle - 2 * theme::kGap - kSelectButton.y * 0.5f - 20;
    select->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->ClickSelect(); });
    popup->btnSelect = select->GetRef();
    // Looks the UI root up on each call instead of keeping a pointer to it, and answers the origin
    // while there is none.
    popup->pointer = [] {
        engine::UIRoot* root = engine::UIRoot::Current();
        return root ? root->PixelToWorld(engine::Input::PointerPosition()) : glm::vec2(0);
    };
    return &popup->GetObject();
}

}  // namespace

// Each template's key is the prefix followed by the popup's kName, which Frame also receives as
// the object's name, so the three names must stay distinct.
void RegisterGradeAndCollectionTemplates() {
    const std::string prefix = "Prefabs/Popups/";
    engine::Templates::Register(prefix + PopupItemGrade::kName, BuildItemGrade);
    engine::Templates::Register(prefix + PopupCollection::kName, BuildCollection);
    engine::Templates::Register(prefix + PopupCollectionSelect::kName, BuildCollectionSelect);
}

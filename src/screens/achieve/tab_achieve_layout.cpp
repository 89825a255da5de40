/*
 * Assembles the achievement tab's widget tree and hands the finished parts to the tab and its rows
 * as refs. BuildTabAchieve creates the hidden root, the scroll list, the section headers and one
 * fixed row, then gives the recycled list its callbacks. From there the list drives the work: it
 * asks makeRow for line widgets and the tab, through bindRow and rowHeight, for their content and
 * height. BuildAchieveRow serves both the fixed row and the pooled lines, so a change to it shows
 * in both.
 */
#include "screens/achieve/tab_achieve_layout.h"

#include "forge_battle/town/town_layout.h"
#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/recycled_list.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/achieve/achieve_item.h"
#include "screens/achieve/tab_achieve.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using namespace town_layout;

constexpr float kListWidth = 620;
constexpr float kRowWidth = 604;
constexpr float kListPadding = 10;
constexpr float kListHeight = kTabAreaHeight - 2 * kListPadding;
constexpr glm::vec2 kHeaderSize{400, 40};
constexpr float kEffectScale = 1.04f;
constexpr float kEffectSeconds = 0.25f;

// Gives an empty ref when the object is null or lacks the component, so a missing last part is
// tolerated. The containers searched for parts, such as IconFrame, Progress and Action, are
// dereferenced unchecked and must exist in the kit's row.
template <class T>
engine::Ref<T> RefOf(engine::Object* o) {
    auto* c = o ? o->GetComponent<T>() : nullptr;
    return c ? c->template GetRef<T>() : engine::Ref<T>();
}

engine::Object* BuildHeader(engine::Object* parent, const char* name, UITextKey text) {
    engine::Object* header = engine::Object::Create(name, parent);
    engine::Object* plate = kit::MakeSprite(header, "Plate", engine::kit_sprites::kPopupRibbon, kHeaderSize);
    // The label starts empty because LocalizedText supplies the words from textKey; its box is 320
    // by 34, which keeps the text off the ends of the 400 wide ribbon.
    engine::Object* label = kit::MakeLabel(plate, "Label", "", theme::ButtonText(theme::kBodySize), theme::kText,
                                           kHeaderSize - glm::vec2(80, 6));
    label->localPosition.y = 2;
    label->AddComponent<LocalizedText>()->textKey = text;
    return header;
}

}  // namespace

engine::Object* BuildAchieveRow(engine::Object* parent) {
    engine::Object* row = kit::MakeListRow(parent, "Row", kRowWidth, {true, true});
    auto* item = row->AddComponent<AchieveItem>();
    engine::Object* frame = row->FindChild("IconFrame");
    item->icon = RefOf<engine::UISprite>(frame->FindChild("Icon"));
    item->title = RefOf<engine::Label>(row->FindChild("Title"));
    item->desc = RefOf<engine::Label>(row->FindChild("Description"));
    engine::Object* bar = row->FindChild("Progress");
    item->slider = RefOf<engine::ProgressBar>(bar);
    item->sliderValue = RefOf<engine::Label>(bar->FindChild("Label"));
    engine::Object* action = row->FindChild("Action");
    item->Button = RefOf<engine::Button>(action);
    item->ButtonShortCut = RefOf<engine::Label>(action->FindChild("Caption"));
    item->ButtonIcon = RefOf<engine::UISprite>(action->Find("Price/Icon"));
    item->ButtonValue = RefOf<engine::Label>(action->Find("Price/Amount"));
    action->GetComponent<engine::Button>()->onClick.Add(*item, [item] { item->OnClickButton(); });

    auto* effect = row->AddComponent<engine::TweenScale>();
    effect->from = glm::vec3(kEffectScale);
    effect->to = glm::vec3(1);
    effect->duration = kEffectSeconds;
    // Stays off until something plays it, so a new row does not shrink from 1.04 to 1 on
    // appearing.
    effect->SetEnabled(false);
    item->SpriteEffect = effect->GetRef<engine::Tween>();
    return row;
}

engine::Object* BuildTabAchieve(engine::Object* area) {
    engine::Object* root = engine::Object::Create("TabAchieve", area);
    root->SetActive(false);
    root->localPosition.y = kTabAreaCentreY;
    auto* panel = root->AddComponent<engine::Panel>();
    panel->depth = kTabDepth;
    auto* tab = root->AddComponent<TabAchieve>();
    tab->panel = panel->GetRef<engine::Panel>();
    kit::MakePanel(root, "Back", {kScreenWidth, kTabAreaHeight});

    engine::Object* scroll = kit::MakeScrollList(root, "Scroll", {kListWidth, kListHeight}, kTabDepth + 1);
    tab->panelList.push_back(RefOf<engine::Panel>(scroll));
    tab->scrollView = RefOf<engine::ScrollView>(scroll);
    tab->missionLine = BuildHeader(scroll, "MissionLine", Text_UI_Mission)->GetRef();
    tab->normalLine = BuildHeader(scroll, "NormalLine", Text_UI_NormalQuest)->GetRef();
    tab->repeatLine = BuildHeader(scroll, "RepeatLine", Text_UI_RepeatQuest)->GetRef();
    tab->firstItem = RefOf<AchieveItem>(BuildAchieveRow(scroll));
    tab->firstItem->GetObject().SetName("FirstRow");

    auto* list = scroll->AddComponent<engine::RecycledList>();
    list->cellSize = {kListWidth, tab->distance};
    // Cells are placed by their centre, so the first lies half a row, 62 units at the default
    // distance of 124, under the list's top edge.
    list->firstCell = {0, kListHeight * 0.5f - tab->distance * 0.5f};
    // The pooled widget is a bare holder with the achievement row as its child, so BindLine gets
    // the holder and has to look inside it for the row.
    list->makeRow = [](engine::Object& parent) {
        engine::Object* line = engine::Object::Create("Line", &parent);
        BuildAchieveRow(line);
        return line;
    };
    // The callbacks hold a ref and test it at each call: once the tab is gone, binding does
    // nothing and the height falls back to the default 124.
    engine::Ref<TabAchieve> owner = tab->GetRef<TabAchieve>();
    list->bindRow = [owner](engine::Object& line, int index) {
        if (auto* t = owner.TryGet()) t->BindLine(line, index);
    };
    list->rowHeight = [owner](int index) {
        auto* t = owner.TryGet();
        return t ? t->LineHeight(index) : TabAchieve::kDefaultDistance;
    };
    tab->list = list->GetRef<engine::RecycledList>();
    return root;
}

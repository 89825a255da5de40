/*
 * Makes the shared pieces of a tab: the root with its backdrop, the page buttons, the row list and
 * the mission mark. Positions are worked out from the tab's middle, so the top edge is half of
 * Height() and the bottom edge its negative. MakeTabRoot comes first, because the list takes its
 * depth from the panel created there.
 */
#include "screens/skill/tab_layout_parts.h"

#include "forge_battle/town/town_layout.h"
#include "foundation/text/localized_text.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/panel.h"
#include "platform/ui/recycled_list.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"

namespace tab_layout {

namespace {

namespace kit = engine::kit;
using engine::theme::kPadding;

constexpr float kPageHeight = 64;
constexpr float kPageGap = 8;
constexpr float kRowStep = engine::theme::kRowHeight + engine::theme::kRowGap;
/// The list's own panel sits just above the tab's.
constexpr int kListDepthAbove = 1;
constexpr float kMarkGrow = 1.04f;
constexpr float kMarkPulseSeconds = 0.6f;

}  // namespace

float Height() {
    return town_layout::kTabAreaHeight;
}

// Mirrors the placing in MakePage. For a height of 800 and a padding of 16, the buttons end at 400
// - 16 - 64 = 320, and the gap of 8 puts the content's top at 312.
float BelowPages() {
    return Height() * 0.5f - kPadding - kPageHeight - kPageGap;
}

engine::Object* MakeTabRoot(engine::Object* area, std::string_view name) {
    engine::Object* root = engine::Object::Create(name, area);
    root->localPosition = {0, town_layout::kTabAreaCentreY, 0};
    root->AddComponent<engine::Panel>()->depth = town_layout::kTabDepth;
    engine::Object* back = kit::MakePanel(root, "Back", {town_layout::kScreenWidth, Height()});
    // The backdrop takes the touches meant for the forge behind it and runs to both edges on wide screens.
    auto* sprite = back->GetComponent<engine::UISprite>();
    sprite->touchable = true;
    sprite->left = {true, 0, 0};
    sprite->right = {true, 1, 0};
    root->SetActive(false);
    return root;
}

engine::Toggle* MakePage(engine::Object* tab, std::string_view name, std::string_view icon, int textId, int index,
                         int count, int group) {
    // The buttons share what the two paddings and the gaps leave; count must be at least 1. For a
    // screen 720 wide, a padding of 16 and 3 pages, each is (720 - 32 - 16) / 3 = 224 wide, with
    // centres at -232, 0 and 232.
    const float width = (town_layout::kScreenWidth - 2 * kPadding - float(count - 1) * kPageGap) / float(count);
    engine::Object* page = kit::MakePageTab(tab, name, icon, "", {width, kPageHeight}, group);
    const float left = -town_layout::kScreenWidth * 0.5f + kPadding + width * 0.5f;
    page->localPosition = {left + float(index) * (width + kPageGap), Height() * 0.5f - kPadding - kPageHeight * 0.5f,
                           0};
    // The label was made empty above; its text comes from this key.
    page->FindChild("Label")->AddComponent<LocalizedText>()->textKey = UITextKey(textId);
    return page->GetComponent<engine::Toggle>();
}

engine::RecycledList* MakeRowList(engine::Object* tab, std::string_view name, float top, std::string_view rowTemplate) {
    const float bottom = -Height() * 0.5f + kPadding * 0.5f;
    const glm::vec2 size(town_layout::kScreenWidth, top - bottom);
    // Needs a panel on the tab or above it, as the result is used without a check.
    engine::Object* window =
        kit::MakeScrollList(tab, name, size, tab->GetComponentInParent<engine::Panel>()->depth + kListDepthAbove);
    window->localPosition.y = (top + bottom) * 0.5f;
    auto* list = window->AddComponent<engine::RecycledList>();
    list->cellSize = {kRowWidth, kRowStep};
    // Half a step below the window's top, so the first row's cell starts right at the edge.
    list->firstCell = {0, size.y * 0.5f - kRowStep * 0.5f};
    // The callback outlives this call, while rowTemplate is only a view, so the path is copied
    // into a string the lambda owns.
    std::string path(rowTemplate);
    list->makeRow = [path](engine::Object& parent) { return engine::Templates::Instantiate(path, &parent); };
    return list;
}

engine::Object* MakeMissionMark(engine::Object* tab) {
    // Six units larger than a row both ways, so 3 show past each edge when centred on it.
    engine::Object* mark = kit::MakeSprite(tab, "MissionEffect", engine::kit_sprites::kIconSelect,
                                           {kRowWidth + 6, engine::theme::kRowHeight + 6});
    mark->GetComponent<engine::UISprite>()->depth = engine::theme::kMarkDepth + engine::theme::kTextDepth;
    auto* pulse = mark->AddComponent<engine::TweenScale>();
    pulse->from = {1, 1, 1};
    pulse->to = {kMarkGrow, kMarkGrow, 1};
    pulse->duration = kMarkPulseSeconds;
    pulse->style = engine::Tween::Style::PingPong;
    mark->SetActive(false);
    return mark;
}

}  // namespace tab_layout

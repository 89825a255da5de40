/*
 * Builds the dungeon tab's object tree and hands its parts to TabDungeon as Refs. BuildTabDungeon
 * makes the root, then the list group, the run card and the damage panel, which become outDungeon,
 * inDungeon and damageDungeon. The run card and the damage panel start hidden, and
 * TabDungeon::InfoUpdate chooses what shows. Positions are measured from the centre, with y
 * pointing up.
 */
#include "screens/dungeon/tab_dungeon_layout.h"

#include "forge_battle/town/town_layout.h"
#include "foundation/text/ui_text_key.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "screens/dungeon/dungeon_item.h"
#include "screens/dungeon/dungeon_layout_parts.h"
#include "screens/dungeon/dungeon_texts.h"
#include "screens/dungeon/tab_dungeon.h"
#include "screens/dungeon/tab_dungeon_damage.h"
#include "screens/skill/tab_layout_parts.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using namespace dungeon_layout;
using engine::Object;

constexpr float kWidth = 612;
// One row with the gap after it; the grid's cell height and the first row's offset both use it, so
// they stay in step.
constexpr float kRowPitch = theme::kRowHeight + theme::kRowGap;
constexpr float kHintHeight = 36;
constexpr glm::vec2 kSpeedButton{200, 72};
constexpr glm::vec2 kRunCard{600, 300};

// Builds both the hidden template and the list's rows, so the two cannot differ. It relies on the
// child names MakeListRow gives, such as IconFrame, Title and Action; apart from Note, these
// children must exist, as they are used without a null check.
DungeonItem* BuildRow(Object* parent) {
    Object* row = kit::MakeListRow(parent, "DungeonItem", kWidth, {false, false});
    auto* item = row->AddComponent<DungeonItem>();
    engine::Object* frame = row->FindChild("IconFrame");
    item->icon = RefOf<engine::UISprite>(frame->FindChild("Icon"));
    item->labelName = RefOf<engine::Label>(row->FindChild("Title"));
    row->FindChild("Level")->SetActive(false);
    auto* desc = row->FindChild("Description")->GetComponent<engine::Label>();
    const auto align = desc->style.hAlign;  // the row's text lines up under its title
    // Replaces the whole style, alignment included, which is why the saved alignment is put back
    // afterwards.
    desc->style = theme::Note();
    desc->style.hAlign = align;
    desc->color = theme::kNote;
    desc->maxLines = 2;
    desc->size.y = 52;
    item->labelDesc = desc->GetRef<engine::Label>();
    if (Object* note = row->FindChild("Note")) note->SetActive(false);
    Object* action = row->FindChild("Action");
    action->SetName("Enter");
    auto* caption = action->FindChild("Label")->GetComponent<engine::Label>();
    caption->maxLines = 2;
    caption->style.size = theme::kNoteSize + 2;
    item->labelButton = caption->GetRef<engine::Label>();
    item->buttonEnter = RefOf<engine::Button>(action);
    action->GetComponent<engine::Button>()->onClick.Add(*item, [item] { item->OnClickEnter(); });
    return item;
}

void BuildList(Object* root, TabDungeon& tab) {
    Object* group = Object::Create("List", root);
    const float top = tab_layout::Height() * 0.5f - theme::kPadding;
    Caption(group, "Hint", Text_Dungeon_TabHint, theme::Note(), theme::kNote, {kWidth, kHintHeight},
            {0, top - kHintHeight * 0.5f}, theme::kTextDepth);
    // With a tab height of 800, a padding of 20 and a gap of 10, the hint's top is at 380 and the
    // list runs from 334 down to -390, so it is 724 high with its centre at -28.
    const float listTop = top - kHintHeight - theme::kGap;
    const float bottom = -tab_layout::Height() * 0.5f + theme::kPadding * 0.5f;
    const glm::vec2 size{town_layout::kScreenWidth, listTop - bottom};
    Object* list = kit::MakeScrollList(group, "Scroll", size, town_layout::kTabDepth + 1);
    list->localPosition.y = (listTop + bottom) * 0.5f;
    tab.panelList.push_back(RefOf<engine::Panel>(list));
    Object* rows = Object::Create("Rows", list);
    // The rows hang from the list's top edge: the first one's centre lies half a pitch below it.
    rows->localPosition.y = size.y * 0.5f - kRowPitch * 0.5f;
    auto* grid = rows->AddComponent<engine::Grid>();
    grid->arrangement = engine::Grid::Arrangement::Vertical;
    grid->cellSize = {kWidth, kRowPitch};
    tab.grid = grid->GetRef<engine::Grid>();
    tab.scrollView = RefOf<engine::ScrollView>(list);
    DungeonItem* first = BuildRow(rows);
    // The template stays in the same grid as the real rows; TabDungeon::BuildList recognises it by
    // scrollItem and leaves it there when it clears the others.
    first->GetObject().SetActive(false);
    first->GetObject().SetName("DungeonItemTemplate");
    tab.scrollItem = first->GetRef<DungeonItem>();
    tab.makeItem = [](Object* under) { return BuildRow(under); };
    tab.outDungeon = group->GetRef();
}

/// A finite run under way: the dungeon, its best floor, what it has brought so far, and the speed button.
void BuildRun(Object* root, TabDungeon& tab) {
    Object* group = Object::Create("Run", root);
    group->localPosition.y = 40;
    kit::MakePanel(group, "Card", kRunCard);
    // The picture named here holds the place until InfoUpdate sets the run's own image. The icon
    // spans x from -260 to -100 and the name starts at -80, which leaves 20 between them.
    engine::UISprite* icon =
        Picture(group, "Icon", "dungeon_crystal_cave", glm::vec2(TabDungeon::kIconSide), {-180, 30}, theme::kPartDepth);
    engine::Label* name = Text(group, "Name", theme::Title(), theme::kHeading, {340, 48}, {90, 96}, theme::kTextDepth);
    engine::Label* best = Text(group, "Best", theme::Body(), theme::kText, {340, 36}, {90, 46}, theme::kTextDepth);
    Caption(group, "RewardCaption", Text_Dungeon_RunReward, theme::Note(), theme::kNote, {340, 30}, {90, 4},
            theme::kTextDepth);
    engine::UISprite* coin = Picture(group, "RewardIcon", "icon_crystal", glm::vec2(44), {10, -40}, theme::kPartDepth);
    engine::Label* reward =
        Text(group, "Reward", theme::Title(), theme::kValue, {220, 50}, {140, -40}, theme::kTextDepth);
    reward->style.hAlign = engine::HAlign::Left;
    // The caption starts empty; SetDungeonSpeed writes it and picks the sprites that match the
    // speed.
    Object* speed = kit::MakeButton(group, "GameSpeed", kit::ButtonKind::Secondary, "", kSpeedButton);
    speed->localPosition.y = -100;
    auto* speedLabel = speed->FindChild("Label")->GetComponent<engine::Label>();
    speed->GetComponent<engine::Button>()->onClick.Add(tab, [&tab] { tab.OnClickDungeonSpeed(); });
    tab.inDungeon = group->GetRef();
    tab.spriteIcon = icon->GetRef<engine::UISprite>();
    tab.labelName = name->GetRef<engine::Label>();
    tab.labelBest = best->GetRef<engine::Label>();
    tab.spriteRewardType = coin->GetRef<engine::UISprite>();
    tab.labelReward = reward->GetRef<engine::Label>();
    tab.btnGameSpeed = RefOf<engine::Button>(speed);
    tab.labelGameSpeed = speedLabel->GetRef<engine::Label>();
    group->SetActive(false);
}

}  // namespace

TabDungeon* BuildTabDungeon(Object* area) {
    Object* root = tab_layout::MakeTabRoot(area, "TabDungeon");
    auto* tab = root->AddComponent<TabDungeon>();
    tab->panel = RefOf<engine::Panel>(root);
    BuildList(root, *tab);
    BuildRun(root, *tab);
    // Padding comes off both top and bottom, so a height of 800 with a padding of 20 leaves 760.
    const glm::vec2 size{kWidth, tab_layout::Height() - theme::kPadding * 2};
    // One depth above the list's panel, which is at kTabDepth + 1.
    TabDungeon_Damage* damage = BuildDamagePanel(root, size, town_layout::kTabDepth + 2);
    tab->damageDungeon = damage->GetRef<TabDungeon_Damage>();
    damage->GetObject().SetActive(false);
    return tab;
}

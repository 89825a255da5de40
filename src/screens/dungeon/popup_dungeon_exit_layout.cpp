// The layouts of the run results (the character's, the spirit's, the damage dungeon's) and of the damage ladder.

#include <string>

#include "foundation/popups/popup_layout.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"
#include "screens/character/character_item.h"
#include "screens/character/character_item_layout.h"
#include "screens/dungeon/dungeon_layout_parts.h"
#include "screens/dungeon/dungeon_templates.h"
#include "screens/dungeon/dungeon_texts.h"
#include "screens/dungeon/popup_damage_dungeon_info.h"
#include "screens/dungeon/popup_dungeon_exit.h"
#include "screens/dungeon/tab_dungeon_damage.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using namespace dungeon_layout;
using engine::Object;

constexpr float kWidth = 600;
constexpr glm::vec2 kPreview{250, 290};
// Holds two lines of three rewards: 3 * 176 = 528 of 548 across and 2 * 104 = 208 of 232 down. A
// seventh reward would start a third line and need 312.
constexpr glm::vec2 kRewardWell{548, 232};
constexpr glm::vec2 kRewardCell{176, 104};
constexpr int kRewardsPerLine = 3;
constexpr float kRewardIcon = 60;
constexpr glm::vec2 kOkButton{240, 84};
constexpr glm::vec2 kDamagePanel{548, 470};

// An empty string stands in when there is no LocalizationManager.
std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

/// The depth just above the nearest widget that holds `o`: the grid and its rows have no widget of their own, and
/// a reward drawn at the popup's base depth would sit under the well.
int DepthInside(const Object* o) {
    // With a holder at depth 5 the contents start at 6; with no parent or no widget above it they
    // start at 0.
    const auto* holder = o ? o->GetComponentInParent<engine::Widget>() : nullptr;
    return holder ? holder->depth + 1 : 0;
}

/// One reward: the currency or rune picture (a rune in its grade's frame) and the amount or name under it.
Object* BuildReward(Object* parent) {
    // The names of the three children are the ones PopupDungeonExit looks up when it fills a row.
    // A renamed child is skipped there, and the row keeps the sprite or text given here.
    Object* row = Object::Create("Reward", parent);
    const int d = DepthInside(parent);
    // The frame is 12 larger than the picture and one depth below it, so a border of 6 shows all
    // round.
    Picture(row, "Sprite_Line", "frame_grade_1", glm::vec2(kRewardIcon + 12), {0, 14}, d + theme::kPartDepth);
    Picture(row, "Sprite_Reward", "icon_gold", glm::vec2(kRewardIcon), {0, 14}, d + theme::kPartDepth + 1);
    engine::Label* amount = Text(row, "Label_Reward", theme::Figure(theme::kBodySize), theme::kValue,
                                 {kRewardCell.x - 8, 32}, {0, -36}, d + theme::kTextDepth);
    // Rune names go in here as well as amounts, so a long text shrinks to the 168 of width instead
    // of running into the next cell.
    amount->overflow = engine::Overflow::ShrinkContent;
    return row;
}

/// The rewards' well with its grid; the first row is the (hidden) template.
void BuildRewards(Object* body, PopupDungeonExit& popup, float y) {
    // Centred 24 above the well's upper edge. With its height of 36 it reaches 42 above the well,
    // which callers must leave free.
    Caption(body, "RewardsCaption", Text_UI_Reward, theme::Heading(), theme::kHeading, {300, 36},
            {0, y + kRewardWell.y * 0.5f + 24}, theme::kTextDepth);
    Object* well = kit::MakeWell(body, "Rewards", kRewardWell);
    well->localPosition.y = y;
    // The rows are centred on the well: one line or two fit inside it.
    Object* grid = Object::Create("Grid", well);
    auto* g = grid->AddComponent<engine::Grid>();
    g->cellSize = kRewardCell;
    g->maxPerLine = kRewardsPerLine;
    g->centred = true;
    popup.gridReward = g->GetRef<engine::Grid>();
    // This row stays visible until PopupDungeonExit::Open hides it. It is not copied for new
    // rewards: makeReward runs the same builder again, so a change to BuildReward reaches both.
    popup.itemReward = BuildReward(grid)->GetRef();
    popup.makeReward = [](Object* under) { return BuildReward(under); };
}

// Goes through ClickExit to Close, so confirming also runs the steps that leave the field.
void BuildOk(Object* body, PopupDungeonExit& popup, float y) {
    Object* ok = kit::MakeButton(body, "Exit", kit::ButtonKind::Primary, TextOf(Text_UI_Confirm), kOkButton);
    ok->localPosition.y = y;
    ok->GetComponent<engine::Button>()->onClick.Add(popup, [&popup] { popup.ClickExit(); });
}

/// A caption and its value on one line of the stats beside the figure.
engine::Ref<engine::Label> Stat(Object* body, const char* name, int caption, float y) {
    // The box runs from 142 - 125 = 17 to 267, beside the preview, which ends at -140 + 125 = -15.
    Object* line = kit::MakeWell(body, name, {250, 64});
    line->localPosition = {142, y, 0};
    // Only the value is returned for later changes; the caption stays as built.
    Caption(line, "Caption", caption, theme::Note(), theme::kNote, {130, 30}, {-50, 0}, theme::kTextDepth)
        ->style.hAlign = engine::HAlign::Left;
    engine::Label* value = Text(line, "Value", theme::Heading(), theme::kValue, {100, 40}, {70, 0}, theme::kTextDepth);
    value->style.hAlign = engine::HAlign::Right;
    return value->GetRef<engine::Label>();
}

// Serves both character layouts. Without the hero, popup->hero stays unset and
// PopupDungeonExit::Init passes over it.
Object* BuildCharacterResult(Object* parent, const char* name, bool withHero) {
    constexpr float kHeight = 800;
    Object* root = kit::MakePopupFrame(parent, name, TextOf(Text_UI_DungeonResult), {kWidth, kHeight});
    auto* popup = root->AddComponent<PopupDungeonExit>();
    popup->panel = RefOf<engine::Panel>(root);
    AddOpeningAnimation(root);
    BindCloseButton(root);
    Object* body = root->FindChild("Body");
    const float top = kHeight * 0.5f - theme::kRibbonHeight * 0.5f - 24;
    const float previewY = top - kPreview.y * 0.5f;
    if (withHero) {
        // Hero and spirit stand on the same spot, which works because Init leaves only one of them
        // active.
        CharacterItem* hero = BuildCharacterPreview(body, "Hero", kPreview);
        hero->GetObject().localPosition = {-140, previewY, 0};
        popup->hero = hero->GetRef<CharacterItem>();
    }
    CharacterItem* spirit = BuildCharacterPreview(body, "Spirit", kPreview);
    spirit->GetObject().localPosition = {-140, previewY, 0};
    popup->spirit = spirit->GetRef<CharacterItem>();
    // The three lines are 80 apart and 64 high, so together they take 2 * 80 + 64 = 224, within
    // the preview's 290.
    popup->labelLevel = Stat(body, "Level", Text_Dungeon_Level, previewY + 80);
    popup->labelBestFloor = Stat(body, "BestFloor", Text_UI_BestFloor, previewY);
    popup->labelCurrentFloor = Stat(body, "CurrentFloor", Text_UI_CurrentFloor, previewY - 80);
    // The 60 between the preview and the well holds the rewards' caption, which needs 42 of it.
    BuildRewards(body, *popup, previewY - kPreview.y * 0.5f - 60 - kRewardWell.y * 0.5f);
    // Measured from the bottom edge: a centre at 74 with a height of 84 leaves 32 under the
    // button.
    BuildOk(body, *popup, -kHeight * 0.5f + 74);
    return root;
}

// Has the damage panel in place of previews and stats, so it goes with the Init overload that
// takes a DungeonData; the one for a character would find none of its parts here.
Object* BuildDamageResult(Object* parent) {
    constexpr float kHeight = 980;
    Object* root =
        kit::MakePopupFrame(parent, PopupDungeonExit::kDamageName, TextOf(Text_UI_DungeonResult), {kWidth, kHeight});
    auto* popup = root->AddComponent<PopupDungeonExit>();
    popup->panel = RefOf<engine::Panel>(root);
    AddOpeningAnimation(root);
    BindCloseButton(root);
    Object* body = root->FindChild("Body");
    const float top = kHeight * 0.5f - theme::kRibbonHeight * 0.5f - 20;
    TabDungeon_Damage* damage = BuildDamagePanel(body, kDamagePanel, 0);
    damage->GetObject().localPosition.y = top - kDamagePanel.y * 0.5f;
    // The ladder inside the damage panel has a Panel of its own, so it is listed with the popup
    // beside the main one. The lookup depends on the name "Ladder" that BuildDamagePanel gives it.
    popup->panelList.push_back(RefOf<engine::Panel>(damage->GetObject().Find("Ladder")));
    popup->damageDungeon = damage->GetRef<TabDungeon_Damage>();
    // The stack is tight: the well ends at -302 minus half the ribbon's height and the button
    // starts at -490 + 74 + 42 = -374. A taller damage panel or reward well needs a taller frame.
    BuildRewards(body, *popup, top - kDamagePanel.y - 70 - kRewardWell.y * 0.5f);
    BuildOk(body, *popup, -kHeight * 0.5f + 74);
    return root;
}

// Shows the same damage panel as the result, but larger and for another popup class. It has no
// reward grid and no confirm button, so the frame's close button is the one built here to leave
// it.
Object* BuildLadder(Object* parent) {
    constexpr float kHeight = 800;
    constexpr glm::vec2 kPanel{548, 640};
    Object* root =
        kit::MakePopupFrame(parent, PopupDamageDungeonInfo::kName, TextOf(Text_UI_RewardInfo), {kWidth, kHeight});
    auto* popup = root->AddComponent<PopupDamageDungeonInfo>();
    popup->panel = RefOf<engine::Panel>(root);
    AddOpeningAnimation(root);
    BindCloseButton(root);
    Object* body = root->FindChild("Body");
    TabDungeon_Damage* damage = BuildDamagePanel(body, kPanel, 0);
    // Lowered by 20 to keep clear of the ribbon: the panel then runs from 300 to -340 in a frame
    // from 400 to -400.
    damage->GetObject().localPosition.y = -20;
    popup->panelList.push_back(RefOf<engine::Panel>(damage->GetObject().Find("Ladder")));
    popup->damageDungeon = damage->GetRef<TabDungeon_Damage>();
    return root;
}

}  // namespace

// The character builder needs a name and a flag, so lambdas supply them; the other two take just
// the parent and are registered directly. The keys must equal the path and name under which the
// popups are opened.
void RegisterDungeonExitTemplates() {
    const std::string popups = std::string(UIManager::popupPath) + "/";
    engine::Templates::Register(popups + PopupDungeonExit::kName,
                                [](Object* p) { return BuildCharacterResult(p, PopupDungeonExit::kName, true); });
    engine::Templates::Register(popups + PopupDungeonExit::kSpiritName, [](Object* p) {
        return BuildCharacterResult(p, PopupDungeonExit::kSpiritName, false);
    });
    engine::Templates::Register(popups + PopupDungeonExit::kDamageName, BuildDamageResult);
    engine::Templates::Register(popups + PopupDamageDungeonInfo::kName, BuildLadder);
}

/*
 * Builds the widgets the dungeon screens share and wires the damage panel together. Text, Caption
 * and Picture create a kit widget, place it and raise its depth; Figure and BuildRank combine them
 * into a header number and a ladder row. BuildDamagePanel assembles the header and the scrolling
 * ladder and stores references to their parts in the TabDungeon_Damage component. The first ladder
 * row is built here and later ones through makeRewardItem, both by BuildRank, so they share one
 * layout. Positions are measured from the centre of the parent.
 */
#include "screens/dungeon/dungeon_layout_parts.h"

#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "platform/ui/center_on_child.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "screens/dungeon/dungeon_texts.h"
#include "screens/dungeon/reward_item.h"
#include "screens/dungeon/tab_dungeon_damage.h"

namespace dungeon_layout {

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using engine::Object;

// Taken off the panel's height before the ladder gets the rest, so raising it shortens the ladder.
constexpr float kHeaderHeight = 150;
constexpr float kRankIcon = 96;
// The grid's cell, the offset of the first row and the panel's cellHeight all use this value and
// must agree, or the rows and the scrolling would drift apart.
constexpr float kRowHeight = 64;
constexpr float kRowInset = 12;
constexpr engine::Color kAttain = engine::Color::Rgba8(0x5C, 0xBF, 0x3A);
constexpr engine::Color kBlind{0, 0, 0, 0.5f};

/// One figure of the header: its caption, the number and its unit letter beside it.
void Figure(Object* header, const char* name, int caption, float x, engine::Ref<engine::Label>& number,
            engine::Ref<engine::Label>& unit, engine::Color colour) {
    // The parts are placed relative to this box, so moving a figure only takes another x. The
    // number is right-aligned and ends at -12 + 85 = 73, and the unit is left-aligned from 92 - 20
    // = 72, which puts the letter right behind the last digit.
    Object* box = Object::Create(name, header);
    box->localPosition.x = x;
    Caption(box, "Caption", caption, theme::Note(), theme::kNote, {200, 28}, {0, 40}, theme::kTextDepth);
    engine::Label* n = Text(box, "Number", theme::Title(), colour, {170, 56}, {-12, -4}, theme::kTextDepth);
    n->style.size = 44;
    n->style.hAlign = engine::HAlign::Right;
    // Keeps a long number inside its 170 units instead of letting it run into the unit letter or
    // the neighbouring figure.
    n->overflow = engine::Overflow::ShrinkContent;
    engine::Label* u = Text(box, "Unit", theme::Heading(), theme::kHeading, {40, 40}, {92, -10}, theme::kTextDepth);
    u->style.hAlign = engine::HAlign::Left;
    // The references go straight into the panel fields the caller passed in.
    number = n->GetRef<engine::Label>();
    unit = u->GetRef<engine::Label>();
}

/// A rank of the ladder: its letter, the damage it asks for, and the rubies it pays.
RewardItem* BuildRank(Object* parent, float width) {
    Object* row = Object::Create("Rank", parent);
    auto* item = row->AddComponent<RewardItem>();
    // The picture is 6 lower than its cell, which leaves a gap between neighbouring rows.
    const glm::vec2 size{width - kRowInset * 2, kRowHeight - 6};
    engine::UISprite* normal = Picture(row, "Normal", engine::kit_sprites::kRow, size, {0, 0}, 0);
    // Covers the same rectangle at the same depth as the normal background, so only one of the two
    // is meant to be visible at a time.
    engine::UISprite* attain = Picture(row, "Attain", engine::kit_sprites::kRow, size, {0, 0}, 0);
    attain->color = kAttain;
    // At a width of 600 the picture is 576 wide, so left is -288 and the rank letter is centred at
    // -232.
    const float left = -size.x * 0.5f;
    engine::Label* rank =
        Text(row, "RankLetter", theme::Heading(), theme::kValue, {90, 40}, {left + 56, 0}, theme::kTextDepth);
    rank->style.outline = 3;
    engine::Label* desc = Text(row, "Need", theme::Body(), theme::kText, {260, 36}, {left + 240, 0}, theme::kTextDepth);
    desc->style.hAlign = engine::HAlign::Left;
    engine::UISprite* ruby = Picture(row, "Ruby", "icon_ruby", glm::vec2(theme::kCurrencyIconSize),
                                     {size.x * 0.5f - 118, 0}, theme::kPartDepth);
    engine::Label* amount = Text(row, "Rubies", theme::Figure(theme::kBodySize), theme::kValue, {80, 36},
                                 {size.x * 0.5f - 56, 0}, theme::kTextDepth);
    // The shade and the check mark sit under one object, so a single switch shows or hides both.
    // The check is one depth above the shade, which would otherwise dim it.
    Object* blind = Object::Create("Blind", row);
    engine::UISprite* shade = Picture(blind, "Shade", engine::kit_sprites::kDim, size, {0, 0}, theme::kMarkDepth);
    shade->color = kBlind;
    Picture(blind, "Check", engine::kit_sprites::kCheck, glm::vec2(36), {size.x * 0.5f - 150, 0},
            theme::kMarkDepth + 1);
    item->labelRank = rank->GetRef<engine::Label>();
    item->labelDesc = desc->GetRef<engine::Label>();
    item->labelReward = amount->GetRef<engine::Label>();
    item->IconReward = ruby->GetRef<engine::UISprite>();
    item->spriteNormalBg = normal->GetRef<engine::UISprite>();
    item->spriteAttainBg = attain->GetRef<engine::UISprite>();
    item->objectBlind = blind->GetRef();
    // Runs last, when the references the item works through are filled.
    item->SetRewardState(RewardItem::eRewardState::Normal);
    return item;
}

}  // namespace

engine::Label* Text(Object* parent, std::string_view name, const engine::TextStyle& style, engine::Color colour,
                    glm::vec2 size, glm::vec2 at, int depth) {
    Object* o = kit::MakeLabel(parent, name, "", style, colour, size);
    o->localPosition = {at.x, at.y, 0};
    auto* l = o->GetComponent<engine::Label>();
    // Added to the depth the kit assigned rather than replacing it, which keeps the label above
    // its parent's widget.
    l->depth += depth;
    return l;
}

engine::Label* Caption(Object* parent, std::string_view name, int textId, const engine::TextStyle& style,
                       engine::Color colour, glm::vec2 size, glm::vec2 at, int depth) {
    engine::Label* l = Text(parent, name, style, colour, size, at, depth);
    // The label itself is created empty; its words come from this component, which holds the text
    // id.
    l->GetObject().AddComponent<LocalizedText>()->textKey = UITextKey(textId);
    return l;
}

engine::UISprite* Picture(Object* parent, std::string_view name, std::string_view sprite, glm::vec2 size, glm::vec2 at,
                          int depth) {
    Object* o = kit::MakeSprite(parent, name, sprite, size);
    o->localPosition = {at.x, at.y, 0};
    auto* s = o->GetComponent<engine::UISprite>();
    // Raised from the kit's depth in the same way as in Text.
    s->depth += depth;
    return s;
}

TabDungeon_Damage* BuildDamagePanel(Object* parent, glm::vec2 size, int listDepth) {
    Object* root = Object::Create("DamagePanel", parent);
    auto* panel = root->AddComponent<TabDungeon_Damage>();

    Object* header = Object::Create("Header", root);
    // For a height of 700 the header is centred at 350 - 75 = 275 and spans 200 to 350.
    header->localPosition.y = size.y * 0.5f - kHeaderHeight * 0.5f;
    kit::MakeWell(header, "Back", {size.x, kHeaderHeight});
    const float rankX = -size.x * 0.5f + kRankIcon * 0.5f + 18;
    engine::UISprite* rank = Picture(header, "Rank", "rank_1", glm::vec2(kRankIcon), {rankX, 0}, theme::kPartDepth);
    // The badge starts hidden, and the unranked caption stands at the same place until a rank is
    // known.
    rank->GetObject().SetActive(false);
    engine::Label* none = Caption(header, "NoRank", Text_UI_Unranked, theme::Heading(), theme::kNote,
                                  {kRankIcon + 20, 60}, {rankX, 0}, theme::kTextDepth);
    none->maxLines = 1;  // one word: it shrinks to the badge's width rather than breaking inside itself
    Figure(header, "Current", Text_Dungeon_RunDamage, -8, panel->labelCurrentDamage, panel->labelCurrentDamageUnit,
           theme::kValue);
    Figure(header, "Best", Text_Dungeon_AllTimeBest, size.x * 0.5f - 124, panel->labelBestDamage,
           panel->labelBestDamageUnit, theme::kText);
    panel->iconRank = rank->GetRef<engine::UISprite>();
    panel->iconNoRank = none->GetObject().GetRef();

    // The 10 is the gap under the header. For a height of 700 the list is 540 high and centred at
    // -350 + 270 = -80, so it spans -350 to 190.
    const glm::vec2 listSize{size.x, size.y - kHeaderHeight - 10};
    Object* list = kit::MakeScrollList(root, "Ladder", listSize, listDepth);
    list->localPosition.y = -size.y * 0.5f + listSize.y * 0.5f;
    Object* rows = Object::Create("Rows", list);
    // The origin of the rows is the centre of the first cell, so half a row is taken off to align
    // that cell's top edge with the top of the list.
    rows->localPosition.y = listSize.y * 0.5f - kRowHeight * 0.5f;
    auto* grid = rows->AddComponent<engine::Grid>();
    grid->arrangement = engine::Grid::Arrangement::Vertical;
    grid->cellSize = {size.x, kRowHeight};
    auto* center = list->AddComponent<engine::CenterOnChild>();
    // The rows are children of this inner object and not of the list, so the centring has to be
    // told where to find them.
    center->cells = rows->GetRef();
    panel->itemScroll = RefOf<engine::ScrollView>(list);
    panel->itemCenter = center->GetRef<engine::CenterOnChild>();
    panel->itemGrid = rows->GetRef();
    panel->cellHeight = kRowHeight;
    RewardItem* first = BuildRank(rows, size.x);
    panel->itemReward = first->GetRef<RewardItem>();
    const float width = size.x;
    // The width is captured by value because the panel keeps this function after the call has
    // returned.
    panel->makeRewardItem = [width](Object* under) { return BuildRank(under, width); };
    return panel;
}

}  // namespace dungeon_layout

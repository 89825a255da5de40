/*
 * Builds the character tab as a tree of objects in code and wires its widgets to the components
 * that fill them later. BuildTabCharacter makes the root, the backdrop and the three page buttons,
 * then calls one builder per page. Each page builder adds the page's component, hands the tab a
 * ref to it and stores refs to the labels, bars and sprites in it. The labels for names, stats and
 * slots start empty, because their text comes from the page components. Taps go from a button to a
 * page, slot or tab method through the small OnClick helper. Pages and root are left switched off
 * at the end.
 */
#include "screens/character/tab_character_layout.h"

#include <array>

#include "forge_battle/town/town_layout.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "screens/character/character_item.h"
#include "screens/character/character_item_layout.h"
#include "screens/character/tab_character.h"
#include "screens/character/tab_character_item.h"
#include "screens/character/tab_character_pages.h"
#include "screens/screen_parts.h"
#include "screens/tutorial/tutorial_behaviour.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using screens::PartOf;
using screens::RefOf;
using screens::UiText;
using namespace town_layout;

// The three page buttons pass this same number, which makes them one toggle group.
constexpr int kPageToggleGroup = 8400;
constexpr float kWidth = kScreenWidth;
// The buttons are 204 wide and set at x = -208, 0 and 208, which leaves a gap of 4 between
// neighbours.
constexpr glm::vec2 kPageTab{204, 60};
// With a height of 60 the buttons reach from kTabAreaTop - 8 down to kTabAreaTop - 68, so 4 units
// stay free above the pages, which begin at kTabAreaTop - 72.
constexpr float kPageTabY = kTabAreaTop - 38;
/// The pages fill the area under the page tabs; positions below are from the page's centre.
constexpr float kPageTop = kTabAreaTop - 72;
// Height, centre and half height all follow from the top and bottom edges, so moving an edge moves
// the pages with it. Inside a page y grows upwards, +kHalf is its top edge and -kHalf its bottom
// edge.
constexpr float kPageHeight = kPageTop - kTabAreaBottom;
constexpr float kPageCentreY = (kPageTop + kTabAreaBottom) * 0.5f;
constexpr float kHalf = kPageHeight * 0.5f;

// The left column is the preview with the button under it, the right column the stats panel.
// Preview 196, gap 6 and button 86 add up to 288, the height of kStats, and both columns start 8
// below the page's top, so they also end level. Change one of these sizes and the others have to
// follow.
constexpr glm::vec2 kPreview{280, 196};
constexpr float kPreviewX = -164;
constexpr float kPreviewY = kHalf - 8 - kPreview.y * 0.5f;
constexpr glm::vec2 kEvolve{280, 86};
constexpr glm::vec2 kStats{318, 288};
// The panel covers x from -13 to 305 and the preview from -304 to -24, so 11 units lie between the
// columns.
constexpr float kStatsX = 146;
constexpr float kStatsY = kHalf - 8 - kStats.y * 0.5f;
constexpr float kStatLine = 28;
// Every line of the panel has this width and is centred in it, which gives the left-aligned texts
// a common left edge.
constexpr float kStatWidth = kStats.x - 2 * theme::kPadding;

constexpr glm::vec2 kSlot{132, 142};
// A step of 138 for a slot of 132 leaves 6 between slots.
constexpr float kSlotStep = 138;
/// The tab bar's rim rises over the bottom of the tab area, so the slots keep clear of it.
constexpr float kSlotY = -kHalf + 12 + kSlot.y * 0.5f;
constexpr float kSlotIcon = 74;
constexpr glm::vec2 kArrow{40, 60};
// The arrow is 40 wide, so its outer edge stops 2 units short of the edge of kWidth.
constexpr float kArrowX = kWidth * 0.5f - 22;

// Makes an empty label centred on `at` in the parent's space and returns the component rather than
// the object, so that callers can take a ref from it in the same statement.
engine::Label* MakeText(engine::Object* parent, const char* name, const engine::TextStyle& style, engine::Color color,
                        glm::vec2 at, glm::vec2 size) {
    engine::Object* o = kit::MakeLabel(parent, name, "", style, color, size);
    o->localPosition = {at.x, at.y, 0};
    return o->GetComponent<engine::Label>();
}

// Takes the style by value, so the theme's own style keeps its alignment.
engine::TextStyle Left(engine::TextStyle style) {
    style.hAlign = engine::HAlign::Left;
    return style;
}

// Adds a handler to the button of `o`, registered under `owner`. The object must have its Button
// by now, because the component is used without a check; that is why plain sprites and wells get
// one added before this call.
void OnClick(engine::Object* o, engine::Component& owner, std::function<void()> f) {
    o->GetComponent<engine::Button>()->onClick.Add(owner, std::move(f));
}

/// An equipment slot: its kind on top, the picture in its grade frame, the name and grade under it.
TabCharacter_Item* MakeSlot(engine::Object* parent, int index, TabCharacter& tab) {
    // The number in the name counts from 1, and BuildHeroPage finds its tutorial target by the
    // name "Slot_1", so the format is not free to change.
    engine::Object* root = kit::MakeWell(parent, "Slot_" + std::to_string(index + 1), kSlot);
    // Subtracting 1.5 centres the row of four: indices 0 to 3 land at x = -207, -69, 69 and 207.
    root->localPosition = {kSlotStep * (float(index) - 1.5f), kSlotY, 0};
    auto* slot = root->AddComponent<TabCharacter_Item>();
    auto* back = root->GetComponent<engine::UISprite>();
    back->touchable = true;
    // The well's own sprite is the slot's background; it is put in a list because the slot keeps
    // its backgrounds as a vector.
    slot->spriteBackground.push_back(back->GetRef<engine::UISprite>());
    root->AddComponent<engine::Button>()->pressScale = true;
    const float w = kSlot.x - 10;
    // The texts are 10 narrower than the slot, which leaves 5 free on either side.
    slot->labelType = MakeText(root, "Type", theme::Note(), theme::kNote, {0, 54}, {w, 26})->GetRef<engine::Label>();
    engine::Object* frame = kit::MakeIconFrame(root, "Frame", engine::kit_sprites::kIconFrame, "", kSlotIcon);
    frame->localPosition.y = 8;
    // The frame's sprite carries the grade line, while the picture and the level are children of
    // the frame, found by name.
    slot->spriteLine = RefOf<engine::UISprite>(frame);
    slot->spriteIcon = PartOf<engine::UISprite>(frame, "Icon");
    slot->labelLevel = PartOf<engine::Label>(frame, "Level");
    slot->labelName = MakeText(root, "Name", theme::Figure(theme::kSmallSize), theme::kText, {0, -42}, {w, 24})
                          ->GetRef<engine::Label>();
    slot->labelGrade = MakeText(root, "Grade", theme::Note(), theme::kNote, {0, -60}, {w, 22})->GetRef<engine::Label>();
    // The tab is kept as a plain pointer. It sits on the root above the slots and so has to exist
    // as long as they can be tapped.
    TabCharacter* t = &tab;
    slot->onClick = [t](TabCharacter_Item& s) { t->OnClickItem(s); };
    // A tap takes two steps: the button calls the slot's OnClick, and the onClick set above passes
    // the slot itself to the tab, which can then read its kind and category.
    OnClick(root, *slot, [slot] { slot->OnClick(); });
    return slot;
}

/// The four slots with the arrows that turn the equipment page and the page figure.
void MakeSlots(engine::Object* page, TabCharacter_Tab& owner, TabCharacter& tab) {
    // The refs are stored by index, and UpdatePage fills them by the same index, so slot 0 is the
    // leftmost one.
    for (int i = 0; i < TabCharacter_Tab::kSlotCount; ++i)
        owner.slots[size_t(i)] = MakeSlot(page, i, tab)->GetRef<TabCharacter_Item>();
    engine::Object* left = kit::MakeSprite(page, "PageLeft", engine::kit_sprites::kArrowLeft, kArrow);
    engine::Object* right = kit::MakeSprite(page, "PageRight", engine::kit_sprites::kArrowRight, kArrow);
    left->localPosition = {-kArrowX, kSlotY, 0};
    right->localPosition = {kArrowX, kSlotY, 0};
    TabCharacter_Tab* o = &owner;
    // Both arrows get the same treatment and differ just in the method they call. The method
    // pointer is copied into the handler, since the loop's variables end with each pass.
    for (auto [arrow, turn] :
         {std::pair{left, &TabCharacter_Tab::OnClickPageLeft}, std::pair{right, &TabCharacter_Tab::OnClickPageRight}}) {
        arrow->GetComponent<engine::UISprite>()->touchable = true;
        arrow->AddComponent<engine::Button>();
        OnClick(arrow, owner, [o, turn] { (o->*turn)(); });
    }
    // The page number stands under the right arrow, its centre 44 below the arrow's centre.
    owner.infoPage = MakeText(page, "Page", theme::Figure(theme::kSmallSize), theme::kNote,
                              {kArrowX, kSlotY - kArrow.y * 0.5f - 14}, {44, 22})
                         ->GetRef<engine::Label>();
}

/// The stats panel: name, level with its experience bar, and the six battle stats.
void MakeStats(engine::Object* page, TabCharacter_Tab& owner) {
    engine::Object* panel = kit::MakePanel(page, "Stats", kStats);
    panel->localPosition = {kStatsX, kStatsY, 0};
    // y runs down the panel as a cursor: each block is placed at y, then y drops by the distance
    // to the centre of the next one. Inserting a line means adding its step here, which pushes
    // everything below it down.
    float y = kStats.y * 0.5f - theme::kPadding - 18;
    owner.infoName = MakeText(panel, "Name", Left(theme::Heading()), theme::kHeading, {0, y}, {kStatWidth, 34})
                         ->GetRef<engine::Label>();
    y -= 34;
    owner.infolevel =
        MakeText(panel, "Level", Left(theme::Body()), theme::kValue, {0, y}, {kStatWidth, 30})->GetRef<engine::Label>();
    y -= 26;
    engine::Object* bar = kit::MakeBar(panel, "Exp", kit::BarColor::Blue, {kStatWidth, 18}, "");
    bar->localPosition.y = y;
    owner.sliderExp = RefOf<engine::ProgressBar>(bar);
    y -= 32;
    // The order of this list is the order on screen from top to bottom, and it differs from the
    // order of the fields in the class. It holds pointers because the refs themselves are assigned
    // in the loop.
    std::array<engine::Ref<engine::Label>*, 6> lines = {&owner.infoAtk,       &owner.infoHp,       &owner.infoAtkSpeed,
                                                        &owner.infoMoveSpeed, &owner.infoCritical, &owner.infoDodge};
    for (size_t i = 0; i < lines.size(); ++i, y -= kStatLine)
        *lines[i] = MakeText(panel, ("Stat_" + std::to_string(i + 1)).c_str(), Left(theme::Body()), theme::kText,
                             {0, y}, {kStatWidth, kStatLine - 2})
                        ->GetRef<engine::Label>();
}

// An empty object at the centre of the page area; what is added to it is placed from that centre.
engine::Object* MakePage(engine::Object* root, const char* name) {
    engine::Object* page = engine::Object::Create(name, root);
    page->localPosition.y = kPageCentreY;
    return page;
}

// The hero's page has the evolve button where the spirit's has its dress button; the stats and
// slots come from shared helpers that take the common base class.
void BuildHeroPage(engine::Object* root, TabCharacter& tab) {
    engine::Object* page = MakePage(root, "Character");
    auto* hero = page->AddComponent<TabCharacter_Character>();
    tab.character = hero->GetRef<TabCharacter_Character>();
    CharacterItem* preview = BuildCharacterPreview(page, "Preview", kPreview);
    preview->GetObject().localPosition = {kPreviewX, kPreviewY, 0};
    hero->character = preview->GetRef<CharacterItem>();
    // The price is left empty here, since it depends on the hero's current form and is written by
    // InfoUpdate.
    engine::Object* evolve = kit::MakePriceButton(page, "Evolve", UiText(Text_UI_Evolve), "", "", kEvolve);
    evolve->localPosition = {kPreviewX, kPreviewY - kPreview.y * 0.5f - 6 - kEvolve.y * 0.5f, 0};
    hero->buttonEvolve = evolve->GetRef();
    // These paths name parts inside the price button made by the kit, so they must match the names
    // it gives them.
    hero->labelEvolve = PartOf<engine::Label>(evolve, "Caption");
    hero->labelCost = PartOf<engine::Label>(evolve, "Price/Amount");
    hero->spriteCostType = PartOf<engine::UISprite>(evolve, "Price/Icon");
    OnClick(evolve, *hero, [hero] { hero->OnClickEvolution(); });
    MakeStats(page, *hero);
    MakeSlots(page, *hero, tab);
    // Has to come after MakeSlots, which creates the child looked up here; the result is used
    // without a check.
    MarkTutorialTarget(*page->FindChild("Slot_1"), TutorialOrderType::TabCharacter_Weapon);
}

void BuildSpiritPage(engine::Object* root, TabCharacter& tab) {
    engine::Object* page = MakePage(root, "Spirit");
    auto* spirit = page->AddComponent<TabCharacter_Spirit>();
    tab.spirit = spirit->GetRef<TabCharacter_Spirit>();
    CharacterItem* preview = BuildCharacterPreview(page, "Preview", kPreview);
    preview->GetObject().localPosition = {kPreviewX, kPreviewY, 0};
    spirit->character = preview->GetRef<CharacterItem>();
    // Where the hero evolves, the spirit is dressed.
    engine::Object* dress = kit::MakeButton(page, "Dress", kit::ButtonKind::Primary, UiText(Text_UI_Equip), kEvolve);
    dress->localPosition = {kPreviewX, kPreviewY - kPreview.y * 0.5f - 6 - kEvolve.y * 0.5f, 0};
    // The handler needs nothing from the page, so it captures nothing and asks for the UI manager
    // at the time of the tap.
    OnClick(dress, *spirit, [] {
        if (auto* ui = UIManager::I()) ui->ShowCharacterPopup();
    });
    MarkTutorialTarget(*dress, TutorialOrderType::TabCharacter_Spirit);
    MakeStats(page, *spirit);
    MakeSlots(page, *spirit, tab);
}

void BuildSmithPage(engine::Object* root, TabCharacter& tab) {
    engine::Object* page = MakePage(root, "Reinforce");
    auto* smith = page->AddComponent<TabCharacter_Reinforce>();
    tab.reinforce = smith->GetRef<TabCharacter_Reinforce>();
    constexpr glm::vec2 kStage{260, 420};
    engine::Object* stage = kit::MakeWell(page, "Stage", kStage);
    stage->localPosition = {-176, 0, 0};
    // The stage is more than decoration: the page's Start listens to its drawing to sort the
    // figure above it.
    smith->background = RefOf<engine::Widget>(stage);
    engine::Object* figure = engine::Object::Create("Smith", stage);
    constexpr float kSmithScale = 1.0f;
    // Puts the figure's origin 40 above the bottom edge of the stage, at y = -210 + 40 = -170.
    figure->localPosition = {0, -kStage.y * 0.5f + 40, 0};
    figure->localScale = {kSmithScale, kSmithScale, 1};
    auto* rig = figure->AddComponent<engine::SkeletonAnimation>();
    rig->unscaledTime = true;
    rig->SetSkeletonName("smith");
    rig->SetAnimation("idle", true);
    smith->balcksmith = rig->GetRef<engine::SkeletonAnimation>();

    constexpr glm::vec2 kPanel{350, 420};
    engine::Object* panel = kit::MakePanel(page, "Stats", kPanel);
    panel->localPosition = {128, 0, 0};
    const float w = kPanel.x - 2 * theme::kPadding;
    float y = kPanel.y * 0.5f - theme::kPadding - 20;
    smith->name =
        MakeText(panel, "Name", Left(theme::Heading()), theme::kHeading, {0, y}, {w, 36})->GetRef<engine::Label>();
    y -= 48;
    // Top to bottom as shown on screen: stamina, license, then three speed lines and three
    // experience lines. With a step of 42 the last line lies 7 * 42 = 294 below the first.
    std::array<engine::Ref<engine::Label>*, 8> lines = {&smith->stamina,
                                                        &smith->license,
                                                        &smith->hammeringSpeed,
                                                        &smith->hammeringSpeed_weapon,
                                                        &smith->hammeringSpeed_shield,
                                                        &smith->hammeringExp,
                                                        &smith->hammeringExp_weapon,
                                                        &smith->hammeringExp_shield};
    for (size_t i = 0; i < lines.size(); ++i, y -= 42)
        *lines[i] = MakeText(panel, ("Stat_" + std::to_string(i + 1)).c_str(), Left(theme::Body()), theme::kText,
                             {0, y}, {w, 36})
                        ->GetRef<engine::Label>();
}

// The handler passes the tapped button's object to the tab, so one OnClickTab serves all three
// pages. The name given here is one of the tab's own constants, which gives the object a name the
// tab knows.
engine::Ref<engine::Toggle> MakePageButton(engine::Object* root, const char* name, const char* icon, int textId,
                                           float x, TabCharacter& tab) {
    engine::Object* o = kit::MakePageTab(root, name, icon, UiText(textId), kPageTab, kPageToggleGroup);
    o->localPosition = {x, kPageTabY, 0};
    TabCharacter* t = &tab;
    OnClick(o, tab, [t, o] { t->OnClickTab(*o); });
    return RefOf<engine::Toggle>(o);
}

}  // namespace

// The tab component is added before the buttons and pages, because their handlers keep its
// address.
TabCharacter* BuildTabCharacter(engine::Object* area) {
    engine::Object* root = engine::Object::Create("TabCharacter", area);
    auto* panel = root->AddComponent<engine::Panel>();
    panel->depth = kTabDepth;
    // Eight units larger than the area in both directions, so it overlaps each edge by 4.
    engine::Object* back = kit::MakeSprite(root, "Back", engine::kit_sprites::kPanel, {kWidth + 8, kTabAreaHeight + 8});
    back->localPosition.y = kTabAreaCentreY;
    back->GetComponent<engine::UISprite>()->touchable = true;  // the forge behind takes no taps through the tab
    auto* tab = root->AddComponent<TabCharacter>();
    tab->panel = panel->GetRef<engine::Panel>();
    tab->tabCharacter =
        MakePageButton(root, TabCharacter::kTabHero, "tab_icon_hero", Text_UI_Character, -kPageTab.x - 4, *tab);
    tab->tabReinforce = MakePageButton(root, TabCharacter::kTabSmith, "tab_icon_forge", Text_UI_Smith, 0, *tab);
    tab->tabSpirit =
        MakePageButton(root, TabCharacter::kTabSpirit, "face_spirit_wisp", Text_UI_Spirit, kPageTab.x + 4, *tab);
    // The page builders set tab->character, tab->reinforce and tab->spirit, which are used right
    // below, so they must run first.
    BuildHeroPage(root, *tab);
    BuildSmithPage(root, *tab);
    BuildSpiritPage(root, *tab);
    // No page is chosen here. All three stay off until one is switched on, and a page draws its
    // data when it is enabled.
    tab->character->GetObject().SetActive(false);
    tab->reinforce->GetObject().SetActive(false);
    tab->spirit->GetObject().SetActive(false);
    root->SetActive(false);
    return tab;
}

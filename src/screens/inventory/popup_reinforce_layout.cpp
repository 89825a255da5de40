/*
 * Builds the object trees of the chance forge's popup and of its question and outcome panel, and
 * registers both builders as templates under the popup path. The popup is stacked from the top
 * down: forge stage, item strip, item details, then the two attempt buttons, each placed from a
 * running top edge. While building, the functions store references to the new objects in
 * PopupReinforce and PopupReinforceCheck, and button clicks call straight into those two
 * components. The effects are created idle and wait to be played.
 */
#include "screens/inventory/popup_reinforce_layout.h"

#include <string>

#include "economy/items/item_enums.h"
#include "forge_battle/forge/smith_figure.h"
#include "foundation/popups/popup_layout.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/scroll_item.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_parts.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/info_item_layout.h"
#include "screens/inventory/inventory_layout.h"
#include "screens/inventory/inventory_texts.h"
#include "screens/inventory/popup_reinforce.h"
#include "screens/inventory/popup_reinforce_check.h"
#include "screens/screen_parts.h"

namespace {

namespace kit = engine::kit;
namespace parts = engine::kit::parts;
namespace theme = engine::theme;
using inventory_layout::Text;
using screens::PartOf;
using screens::RefOf;

constexpr const char* kGoldIcon = "icon_gold";

constexpr float kWidth = 580;
constexpr float kSpacing = 12;

// The little forge at the top: the forge tab's room, drawn at its own scale inside a well and shrunk to fit.
constexpr glm::vec2 kStage{kWidth, 270};
// Height of the forge room in its own units. The stage shows all of it, so the scale is 270 / 420,
// about 0.643, and a smith at y -126 in the room stands 81 below the centre of the well.
constexpr float kRoomHeight = 420;
constexpr float kForgeScale = kStage.y / kRoomHeight;
// The room's origin is its centre, so the floor lies at -210 and the positions below are written
// as heights above it: the item at +122 has y -88.
constexpr float kForgeFloor = -kRoomHeight * 0.5f;
constexpr glm::vec2 kSmithPos{-90, kForgeFloor + 84};
constexpr glm::vec2 kDaisPos{-70, kForgeFloor + 16};
constexpr glm::vec2 kDaisSize{340, 80};
constexpr glm::vec2 kAnvilPos{-50, kForgeFloor + 6};
constexpr glm::vec2 kAnvilSize{220, 134};
constexpr glm::vec2 kItemPos{-90, kForgeFloor + 122};
// Size before kItemScale. On the anvil it becomes 104.4 by 188.5 room units, which is about 67 by
// 121 in the well.
constexpr glm::vec2 kItemPicture{72, 130};
constexpr float kItemScale = 1.45f;
constexpr glm::vec2 kGlowSize{300, 240};
constexpr glm::vec2 kPillarSize{120, 420};
constexpr float kPillarFoot = 30;
// Depths within the stage, above its well.
constexpr int kBackDepth = 1, kDaisDepth = 2, kAnvilDepth = 3, kItemDepth = 4, kFlashDepth = 5, kGlowDepth = 6;

// The row of items under the stage.
constexpr float kStrip = 124;
constexpr glm::vec2 kArrow{48, 56};
constexpr float kStripWidth = 3 * inventory_layout::kCell;
constexpr ItemKind kRowKinds[] = {ItemKind::WEAPON, ItemKind::SHIELD};

// The two attempts side by side under the panel.
constexpr float kRateHeight = 30;
constexpr glm::vec2 kAttempt{260, 84};
constexpr float kAttemptsHeight = kRateHeight + theme::kGap + kAttempt.y;

// The confirmation and result panel.
constexpr glm::vec2 kCheck{500, 520};
constexpr float kCheckIcon = 120;
constexpr glm::vec2 kCheckButton{190, 76};

// BuildStage calls this twice with the same position, once for each layer of the smith. Both rigs
// start with the same Idle move and run on unscaled time, so the layers line up and keep moving
// while the game clock is paused.
engine::Ref<engine::SkeletonAnimation> BuildSmith(engine::Object* forge, const char* name, bool front) {
    engine::Object* o = parts::Node(forge, name, kSmithPos);
    auto* rig = o->AddComponent<engine::SkeletonAnimation>();
    rig->unscaledTime = true;
    rig->SetSkeletonName("smith");
    ShowSmithLayer(*rig, front);
    PlaySmith(*rig, SmithMove::Idle);
    return rig->GetRef<engine::SkeletonAnimation>();
}

// Common base of the particle effects at the item on the anvil. Nothing comes out until the system
// is played; then the whole count appears at time 0 and, with a rate of 0 and no loop, nothing
// follows. The caller sets speeds, sizes and colours on the returned system.
engine::ParticleSystem* Burst(engine::Object* forge, std::string_view name, std::string_view sprite, int count) {
    auto* p = parts::Node(forge, name, kItemPos)->AddComponent<engine::ParticleSystem>();
    p->SetSprite(sprite);
    p->loop = false;
    p->playOnEnable = false;
    p->emissionRate = 0;
    p->duration = 0.3f;
    p->bursts = {{0, count}};
    p->additive = true;
    return p;
}

/// The blow's sparks: a fan of hot slivers up off the anvil and embers that fall back.
void BuildSparks(PopupReinforce& popup, engine::Object* forge) {
    engine::ParticleSystem* fan = Burst(forge, "Sparks", "fx_spark_0", 18);
    fan->direction = 90;
    fan->spread = 70;
    fan->lifetime = {0.25f, 0.5f};
    fan->startSpeed = {260, 520};
    fan->startSize = {14, 26};
    // A sliver thrown straight up at 260 turns after about 0.29 s, one at 520 only after 0.58 s.
    // That is past the longest life of 0.5 s, so the fastest ones vanish while still rising.
    fan->gravity = {0, -900};
    fan->sizeEnd = 0.3f;
    fan->startColor = theme::kValue;
    fan->endColor = engine::Color{theme::kFire.r, theme::kFire.g, theme::kFire.b, 0};
    popup.Sparks.push_back(fan->GetRef<engine::ParticleSystem>());
    engine::ParticleSystem* embers = Burst(forge, "Embers", "fx_ember", 8);
    embers->spread = 180;
    embers->lifetime = {0.5f, 0.9f};
    embers->startSpeed = {80, 200};
    embers->startSize = {6, 12};
    embers->gravity = {0, -400};
    embers->endColor = engine::Color{theme::kFire.r, theme::kFire.g, theme::kFire.b, 0};
    popup.Sparks.push_back(embers->GetRef<engine::ParticleSystem>());
}

/// A picture that flares up and fades when played.
engine::Object* Flare(engine::Object* parent, std::string_view name, std::string_view sprite, glm::vec2 at,
                      glm::vec2 size, int depth, float seconds) {
    engine::Object* o = parts::Node(parent, name, at);
    // Alpha is 0 and the tween is off until the flare is played, so building the popup shows no
    // flash. The tween ends at 0 too, which leaves the picture hidden again.
    parts::Sprite(o, sprite, size, depth)->alpha = 0;
    auto* fade = o->AddComponent<engine::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->duration = seconds;
    // Follows the game clock, unlike the smith's rigs.
    fade->ignoreTimeScale = false;
    fade->SetEnabled(false);
    return o;
}

// Sorts the effects by the moment they belong to: Effect_Attack for the blow, Effect_Succese for a
// success, and the pillar in a field of its own. Their lengths run from 0.25 s for the blow's glow
// to 0.8 s for the pillar.
void BuildEffects(PopupReinforce& popup, engine::Object* forge) {
    const int base = parts::BaseDepth(forge);
    popup.Effect_Attack.push_back(
        Flare(forge, "BlowGlow", "forge_glow", kItemPos, kGlowSize, base + kGlowDepth, 0.25f)->GetRef());
    popup.Effect_Attack.push_back(
        Flare(forge, "BlowRing", "fx_levelup_2", kItemPos, glm::vec2(kItemPicture.y * 1.4f), base + kGlowDepth, 0.3f)
            ->GetRef());
    // Takes the shape of the item on the anvil: its picture, burning white.
    engine::Object* shape =
        Flare(forge, "ItemFlash", ScrollItem::kEmptyIcon, kItemPos, kItemPicture, base + kFlashDepth, 0.35f);
    // The sprite starts with the empty icon, so the item's picture has to be put in before the
    // flash is played.
    shape->GetComponent<engine::UISprite>()->color = engine::Color::White();
    popup.Effect_Attack.push_back(shape->GetRef());

    engine::ParticleSystem* twinkles = Burst(forge, "Success", "fx_twinkle", 36);
    twinkles->duration = 0.6f;
    twinkles->spread = 180;
    twinkles->lifetime = {0.6f, 1.1f};
    twinkles->startSpeed = {120, 360};
    twinkles->startSize = {26, 44};
    twinkles->angularVelocity = {-180, 180};
    twinkles->gravity = {0, -120};
    twinkles->sizeEnd = 0.2f;
    twinkles->startColor = theme::kValue;
    twinkles->endColor = engine::Color{theme::kValue.r, theme::kValue.g, theme::kValue.b, 0};
    // The twinkles are listed twice, as a particle system in Sparks, where they follow the fan and
    // the embers, and as an object in Effect_Succese.
    popup.Sparks.push_back(twinkles->GetRef<engine::ParticleSystem>());
    popup.Effect_Succese.push_back(twinkles->GetObject().GetRef());
    popup.Effect_Succese.push_back(
        Flare(forge, "SuccessGlow", "forge_glow", kItemPos, kGlowSize * 1.3f, base + kGlowDepth, 0.6f)->GetRef());
    engine::Object* pillar = Flare(forge, "Pillar", "fx_pillar", {kItemPos.x, kItemPos.y - kPillarFoot}, kPillarSize,
                                   base + kGlowDepth, 0.8f);
    // The pivot sits 5% up the picture: 21 of its 420 units lie below the node and 399 above, so
    // the light rises from the anvil instead of spreading around its middle.
    pillar->GetComponent<engine::UISprite>()->pivot = {0.5f, 0.05f};
    popup.Effect_Pillar = pillar->GetRef();
}

void BuildStage(PopupReinforce& popup, engine::Object* body, float top) {
    engine::Object* well = kit::MakeWell(body, "Stage", kStage);
    // The well is placed by its centre, while top is the stage's upper edge.
    well->localPosition.y = top - kStage.y * 0.5f;
    engine::Object* forge = screens::Group(well, "Forge");
    forge->localScale = {kForgeScale, kForgeScale, 1};
    // Depths are added to the forge's base, so the item (4) stays under the flash (5) and the glow
    // (6) whatever that base is.
    const int base = parts::BaseDepth(forge);
    // The picture is to cover 572 by 262 of the well, 4 less on each side. Dividing by the scale
    // gives about 890 by 408 room units, which the scale of the group brings back down.
    auto* back = parts::Sprite(parts::Node(forge, "Background"), "forge_back", (kStage - glm::vec2(8)) / kForgeScale,
                               base + kBackDepth);
    popup.background = back->GetRef<engine::Widget>();
    popup.BlackSmith_Mid = BuildSmith(forge, "Smith", false);
    popup.BlackSmith_Top = BuildSmith(forge, "SmithArm", true);
    auto* dais = parts::Sprite(parts::Node(forge, "Dais", kDaisPos), "forge_dais", kDaisSize, base + kDaisDepth);
    // With the pivot at the foot, kDaisPos is where the dais stands, and a taller picture grows
    // upwards only.
    dais->pivot = {0.5f, 0};
    auto* anvil =
        parts::Sprite(parts::Node(forge, "AnvilArt", kAnvilPos), "forge_anvil", kAnvilSize, base + kAnvilDepth);
    anvil->pivot = {0.5f, 0.03f};
    engine::Object* onAnvil = parts::Node(forge, "AnvilItem", kItemPos);
    onAnvil->localScale = {kItemScale, kItemScale, 1};
    auto* item = parts::Sprite(onAnvil, ScrollItem::kEmptyIcon, kItemPicture, base + kItemDepth);
    popup.anvilPicture = item->GetRef<engine::UISprite>();
    BuildSparks(popup, forge);
    BuildEffects(popup, forge);
}

engine::Object* Arrow(engine::Object* body, const char* name, std::string_view sprite, float x, float y) {
    engine::Object* arrow = kit::MakeSprite(body, name, sprite, kArrow);
    arrow->localPosition = {x, y, 0};
    arrow->GetComponent<engine::UISprite>()->touchable = true;
    arrow->AddComponent<engine::Button>();
    return arrow;
}

// Here y is the strip's centre, not an upper edge as in BuildStage and BuildAttempts. The strip
// lies one depth above the popup's panel, so popup.panel must be set before this runs.
void BuildStrip(PopupReinforce& popup, engine::Object* body, float y) {
    engine::Object* strip =
        inventory_layout::MakeItemStrip(body, {kStripWidth, kStrip}, inventory_layout::kCell, popup.panel->depth + 1);
    strip->localPosition.y = y;
    popup.panelList.push_back(RefOf<engine::Panel>(strip));
    popup.scrollView = RefOf<engine::ScrollView>(strip);
    engine::Object* cells = strip->FindChild("Cells");
    PopupReinforce* owner = &popup;
    // The order of kRowKinds is also the order of scrollItemList and of the numbers given to
    // Scroll: 0 for the weapon cell, 1 for the shield cell.
    for (size_t i = 0; i < std::size(kRowKinds); ++i) {
        engine::Object* cell = inventory_layout::MakeItemCell(cells);
        auto* row = cell->GetComponent<ScrollItem>();
        row->kind = kRowKinds[i];
        // A fresh copy for each turn, so each cell sends its own number. The captured popup
        // pointer relies on the cells sitting under the popup's own object.
        const int index = int(i);
        cell->GetComponent<engine::Button>()->onClick.Add(*row, [owner, index] { owner->Scroll(index); });
        popup.scrollItemList.push_back(row->GetRef<ScrollItem>());
    }
    cells->GetComponent<engine::Grid>()->Reposition();
    // Half the strip, the gap, then half the arrow's 48, so kGap stays free between strip and
    // arrow.
    const float arrowX = kStripWidth * 0.5f + theme::kGap + kArrow.x * 0.5f;
    engine::Object* prev = Arrow(body, "Prev", engine::kit_sprites::kArrowLeft, -arrowX, y);
    engine::Object* next = Arrow(body, "Next", engine::kit_sprites::kArrowRight, arrowX, y);
    prev->GetComponent<engine::Button>()->onClick.Add(popup, [owner] { owner->OnClickPrevItem(); });
    next->GetComponent<engine::Button>()->onClick.Add(popup, [owner] { owner->OnClickNextItem(); });
    popup.btnItemPrev = prev->GetRef();
    popup.btnItemNext = next->GetRef();
}

/// One attempt: its chance above a button that shows its price.
engine::Object* BuildAttempt(engine::Object* body, const char* name, int captionId, float x, float top,
                             engine::Ref<engine::Label>& rate, engine::Ref<engine::Label>& cost) {
    engine::Object* label = kit::MakeLabel(body, (std::string(name) + "Rate").c_str(), "", theme::Body(), theme::kValue,
                                           {kAttempt.x, kRateHeight});
    label->localPosition = {x, top - kRateHeight * 0.5f, 0};
    rate = RefOf<engine::Label>(label);
    engine::Object* button = kit::MakePriceButton(body, name, Text(captionId), kGoldIcon, "", kAttempt);
    button->localPosition = {x, top - kRateHeight - theme::kGap - kAttempt.y * 0.5f, 0};
    cost = PartOf<engine::Label>(button, "Price/Amount");
    return button;
}

void BuildAttempts(PopupReinforce& popup, engine::Object* body, float top) {
    // Each button's centre lies 130 plus kGap from the middle, which leaves twice kGap between the
    // two.
    const float x = kAttempt.x * 0.5f + theme::kGap;
    PopupReinforce* owner = &popup;
    engine::Object* main =
        BuildAttempt(body, "Reinforce", Text_Inven_ChanceForging, -x, top, popup.InfoMainRate, popup.InfoMainCost);
    main->GetComponent<engine::Button>()->onClick.Add(popup, [owner] { owner->OnClickReinforce(); });
    popup.btnReinforceMain = RefOf<engine::Button>(main);
    engine::Object* skill =
        BuildAttempt(body, "SkillReinforce", Text_Inven_TrainSkill, x, top, popup.InfoSkillRate, popup.InfoSkillCost);
    skill->GetComponent<engine::Button>()->onClick.Add(popup, [owner] { owner->OnClickSkillReinforce(); });
    popup.btnReinforceSkill = RefOf<engine::Button>(skill);
}

engine::Object* BuildReinforcePopup(engine::Object* parent) {
    InfoItemParts info;
    // InfoItemHeight and BuildInfoItem must get the same parts. The height decides where the
    // details and the attempts go, so a part switched on for only one of the calls would make the
    // sections overlap or drift apart.
    info.exp = info.equip = info.reinforce = info.purchase = false;
    const float infoHeight = InfoItemHeight(info);
    // The fixed terms make 270 + 124 + 3 * 12 = 430, plus the details and the attempts. A new
    // section needs its height and spacing added here as well, or the frame comes out too short.
    const float contentHeight = kStage.y + kSpacing + kStrip + kSpacing + infoHeight + kSpacing + kAttemptsHeight;
    const glm::vec2 size{kWidth + 32, contentHeight + theme::kRibbonHeight + 40};
    engine::Object* root = kit::MakePopupFrame(parent, PopupReinforce::kName, Text(Text_Inven_ChanceForging), size);
    auto* popup = root->AddComponent<PopupReinforce>();
    popup->panel = RefOf<engine::Panel>(root);
    popup->checkTemplate = PopupReinforceCheck::kName;
    BindCloseButton(root);
    AddOpeningAnimation(root);
    engine::Object* body = screens::Group(root->FindChild("Body"), "Contents");
    // Lifts the origin to the upper edge of the contents, so the sections run from 0 down to
    // -contentHeight.
    body->localPosition.y = contentHeight * 0.5f;

    float top = 0;
    BuildStage(*popup, body, top);
    // From here top is -282, which puts the strip's centre at -344 and the upper edge of the
    // details at -418.
    top -= kStage.y + kSpacing;
    BuildStrip(*popup, body, top - kStrip * 0.5f);
    top -= kStrip + kSpacing;
    InfoItem* panel = BuildInfoItem(body, kWidth, info, popup);
    panel->GetObject().localPosition.y = top - infoHeight * 0.5f;
    popup->infoItem = panel->GetRef<InfoItem>();
    top -= infoHeight + kSpacing;
    BuildAttempts(*popup, body, top);
    return root;
}

engine::Label* CheckLine(engine::Object* body, const char* name, const engine::TextStyle& style, engine::Color color,
                         float y, float height) {
    engine::Object* o = kit::MakeLabel(body, name, "", style, color, {kCheck.x - 60, height});
    o->localPosition.y = y;
    return o->GetComponent<engine::Label>();
}

engine::Object* BuildCheckPopup(engine::Object* parent) {
    engine::Object* root =
        kit::MakePopupFrame(parent, PopupReinforceCheck::kName, Text(Text_Inven_ChanceForging), kCheck);
    auto* check = root->AddComponent<PopupReinforceCheck>();
    check->panel = RefOf<engine::Panel>(root);
    BindCloseButton(root);
    AddOpeningAnimation(root);
    engine::Object* body = root->FindChild("Body");
    // Holds the centre of the element being placed, starting from the panel's upper edge at 260,
    // less the ribbon and half the icon. The steps below are distances between centres, so
    // changing one moves all that follows.
    float y = kCheck.y * 0.5f - theme::kRibbonHeight - kCheckIcon * 0.5f;
    engine::Object* frame = kit::MakeIconFrame(body, "Icon", engine::kit_sprites::kIconFrame, "", kCheckIcon);
    frame->localPosition.y = y;
    check->spriteIcon = PartOf<engine::UISprite>(frame, "Icon");
    y -= kCheckIcon * 0.5f + 28;
    check->labelName = CheckLine(body, "Name", theme::Heading(), theme::kHeading, y, 36)->GetRef<engine::Label>();
    y -= 40;
    check->labelInfo = CheckLine(body, "Info", theme::Body(), theme::kText, y, 32)->GetRef<engine::Label>();
    y -= 52;
    // The gradient is meant for the question and for a success; InitCheck turns it off on a
    // failure so that the plain colour shows.
    engine::TextStyle shout = theme::Title();
    shout.gradient = true;
    shout.gradientTop = engine::Color::Rgba8(0xFF, 0xF6, 0xB0);
    shout.gradientBottom = engine::Color::Rgba8(0xFF, 0xA8, 0x2A);
    check->labelTextCheck = CheckLine(body, "Check", shout, theme::kText, y, 44)->GetRef<engine::Label>();
    y -= 48;
    engine::Object* cost = kit::MakeCurrencyChip(body, "Cost", kGoldIcon, "", 180);
    cost->localPosition.y = y;
    check->costRow = cost->GetRef();
    check->labelCost = PartOf<engine::Label>(cost, "Amount");
    y -= 24 + theme::kGap + kCheckButton.y * 0.5f;
    // Yes stands to the right and No to the left; InitCheck moves Yes to x 0 once No is hidden.
    const float buttonX = kCheckButton.x * 0.5f + theme::kGap;
    engine::Object* yes = kit::MakeButton(body, "Yes", kit::ButtonKind::Primary, Text(Text_UI_Confirm), kCheckButton);
    yes->localPosition = {buttonX, y, 0};
    yes->GetComponent<engine::Button>()->onClick.Add(*check, [check] { check->ClickYes(); });
    check->btnYes = yes->GetRef();
    engine::Object* no = kit::MakeButton(body, "No", kit::ButtonKind::Secondary, Text(Text_UI_Cancel), kCheckButton);
    no->localPosition = {-buttonX, y, 0};
    no->GetComponent<engine::Button>()->onClick.Add(*check, [check] { check->Close(); });
    check->btnNo = no->GetRef();
    return root;
}

}  // namespace

// Has to run before either popup is looked up by its path. It hands over the builder functions
// themselves, so no object is created here.
void RegisterReinforcePopupTemplates() {
    const std::string path = std::string(UIManager::popupPath) + "/";
    engine::Templates::Register(path + PopupReinforce::kName, BuildReinforcePopup);
    engine::Templates::Register(path + PopupReinforceCheck::kName, BuildCheckPopup);
}

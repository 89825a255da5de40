/*
 * Builds the side view's interface tree in code and hands references to its live parts to
 * SideViewManager, and the two plates to the hero. BuildSideViewHud() makes the root panel and
 * then runs one builder per part; each creates its objects, places them relative to their parent
 * and stores what the manager needs later. Control comes back through callbacks: taps on the
 * skills and the sky, and the end of the alarm's tween, call the manager through held references.
 * The manager's hero must be set before the build, or the plates stay unbound. The alarm, timer
 * and fall banner start hidden.
 */
#include "forge_battle/side_view/side_view_hud_layout.h"

#include "forge_battle/side_view/side_character.h"
#include "forge_battle/side_view/side_creature_info.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "forge_battle/side_view/side_view_texts.h"
#include "forge_battle/town/town_layout.h"
#include "foundation/text/localized_text.h"
#include "foundation/ui/scaler.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/tutorial/tutorial_behaviour.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;

/// The row of plates and the stage banner, just under the currency bar.
constexpr float kPlateY = 452;
constexpr glm::vec2 kPlateSize{244, 86};
// Distance of a plate's centre from the middle of the screen. With a half width of 122 a plate
// spans 72 to 316, so the stage banner, 75 to each side, laps 3 units over both plates.
constexpr float kPlateX = 194;
constexpr float kFaceSize = 76;
// Distance of the face from the plate's centre. The ring is 80 wide, so 82 + 40 = 122 ends exactly
// at the plate's edge; a larger face needs a smaller offset.
constexpr float kFaceX = 82;
constexpr float kTextX = 26;
constexpr float kTextWidth = 150;
constexpr glm::vec2 kHpBar{150, 20};
constexpr glm::vec2 kExpBar{150, 8};
constexpr float kStatIcon = 22;

constexpr glm::vec2 kBannerSize{150, 100};
// SideViewManager::CheckProgress() works from the number of points in the list, so changing this
// also changes which `remaining` value lights the first one.
constexpr int kPoints = 5;
constexpr float kPointStep = 20;
constexpr float kPointSize = 16;
constexpr glm::vec2 kTimerBar{112, 14};

/// The side view's open sky: from the ground line up to the currency bar.
constexpr float kSkyTop = 507;
/// Where warnings show: the middle of the open sky.
constexpr float kMessageY = 300;
constexpr glm::vec2 kAlarmSize{200, 160};
// Also the length of the pause in the world, because the tween's end removes the clock flag.
constexpr float kAlarmSeconds = 1.4f;
constexpr float kAlarmPop = 1.35f;
constexpr glm::vec2 kFallSize{420, 70};
// The banner stands still for this long and then fades, so it is gone 1.6 + 0.6 = 2.2 s after its
// tween starts.
constexpr float kFallHold = 1.6f;
constexpr float kFallFade = 0.6f;

/// The skill buttons in the strip under the ground, on the right.
constexpr float kSkillY = town_layout::kGroundY - town_layout::kBattleStripHeight * 0.5f;
constexpr float kSkillSize = 72;
// The buttons' centres fall at 122, 202 and 282. At 72 wide they leave gaps of 8, which the rings,
// 80 wide, fill exactly.
constexpr float kSkillFirstX = 122;
constexpr float kSkillStep = 80;

// Returns the component, not the object, so callers go through GetObject() to place it. Until they
// do, it sits at the parent's origin.
engine::UISprite* Sprite(engine::Object* parent, const char* name, std::string_view sprite, glm::vec2 size, int depth) {
    engine::Object* o = engine::Object::Create(name, parent);
    auto* s = o->AddComponent<engine::UISprite>();
    s->SetSprite(sprite);
    s->size = size;
    s->depth = depth;
    return s;
}

// The label starts empty: either a LocalizedText added by the caller or the code holding its
// reference fills it in. Depth and alignment are set here after MakeLabel(), so a caller that
// needs the text above a mark must raise the depth afterwards.
engine::Label* Text(engine::Object* parent, const char* name, const engine::TextStyle& style, engine::Color color,
                    glm::vec2 size, engine::HAlign align = engine::HAlign::Center) {
    auto* label = kit::MakeLabel(parent, name, "", style, color, size)->GetComponent<engine::Label>();
    label->style.hAlign = align;
    label->depth = theme::kTextDepth;
    return label;
}

/// One fighter's plate; `side` is -1 for the hero (face on the left) and +1 for the foe (face on the right).
SideCreatureInfo* BuildPlate(engine::Object* hud, const char* name, float side, bool hero) {
    engine::Object* plate = kit::MakeSprite(hud, name, "side_plate", kPlateSize);
    plate->localPosition = {side * kPlateX, kPlateY, 0};
    auto* info = plate->AddComponent<SideCreatureInfo>();

    // `side` mirrors the plate: the hero's face goes to -82 and the foe's to +82, while the text
    // column below takes the opposite sign, +26 and -26.
    const float faceX = side * kFaceX;
    Sprite(plate, "FaceBack", "side_face_back", {kFaceSize, kFaceSize}, theme::kPartDepth)->GetObject().localPosition =
        {faceX, 0, 0};
    // The picture is a placeholder that is replaced through info->spriteIcon. It is 8 smaller than
    // its backing, which leaves a rim of 4 all round, and one depth above it.
    auto* face = Sprite(plate, "Face", "none", {kFaceSize - 8, kFaceSize - 8}, theme::kPartDepth + 1);
    face->GetObject().localPosition = {faceX, 0, 0};
    Sprite(plate, "Ring", "side_face_ring", {kFaceSize + 4, kFaceSize + 4}, theme::kTextDepth + 1)
        ->GetObject()
        .localPosition = {faceX, 0, 0};
    auto* dead = Sprite(plate, "Dead", "side_death_mark", {24, 24}, theme::kMarkDepth);
    // Moves the mark to the lower outer corner of the face, at -110 for the hero and +110 for the
    // foe.
    dead->GetObject().localPosition = {faceX + side * 28, -26, 0};
    dead->GetObject().SetActive(false);

    const float textX = -side * kTextX;
    const engine::HAlign align = hero ? engine::HAlign::Left : engine::HAlign::Right;
    auto* label = Text(plate, "Name", theme::Figure(theme::kNoteSize), theme::kText, {kTextWidth - 44, 26}, align);
    // The name is 106 wide. On the hero's plate the shift puts its centre at 26 - 22 = 4, so it
    // begins at -49, level with the left end of the hp bar, and leaves the right end to the level
    // label, which is centred at 78.
    label->GetObject().localPosition = {textX - (hero ? 22 : -12), 24, 0};
    auto* bar = kit::MakeBar(plate, "Hp", hero ? kit::BarColor::Green : kit::BarColor::Red, kHpBar, "");
    bar->localPosition = {textX, 1, 0};
    // The stats are not mirrored: their offsets from textX are the same on both plates, so each
    // reads from left to right as attack icon, attack, hp icon, hp.
    auto* atk = Text(plate, "Atk", theme::Figure(theme::kSmallSize), theme::kValue, {56, 22}, engine::HAlign::Left);
    atk->GetObject().localPosition = {textX - 32, -24, 0};
    Sprite(plate, "AtkIcon", "stat_attack", {kStatIcon, kStatIcon}, theme::kPartDepth)->GetObject().localPosition = {
        textX - 70, -24, 0};
    auto* hp = Text(plate, "HpText", theme::Figure(theme::kSmallSize), theme::kText, {60, 22}, engine::HAlign::Left);
    hp->GetObject().localPosition = {textX + 48, -24, 0};
    Sprite(plate, "HpIcon", "stat_hp", {kStatIcon, kStatIcon}, theme::kPartDepth)->GetObject().localPosition = {
        textX + 8, -24, 0};

    info->spriteIcon = face->GetRef<engine::UISprite>();
    info->spriteIconDie = dead->GetRef<engine::UISprite>();
    info->labelName = label->GetRef<engine::Label>();
    info->labelAtk = atk->GetRef<engine::Label>();
    info->labelHp = hp->GetRef<engine::Label>();
    info->sliderHp = bar->GetComponent<engine::ProgressBar>()->GetRef<engine::ProgressBar>();
    // Only the hero has a level and an experience bar. On the foe's plate labelLevel and sliderExp
    // stay unset, so code that fills a plate has to check them first.
    if (hero) {
        auto* level =
            Text(plate, "Level", theme::Figure(theme::kSmallSize), theme::kHeading, {48, 24}, engine::HAlign::Right);
        level->GetObject().localPosition = {textX + 52, 24, 0};
        info->labelLevel = level->GetRef<engine::Label>();
        auto* exp = kit::MakeBar(plate, "Exp", kit::BarColor::Blue, kExpBar, "");
        exp->localPosition = {textX, -41, 0};
        info->sliderExp = exp->GetComponent<engine::ProgressBar>()->GetRef<engine::ProgressBar>();
    } else {
        info->hideWhenEmpty = true;
    }
    return info;
}

void BuildStageBanner(engine::Object* hud, SideViewManager& manager) {
    engine::Object* banner = kit::MakeSprite(hud, "StageBanner", "stage_banner", kBannerSize);
    banner->localPosition = {0, kPlateY + 4, 0};
    // A tap on the banner opens the stage picker.
    banner->GetComponent<engine::UISprite>()->touchable = true;
    // The handler asks UIManager for the popup directly and needs nothing from the manager's
    // state.
    banner->AddComponent<engine::Button>()->onClick.Add(manager, [] {
        if (auto* ui = UIManager::I()) ui->ShowMoveStagePopup();
    });
    MarkTutorialTarget(*banner, TutorialOrderType::SideView_MoveStage);
    auto* caption = Text(banner, "Caption", theme::Figure(theme::kSmallSize), theme::kHeading, {130, 22});
    caption->GetObject().localPosition = {0, 30, 0};
    caption->GetObject().AddComponent<LocalizedText>()->textKey = kSideViewStageCaption;
    auto* stage = Text(banner, "Stage", theme::Title(), theme::kText, {136, 36});
    stage->style.size = theme::kHeadingSize;
    stage->GetObject().localPosition = {0, 6, 0};
    manager.labelStage = stage->GetRef<engine::Label>();

    // Points and timer sit at the same height on the banner and would overlap, so stageMap and
    // stageTimer are meant to be shown one at a time. The shift of 8 to the left makes room for
    // the larger boss mark at the end of the row.
    engine::Object* points = engine::Object::Create("Points", banner);
    points->localPosition = {-8, -22, 0};
    manager.stageMap = points->GetRef();
    for (int i = 0; i < kPoints; ++i) {
        auto* p = Sprite(points, "Point", "black_point", {kPointSize, kPointSize}, theme::kPartDepth);
        // Centres the row on its group: (i - 2) * 20 gives -40, -20, 0, 20 and 40. The points must
        // be pushed from left to right, since CheckProgress() takes the list index as the order of
        // progress.
        p->GetObject().localPosition = {(float(i) - (kPoints - 1) * 0.5f) * kPointStep, 0, 0};
        manager.blockPoints.push_back(p->GetRef<engine::UISprite>());
    }
    // Stands where a sixth point would be, at 60, plus 4 for its greater width. It is not in
    // blockPoints, so CheckProgress() never changes its sprite.
    Sprite(points, "Boss", "boss_point", {22, 22}, theme::kPartDepth)->GetObject().localPosition = {
        (kPoints + 1) * 0.5f * kPointStep + 4, 0, 0};
    // Starts in the middle of the row; the first CheckProgress() that finds a current point moves
    // it under that point.
    auto* marker = Sprite(points, "Marker", "point_marker", {26, 26}, theme::kMarkDepth);
    manager.blockEffect = marker->GetObject().GetRef();

    engine::Object* timer = engine::Object::Create("Timer", banner);
    timer->localPosition = {0, -22, 0};
    // While this object is inactive, DrawTimer() returns at once and neither the bar nor the text
    // is updated.
    timer->SetActive(false);
    auto* bar = kit::MakeBar(timer, "Bar", kit::BarColor::Yellow, kTimerBar, "");
    manager.progressTimer = bar->GetComponent<engine::ProgressBar>()->GetRef<engine::ProgressBar>();
    auto* text = Text(timer, "Left", theme::Figure(theme::kNoteSize), theme::kText, {240, 26});
    text->GetObject().localPosition = {0, -34, 0};
    manager.labelTimer = text->GetRef<engine::Label>();
    manager.stageTimer = timer->GetRef();
}

// `k` is the skill's number and must be 1, 2 or 3: it sets the place in the row, the method a tap
// calls and the manager fields that get the references.
void BuildSkillButton(engine::Object* hud, SideViewManager& manager, int k) {
    engine::Object* root = engine::Object::Create("Skill_" + std::to_string(k), hud);
    root->localPosition = {kSkillFirstX + float(k - 1) * kSkillStep, kSkillY, 0};
    auto* back = root->AddComponent<engine::UISprite>();
    back->SetSprite("side_skill_back");
    back->size = {kSkillSize, kSkillSize};
    back->touchable = true;
    auto* button = root->AddComponent<engine::Button>();
    if (k == 1) MarkTutorialTarget(*root, TutorialOrderType::SideView_Skill_1);
    auto* icon = Sprite(root, "Icon", "none", {kSkillSize - 10, kSkillSize - 10}, theme::kPartDepth);
    auto* shade = Sprite(root, "Shade", "side_skill_shade", {kSkillSize, kSkillSize}, theme::kPartDepth + 1);
    // The Filled type makes the sprite follow fillAmount, which the manager's FixedUpdate() sets
    // from the skill's time value; the shade then shrinks or grows around the circle.
    shade->type = engine::SpriteType::Filled;
    shade->fillDirection = engine::FillDirection::Radial360;
    Sprite(root, "Ring", "side_skill_ring", {kSkillSize + 8, kSkillSize + 8}, theme::kTextDepth + 1);
    // Padlock and level text share one parent, so UpdateSkillUnlock() shows or hides both by
    // switching a single object.
    engine::Object* lock = engine::Object::Create("Lock", root);
    Sprite(lock, "Padlock", "mark_lock", {30, 36}, theme::kMarkDepth)->GetObject().localPosition = {0, 8, 0};
    auto* level = Text(lock, "Level", theme::Figure(theme::kSmallSize), theme::kText, {70, 22});
    // Text() gives the usual text depth; this lifts the level above the padlock.
    level->depth = theme::kMarkDepth + 1;
    level->GetObject().localPosition = {0, -20, 0};

    // The handler keeps a reference it can test instead of a bare pointer, so a tap that comes
    // after the manager is gone does nothing. It passes true, so that tapping a locked skill
    // explains how to unlock it.
    engine::Ref<SideViewManager> owner = manager.GetRef<SideViewManager>();
    button->onClick.Add(manager, [owner, k] {
        if (!owner) return;
        if (k == 1) owner->UseSkill_1(true);
        if (k == 2) owner->UseSkill_2(true);
        if (k == 3) owner->UseSkill_3(true);
    });
    auto refShade = shade->GetRef<engine::UISprite>();
    auto refLock = lock->GetRef();
    auto refLevel = level->GetRef<engine::Label>();
    auto refIcon = icon->GetRef<engine::UISprite>();
    // Everything but 1 and 2 falls to the last branch, so a fourth button would overwrite the
    // references of the third.
    if (k == 1) {
        manager.spriteSkill_1 = refShade, manager.unlockSkill_1 = refLock, manager.labelUnlockSkill_1 = refLevel;
        manager.iconSkill_1 = refIcon;
    } else if (k == 2) {
        manager.spriteSkill_2 = refShade, manager.unlockSkill_2 = refLock, manager.labelUnlockSkill_2 = refLevel;
        manager.iconSkill_2 = refIcon;
    } else {
        manager.spriteSkill_3 = refShade, manager.unlockSkill_3 = refLock, manager.labelUnlockSkill_3 = refLevel;
        manager.iconSkill_3 = refIcon;
    }
}

void BuildBossAlarm(engine::Object* hud, SideViewManager& manager) {
    engine::Object* alarm = engine::Object::Create("BossAlarm", hud);
    alarm->localPosition = {0, kMessageY, 0};
    // The first picture only fills the place; ShowBossAlarm() picks one at random each time.
    auto* sprite = Sprite(alarm, "Emblem", "boss_alarm_1", kAlarmSize, theme::kMarkDepth);
    auto* text = Text(alarm, "Warning", theme::Title(), theme::kAlert, {460, 44});
    text->depth = theme::kMarkDepth + 1;
    text->GetObject().localPosition = {0, -kAlarmSize.y * 0.5f - 10, 0};
    text->GetObject().AddComponent<LocalizedText>()->textKey = kSideViewBossWarning;
    // The tween sits on the alarm's root, so emblem and warning shrink together from 1.35 to their
    // normal size.
    auto* tween = alarm->AddComponent<engine::TweenScale>();
    tween->from = glm::vec3(kAlarmPop, kAlarmPop, 1);
    tween->to = glm::vec3(1);
    tween->duration = kAlarmSeconds;
    tween->ease = engine::Ease::EaseOutBack;
    // Kept off so that it doesn't play by itself; ShowBossAlarm() rewinds and starts it.
    tween->SetEnabled(false);
    engine::Ref<SideViewManager> owner = manager.GetRef<SideViewManager>();
    // This link ends the alarm: without it the emblem would stay up and the BossAlarm flag would
    // stay on the clock after the tween.
    tween->onFinished.Add(manager, [owner] {
        if (owner) owner->StopBossAlarm();
    });
    alarm->SetActive(false);
    manager.bossAlarm = alarm->GetRef();
    manager.bossAlarmTween = tween->GetRef<engine::Tween>();
    manager.bossAlarmSprite = sprite->GetRef<engine::UISprite>();
}

void BuildFallBanner(engine::Object* hud, SideViewManager& manager) {
    engine::Object* root = engine::Object::Create("FallBack", hud);
    root->localPosition = {0, kMessageY, 0};
    // Has a panel of its own, one depth above the rest of the interface, because it appears at the
    // same height as the boss alarm.
    root->AddComponent<engine::Panel>()->depth = town_layout::kBattleHudDepth + 1;
    kit::MakeSprite(root, "Banner", "side_fall_banner", kFallSize);
    auto* text =
        Text(root, "Message", theme::ButtonText(theme::kBodySize), theme::kText, kFallSize - glm::vec2(60, 14));
    text->GetObject().AddComponent<LocalizedText>()->textKey = kSideViewFallBack;
    auto* fade = root->AddComponent<engine::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->delay = kFallHold;
    fade->duration = kFallFade;
    fade->SetEnabled(false);
    engine::Ref<engine::Object> held = root->GetRef();
    // Switches the root off once it has faded, so that an invisible banner doesn't stay active.
    fade->onFinished.Add(*fade, [held] {
        if (auto* b = held.TryGet()) b->SetActive(false);
    });
    root->SetActive(false);
    // The manager gets only the tween, and the root is inactive by now. To show the banner, the
    // tween's object must be activated and the tween started again from the beginning.
    manager.dieMessage = fade->GetRef<engine::Tween>();
}

/// A tap anywhere on the open sky looks for a chest under the finger.
void BuildTapArea(engine::Object* hud, SideViewManager& manager) {
    engine::Object* area = engine::Object::Create("TapArea", hud);
    // The area runs from the ground line to kSkyTop, and its centre lies half that height above
    // the ground. Changing the ground line therefore resizes and moves it without further edits.
    const float height = kSkyTop - town_layout::kGroundY;
    area->localPosition = {0, town_layout::kGroundY + height * 0.5f, 0};
    auto* widget = area->AddComponent<engine::Widget>();
    widget->size = {town_layout::kScreenWidth, height};
    widget->touchable = true;
    // The back depth keeps this screen-wide area behind the banner and the other widgets that lie
    // over it.
    widget->depth = theme::kBackDepth;
    engine::Ref<SideViewManager> owner = manager.GetRef<SideViewManager>();
    area->AddComponent<engine::PointerListener>()->onClick.Add(manager, [owner] {
        if (owner) owner->RaycastChest();
    });
}

}  // namespace

engine::Object* BuildSideViewHud(engine::Object* uiRoot, SideViewManager& manager) {
    engine::Object* hud = engine::Object::Create("SideViewHUD", uiRoot);
    Scaler::Attach(hud, Scaler::Pin::Bottom);  // with the town and the side view below the sky
    hud->AddComponent<engine::Panel>()->depth = town_layout::kBattleHudDepth;
    BuildTapArea(hud, manager);
    // Numbers and marks over the fighters go on the battle's own interface layer when it is there.
    auto* ui = uiRoot->GetComponent<UIManager>();
    // Without that layer, a plain object under this interface takes its place, so uiField is set
    // in both cases.
    manager.uiField = ui && ui->sideViewField ? ui->sideViewField : engine::Object::Create("SideField", hud)->GetRef();

    // The names of the plates and the banner are also keys: the loop that attaches TopEdge finds
    // them by these strings and silently skips one that was renamed.
    SideCreatureInfo* heroPlate = BuildPlate(hud, "HeroPlate", -1, true);
    SideCreatureInfo* foePlate = BuildPlate(hud, "EnemyPlate", 1, false);
    if (auto* hero = manager.character.TryGet()) {
        hero->InfoCharacter = heroPlate->GetRef<SideCreatureInfo>();
        hero->InfoEnemy = foePlate->GetRef<SideCreatureInfo>();
    }
    // Puts the foe's plate into its state without a creature straight away, the case hideWhenEmpty
    // is set for, so no placeholder values wait for the first fight.
    foePlate->UpdateInfo(nullptr, 0, "");
    BuildStageBanner(hud, manager);
    // On a tall phone the plates and the banner stay under the currency bar; the sky opens between them and the
    // fighters.
    for (const char* top : {"HeroPlate", "EnemyPlate", "StageBanner"})
        if (engine::Object* o = hud->FindChild(top)) TopEdge::Attach(o);
    for (int k = 1; k <= 3; ++k)
        BuildSkillButton(hud, manager, k);
    BuildBossAlarm(hud, manager);
    BuildFallBanner(hud, manager);
    return hud;
}

/*
 * Builds the forge tab's whole widget tree in code and hands each piece to the TabReinforce fields
 * that run it. BuildTabReinforce makes the root and calls one builder per area: the room, the
 * touch area, the effect pools, the boosts, the bottom panel and the wake-up buttons. Positions
 * are derived from the tab area's edges and the room's floor, and overlaps are settled by the
 * depth constants, so a moved piece has to be checked against both. The short-lived stroke effects
 * are not part of that tree: RegisterForgeEffectTemplates registers their builders by name.
 */
#include "forge_battle/forge/tab_reinforce_layout.h"

#include <array>

#include "forge_battle/forge/anvil_touch.h"
#include "forge_battle/forge/forge_texts.h"
#include "forge_battle/forge/frame_cycle.h"
#include "forge_battle/forge/tab_reinforce.h"
#include "forge_battle/town/town_layout.h"
#include "foundation/resources/pool.h"
#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/scroll_item.h"
#include "foundation/ui/scaler.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/info_item_layout.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_parts.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"
#include "screens/tutorial/tutorial_behaviour.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using namespace town_layout;

/// The interface camera's layer: the smith and the particles are drawn by it, between the forge's widgets.
constexpr int kInterfaceLayer = 5;

// The room: its back wall hangs from the top of the tab area; the bottom panel covers its floor.
constexpr float kBackHeight = 420;
// The room is measured downwards from the top of the tab area, and the smith, anvil, fire and item
// are placed upwards from this line. A change to kBackHeight therefore moves them all together.
constexpr float kRoomBottom = kTabAreaTop - kBackHeight;
/// The bare wall behind the room runs on past its sides, as far as the squattest screen shows.
constexpr float kWallWidth = 928;
constexpr glm::vec2 kFirePos{200, kRoomBottom + 40};
constexpr float kFireFrameSeconds = 0.12f;
constexpr int kFireFrames = 4;
constexpr glm::vec2 kSmithPos{-30, kRoomBottom + 84};
constexpr float kSmithScale = 1.0f;
constexpr glm::vec2 kAnvilPos{10, kRoomBottom + 6};
constexpr glm::vec2 kAnvilSize{220, 134};
constexpr glm::vec2 kDaisPos{-10, kRoomBottom + 16};
constexpr glm::vec2 kDaisSize{340, 80};
/// The middle of the anvil's face, where the item lies and the blows land.
constexpr glm::vec2 kItemPos{-30, kRoomBottom + 122};
// This scale sits on the item's own object, under which the swell multiplies it: a level-up peak
// of 1.3 draws the picture at 1.45 x 1.3 = 1.885.
constexpr float kItemScale = 1.45f;
constexpr glm::vec2 kGlowSize{260, 200};

// The touch area: the whole room right of the boost column and above the stamina bar.
constexpr float kTouchLeft = -215;
constexpr float kTouchBottom = kRoomBottom + 48;
// The left edge at -215 just clears the boosts: their centres are at -262 and the ring reaches 45
// to the right, to -217. A wider boost button would slip under the touch area's span.
constexpr float kTouchRight = kScreenWidth * 0.5f;

// The boosts down the left side, the experience boost at the top right.
constexpr float kBoostX = -262;
constexpr float kBoostTop = kTabAreaTop - 58;
// The buttons are 84 high, so a step of 108 leaves 24 between them for the pill below one and the
// countdown above the next.
constexpr float kBoostStep = 108;
constexpr float kBoostSize = 84;
/// The tutorial's window over the anvil and the blade on it.
constexpr glm::vec2 kAnvilWindow{300, 240};
constexpr glm::vec2 kOnOffSize{66, 26};
constexpr glm::vec2 kExpBoostPos{238, kTabAreaTop - 30};

// The stamina bar and the bottom panel.
constexpr float kStaminaY = kTabAreaBottom + 8 + kInfoItemCompactHeight + 26;
constexpr glm::vec2 kStaminaSize{440, 34};
constexpr float kPanelY = kTabAreaBottom + 8 + kInfoItemCompactHeight * 0.5f;
constexpr glm::vec2 kBuySize{196, 104};
constexpr float kBuyX = 206;
// The halo is 32 wider and 32 higher than the button, so 16 of it shows on each side; it has to
// grow with kBuySize to stay visible.
constexpr glm::vec2 kPayHaloSize{228, 136};
constexpr float kInfoWidth = kScreenWidth - kBuySize.x - 36;
// This is the centre of the item's line, worked out so that its left edge lies 8 in from the
// screen's left side, in step with the plate, which is 16 narrower than the screen.
constexpr float kInfoX = -kScreenWidth * 0.5f + 8 + kInfoWidth * 0.5f;
constexpr glm::vec2 kPlateSize{kScreenWidth - 16, kInfoItemCompactHeight};
constexpr glm::vec2 kWakeSize{220, 80};
constexpr glm::vec2 kWakePos{-20, kRoomBottom + 250};

// Widget depths inside the forge's panel.
constexpr int kWallDepth = -21;
// Deeper pieces have lower numbers. The gaps matter: the fire uses the two values above the back
// wall, and the dais, anvil, item and glow follow in the order in which they cover each other.
constexpr int kBackDepth = -20;
constexpr int kDaisDepth = -17;
constexpr int kAnvilDepth = -16;
constexpr int kItemDepth = -14;
constexpr int kGlowDepth = -12;
constexpr int kTouchDepth = -10;
constexpr int kObjectsDepth = 8;
constexpr int kEffectsDepth = 12;
constexpr int kControlsDepth = 16;
/// The bottom plate lies under the other controls there, and the price button's halo between the two.
constexpr int kPlateDepth = kControlsDepth - 1;
constexpr int kHaloDepth = kControlsDepth;
/// Above the tab bar and below the popups: the objects flying to the currency bar.
constexpr int kFlyDepth = kTabBarDepth + 10;

// Pools of the strokes' effects.
constexpr int kTextPool = 3;
constexpr int kTapPool = 5;

// A layer's node carries a widget of zero size just for its depth, which gives the children a base
// to be ordered from without drawing anything.
engine::Object* Node(engine::Object* parent, std::string_view name, glm::vec2 at, int depth = 0) {
    engine::Object* o = kit::parts::Node(parent, name, at);
    o->AddComponent<engine::Widget>()->size = {0, 0};
    o->GetComponent<engine::Widget>()->depth = depth;
    return o;
}

engine::UISprite* Sprite(engine::Object* parent, std::string_view name, std::string_view sprite, glm::vec2 at,
                         glm::vec2 size, int depth) {
    engine::Object* o = kit::parts::Node(parent, name, at);
    return kit::parts::Sprite(o, sprite, size, depth);
}

template <class T>
engine::Ref<T> RefOf(engine::Object* o) {
    // The component must exist on the object, as its pointer is used without a test. The callers
    // pass parts that the kit has just built.
    return o->GetComponent<T>()->template GetRef<T>();
}

void Localize(engine::Object* labelObject, int textId) {
    // The component holds the text's key, which is why the labels passed here are created with an
    // empty string.
    labelObject->AddComponent<LocalizedText>()->textKey = UITextKey(textId);
}

/// The hearth's fire, flickering through its frames.
void BuildFire(engine::Object* room) {
    engine::UISprite* fire = Sprite(room, "Fire", "forge_fire_0", kFirePos, {140, 106}, kBackDepth + 1);
    // The pivot is near the bottom edge: 0.0566 of a height of 106 is 6, so the fire stands on its
    // position with 6 units hanging below it.
    fire->pivot = {0.5f, 0.0566f};
    engine::Object* glow = kit::parts::Node(room, "FireGlow", kFirePos + glm::vec2{0, 40});
    auto* g = kit::parts::Sprite(glow, "forge_glow", {300, 300}, kBackDepth + 2);
    g->alpha = 0.55f;
    // The glow's strength swings between 0.4 and 0.7 and back, 0.9 seconds each way, so the light
    // breathes at a pace of its own beside the frames.
    auto* flicker = glow->AddComponent<engine::TweenAlpha>();
    flicker->from = 0.4f;
    flicker->to = 0.7f;
    flicker->duration = 0.9f;
    flicker->style = engine::Tween::Style::PingPong;
    flicker->ease = engine::Ease::EaseInOut;
    flicker->PlayForward();
    // Four frames of 0.12 seconds make a round of 0.48 seconds. The prefix plus the frame's number
    // must name an existing sprite, so kFireFrames goes with the number of pictures.
    auto* cycle = fire->GetObject().AddComponent<FrameCycle>();
    cycle->prefix = "forge_fire_";
    cycle->frames = kFireFrames;
    cycle->secondsPerFrame = kFireFrameSeconds;
}

// Makes a silent one-shot system: no loop, no start on being shown and no steady emission. What it
// throws out comes from the bursts that the caller adds, and the forge starts it when a blow or a
// purchase calls for it.
engine::ParticleSystem* Particles(engine::Object* parent, std::string_view name, glm::vec2 at) {
    engine::Object* o = kit::parts::Node(parent, name, at);
    o->layer = kInterfaceLayer;
    auto* p = o->AddComponent<engine::ParticleSystem>();
    p->loop = false;
    p->playOnEnable = false;
    p->emissionRate = 0;
    return p;
}

/// The blow's sparks: a fan of hot slivers up off the anvil, and a few embers that fall back.
void BuildSparks(TabReinforce& tab, engine::Object* room) {
    engine::ParticleSystem* fan = Particles(room, "Sparks", kItemPos);
    fan->SetSprite("fx_spark_0");
    fan->duration = 0.3f;
    fan->bursts = {{0, 16}};
    // The fan is centred on 90 degrees, straight up, while the embers below spread 180 and so
    // leave in all directions. The stronger pull on the fan bends its fast slivers back down.
    fan->direction = 90;
    fan->spread = 70;
    fan->lifetime = {0.25f, 0.5f};
    fan->startSpeed = {260, 520};
    fan->startSize = {14, 26};
    fan->gravity = {0, -900};
    fan->sizeEnd = 0.3f;
    fan->startColor = engine::Color::Rgba8(0xFF, 0xE4, 0x78);
    // The end colour has an alpha of 0, so the sparks fade out while they turn from yellow to
    // orange instead of vanishing at full strength.
    fan->endColor = engine::Color::Rgba8(0xFF, 0x74, 0x24, 0);
    fan->additive = true;
    tab.Sparks.push_back(fan->GetRef<engine::ParticleSystem>());

    engine::ParticleSystem* embers = Particles(room, "Embers", kItemPos);
    embers->SetSprite("fx_ember");
    embers->duration = 0.3f;
    embers->bursts = {{0, 8}};
    embers->spread = 180;
    embers->lifetime = {0.5f, 0.9f};
    embers->startSpeed = {80, 200};
    embers->startSize = {6, 12};
    embers->gravity = {0, -400};
    embers->endColor = engine::Color::Rgba8(0xFF, 0x74, 0x24, 0);
    embers->additive = true;
    // Both systems go into the same list, so that one blow can set off the fan and the embers
    // together.
    tab.Sparks.push_back(embers->GetRef<engine::ParticleSystem>());
}

// Used for both purchases with different figures: the level-up throws 24 pieces of up to 34, the
// rank-up 40 of up to 44. The returned system is the parent, and its wave of light hangs below it
// as a child.
engine::ParticleSystem* BuildBurst(engine::Object* room, std::string_view name, std::string_view sprite, int count,
                                   float size, engine::Color colour) {
    engine::ParticleSystem* p = Particles(room, name, kItemPos);
    p->SetSprite(sprite);
    p->duration = 0.6f;
    p->bursts = {{0, count}};
    p->spread = 180;
    p->lifetime = {0.6f, 1.1f};
    p->startSpeed = {120, 360};
    // Sizes vary from six tenths of the given size up to the whole of it: 34 gives pieces from
    // 20.4 to 34.
    p->startSize = {size * 0.6f, size};
    p->angularVelocity = {-180, 180};
    p->gravity = {0, -120};
    p->sizeEnd = 0.2f;
    p->startColor = colour;
    p->endColor = engine::Color{colour.r, colour.g, colour.b, 0};
    p->additive = true;
    // A wave of light behind the item.
    engine::ParticleSystem* wave = Particles(&p->GetObject(), TabReinforce::kBehindItem, {0, 0});
    // The wave is a single still particle, with one burst of one and no speed, three times the
    // size of the twinkles: 102 for the level-up. Its object's name is what marks it as the part
    // to be drawn behind the item.
    wave->SetSprite("forge_light");
    wave->duration = 0.6f;
    wave->bursts = {{0, 1}};
    wave->startSpeed = 0;
    wave->lifetime = 0.55f;
    wave->startSize = size * 3;
    wave->sizeEnd = 3;
    wave->startColor = colour;
    wave->endColor = engine::Color{colour.r, colour.g, colour.b, 0};
    wave->additive = true;
    return p;
}

/// A swell of the anvil item to `peak` and back, in `seconds`.
engine::AnimationClip Swell(float peak, float rise, float seconds) {
    using engine::AnimatedProperty;
    using engine::Key;
    const engine::CurveShape easeOut = engine::CurveShape::Bezier(0.2f, 0.8f, 0.4f, 1);
    // The curve starts and ends at 1, so the item returns to its own size whatever the peak is.
    // The rise is quick and the rest slow: a level-up peaks at 0.05 and settles at 0.32 seconds.
    const std::vector<Key<float>> keys{Key<float>(0, 1), Key<float>(rise, peak, easeOut), Key<float>(seconds, 1)};
    engine::AnimationClip clip;
    clip.Float("", AnimatedProperty::ScaleX, keys);
    clip.Float("", AnimatedProperty::ScaleY, keys);
    return clip;
}

/// The anvil item at rest, swelling a little under a tap's blow and much at a level-up.
std::shared_ptr<const engine::AnimatorController> AnvilController() {
    // The controller is built on the first call and shared from then on; it is constant, so one
    // copy can serve several animators.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        engine::AnimationClip idle;
        idle.loop = true;
        // Holding both scales at 1 looks idle but keeps the swelled axes under the control of the
        // resting state as well, with the same two properties in every state.
        idle.Float("", engine::AnimatedProperty::ScaleX, {engine::Key<float>(0, 1), engine::Key<float>(1, 1)});
        idle.Float("", engine::AnimatedProperty::ScaleY, {engine::Key<float>(0, 1), engine::Key<float>(1, 1)});
        engine::AnimatorControllerBuilder b("AnvilItem");
        b.State("weapon_idle", std::move(idle))
            .State("weapon_level_up", Swell(1.3f, 0.05f, 0.32f))
            .State("player_weapon_level_up", Swell(1.07f, 0.04f, 0.18f));
        // Both swells go back to rest by themselves when their clip has run to its end, so the
        // code that plays one need not stop it.
        b.Transition("weapon_level_up", "weapon_idle").ExitTime(1);
        b.Transition("player_weapon_level_up", "weapon_idle").ExitTime(1);
        return b.Build();
    }();
    return controller;
}

// Called twice for the same rig at the same place, once for each layer. ShowSmithLayer picks what
// this copy shows, and the two must keep the same position, scale and move or the arm will part
// from the body.
engine::Ref<engine::SkeletonAnimation> BuildSmith(engine::Object* room, const char* name, bool front) {
    engine::Object* smith = kit::parts::Node(room, name, kSmithPos);
    smith->layer = kInterfaceLayer;
    smith->localScale = {kSmithScale, kSmithScale, 1};
    auto* rig = smith->AddComponent<engine::SkeletonAnimation>();
    rig->SetSkeletonName("smith");
    ShowSmithLayer(*rig, front);
    PlaySmith(*rig, SmithMove::Idle);
    return rig->GetRef<engine::SkeletonAnimation>();
}

void BuildRoom(TabReinforce& tab, engine::Object* root) {
    engine::Object* room = Node(root, "Room", {0, 0}, kBackDepth);
    engine::UISprite* wall =
        Sprite(room, "Wall", "forge_wall", {0, kRoomBottom}, {kWallWidth, kBackHeight}, kWallDepth);
    // With the pivot on the bottom edge, the wall's position is its foot, so it rises from the
    // room's floor to the top of the tab area. The back wall is set the same way.
    wall->pivot = {0.5f, 0};
    WideOnly::Attach(&wall->GetObject());
    engine::UISprite* back =
        Sprite(room, "Background", "forge_back", {0, kRoomBottom}, {kScreenWidth, kBackHeight}, kBackDepth);
    back->pivot = {0.5f, 0};
    tab.background = back->GetRef<engine::Widget>();
    BuildFire(room);

    // The two layers leave room for the item between them: the body goes behind the anvil and the
    // arm over what lies on it.
    tab.BlackSmith_Mid = BuildSmith(room, "Smith", false);
    tab.BlackSmith_Top = BuildSmith(room, "SmithArm", true);

    // The dais he stands on hides his feet; the anvil stands on it.
    engine::UISprite* dais = Sprite(room, "Dais", "forge_dais", kDaisPos, kDaisSize, kDaisDepth);
    // Here too the pivot is at the foot, so the dais grows upwards from its position when its
    // height is changed.
    dais->pivot = {0.5f, 0};
    engine::UISprite* anvil = Sprite(room, "AnvilArt", "forge_anvil", kAnvilPos, kAnvilSize, kAnvilDepth);
    anvil->pivot = {0.5f, 0.03f};
    tab.anvilArt = anvil->GetRef<engine::Widget>();

    engine::Object* item = kit::parts::Node(room, "AnvilItem", kItemPos);
    item->localScale = {kItemScale, kItemScale, 1};
    // The swell sits between the item's place (which jitters under a blow) and its picture.
    engine::Object* swell = kit::parts::Node(item, "Swell");
    // The animator writes to the scale of this middle object. On the item's own object it would
    // overwrite kItemScale, and on the picture it would mix with the size that RedrawItem sets.
    auto* animator = swell->AddComponent<engine::Animator>();
    animator->SetController(AnvilController());
    tab.MainAnimator = animator->GetRef<engine::Animator>();
    // The picture starts with the empty icon; the sprite, tilt and place of the real item arrive
    // with the first InfoUpdate.
    auto* picture =
        kit::parts::Sprite(kit::parts::Node(swell, "Picture"), ScrollItem::kEmptyIcon, {72, 130}, kItemDepth);
    tab.anvilPicture = picture->GetRef<engine::UISprite>();
    tab.anvilItem = item->GetRef();

    engine::Object* flash = kit::parts::Node(room, "BlowGlow", kItemPos);
    auto* glow = kit::parts::Sprite(flash, "forge_glow", kGlowSize, kGlowDepth);
    // The glow starts invisible, and its tween is not started here. Each run goes from 0.9 to 0 in
    // a quarter of a second, so it ends invisible again and needs no switching off.
    glow->alpha = 0;
    auto* fade = flash->AddComponent<engine::TweenAlpha>();
    fade->from = 0.9f;
    fade->to = 0;
    fade->duration = 0.25f;
    fade->ignoreTimeScale = false;
    tab.Effect_Attack = flash->GetRef();

    BuildSparks(tab, room);
    tab.ParticleLevelUp =
        BuildBurst(room, "LevelUp", "fx_twinkle_blue", 24, 34, theme::kMagic)->GetRef<engine::ParticleSystem>();
    tab.ParticleRankUp =
        BuildBurst(room, "RankUp", "fx_twinkle", 40, 44, theme::kValue)->GetRef<engine::ParticleSystem>();
}

void BuildTouchArea(TabReinforce& tab, engine::Object* root) {
    engine::Object* area =
        kit::parts::Node(root, "Anvil", {(kTouchLeft + kTouchRight) * 0.5f, (kTabAreaTop + kTouchBottom) * 0.5f});
    // The widget draws nothing. It is there to give the touch a size and a depth, low enough that
    // the buttons and boosts above it get their own presses first.
    auto* w = area->AddComponent<engine::Widget>();
    w->size = {kTouchRight - kTouchLeft, kTabAreaTop - kTouchBottom};
    w->depth = kTouchDepth;
    w->touchable = true;
    area->AddComponent<AnvilTouch>()->forge = tab.GetRef<TabReinforce>();
    // The tutorial's window is given its own size because the touch area covers most of the room,
    // far more than the anvil the player is to look at.
    MarkTutorialTarget(*area, TutorialOrderType::TabReinforce_Hammering, TutorialTrigger::OnClick, kAnvilWindow);
}

/// One boost: a round button with its picture, a ring that turns while it runs, its ON/OFF pill and countdown.
void BuildBoost(TabReinforce& tab, engine::Object* parent, const char* name, const char* icon, float y,
                const TabReinforce::BoostWidgets& w) {
    // Fills one set of boost widgets. `w` is constant, but its members are references to the tab's
    // fields, so assigning through them stores the pieces in the tab itself.
    engine::Object* button = kit::parts::Node(parent, name, {kBoostX, y});
    auto* back =
        kit::parts::Sprite(button, engine::kit_sprites::kButtonRound, {kBoostSize, kBoostSize}, kControlsDepth);
    back->touchable = true;
    auto* b = button->AddComponent<engine::Button>();
    // The lambda keeps the tab and the button but not `w`, which is a temporary of the caller and
    // is gone when this function returns.
    b->onClick.Add(tab, [&tab, button] { tab.OnClickBoost(button); });
    // The experience boost is the one the tutorial shows.
    if (std::string_view(name) == "BoostReinforce")
        MarkTutorialTarget(*button, TutorialOrderType::TabReinforce_AutoHammering);

    engine::Object* ring = kit::parts::Node(button, "Ring");
    kit::parts::Sprite(ring, engine::kit_sprites::kIconSelect, {kBoostSize + 6, kBoostSize + 6}, kControlsDepth + 1);
    auto* spin = ring->AddComponent<engine::TweenRotation>();
    // One full turn every 4 seconds, looping without a jump since 0 and -360 are the same angle.
    // The tween is started once here; CheckAutoSkill shows or hides the ring with the boost.
    spin->from = 0;
    spin->to = -360;
    spin->duration = 4;
    spin->style = engine::Tween::Style::Loop;
    spin->PlayForward();
    w.ani = ring->GetRef();

    w.icon = kit::parts::Sprite(kit::parts::Node(button, "Icon"), icon, {kBoostSize - 14, kBoostSize - 14},
                                kControlsDepth + 2)
                 ->GetRef<engine::UISprite>();

    // The pill is centred on the button's lower edge, 42 below the middle, and its label is a
    // child, so hiding the pill of a locked boost hides the word as well.
    engine::Object* pill = kit::parts::Node(button, "OnOff", {0, -kBoostSize * 0.5f});
    w.sprite = kit::parts::Sprite(pill, engine::kit_sprites::kCountPill, kOnOffSize, kControlsDepth + 3)
                   ->GetRef<engine::UISprite>();
    w.onOff = kit::parts::Text(kit::parts::Node(pill, "Label"), "OFF", theme::Figure(theme::kSmallSize), theme::kNote,
                               kOnOffSize, kControlsDepth + 4)
                  ->GetRef<engine::Label>();
    w.label = kit::parts::Text(kit::parts::Node(button, "Time", {0, kBoostSize * 0.5f + 4}), "",
                               theme::Figure(theme::kSmallSize), theme::kValue, {96, 24}, kControlsDepth + 4)
                  ->GetRef<engine::Label>();
    // The countdown and the padlock start hidden and the label reads OFF, which is the state shown
    // until the first reading of the boosts.
    w.label->GetObject().SetActive(false);
    engine::Object* lock = kit::parts::Node(button, "Lock", {kBoostSize * 0.3f, -kBoostSize * 0.28f});
    kit::parts::Sprite(lock, engine::kit_sprites::kLock, {30, 36}, kControlsDepth + 5);
    lock->SetActive(false);
    w.lock = lock->GetRef();
}

void BuildBoosts(TabReinforce& tab, engine::Object* root) {
    engine::Object* column = Node(root, "Boosts", {0, 0}, kControlsDepth);
    // The number given to Boost is the place in the shop's automation list and must match the
    // picture beside it; swapping two would show one boost's state on another's button.
    BuildBoost(tab, column, "AutoSkill", "icon_boost_auto_skill", kBoostTop, tab.Boost(0));
    BuildBoost(tab, column, "BoostReinforce", "icon_boost_boost_reinforce", kBoostTop - kBoostStep, tab.Boost(1));
    BuildBoost(tab, column, "AutoWakeup", "icon_boost_auto_wakeup", kBoostTop - 2 * kBoostStep, tab.Boost(2));

    engine::Object* exp = kit::parts::Node(column, "ExpBoost", kExpBoostPos);
    kit::parts::Sprite(exp, engine::kit_sprites::kCountPill, {150, 44}, kControlsDepth);
    kit::parts::Sprite(kit::parts::Node(exp, "Icon", {-52, 0}), "icon_goods_boostexp", {40, 40}, kControlsDepth + 1);
    Localize(&kit::parts::Text(kit::parts::Node(exp, "Rate", {14, 9}), "", theme::Figure(16), theme::kGain, {100, 20},
                               kControlsDepth + 1)
                  ->GetObject(),
             Text_Forge_ExpBoost);
    tab.labelBoostExp = kit::parts::Text(kit::parts::Node(exp, "Time", {14, -10}), "", theme::Figure(16), theme::kValue,
                                         {100, 20}, kControlsDepth + 1)
                            ->GetRef<engine::Label>();
    // The whole badge is switched through this reference, and it stays hidden until CheckBoost
    // finds the experience boost active.
    tab.iconExpBoost = exp->GetRef();
    exp->SetActive(false);
}

// Both purchases use this builder and share one place, as ShowOffer shows one of them at a time.
// The handler comes as a member pointer, so the same lambda serves either button.
engine::Object* PriceButton(TabReinforce& tab, engine::Object* parent, const char* name, int caption,
                            void (TabReinforce::*onClick)()) {
    engine::Object* b = kit::MakePriceButton(parent, name, "", "icon_gold", "", kBuySize);
    b->localPosition = {kBuyX, kPanelY, 0};
    Localize(b->FindChild("Caption"), caption);
    b->GetComponent<engine::Button>()->onClick.Add(tab, [&tab, onClick] { (tab.*onClick)(); });
    // The button starts hidden, and ShowOffer brings it up when the item is ready for it.
    b->SetActive(false);
    return b;
}

/// The dimmed plate in the buttons' place while nothing is on offer: the caption, and the coming level-up's price.
void BuildNextOffer(TabReinforce& tab, engine::Object* bottom) {
    engine::Object* plate = kit::parts::Node(bottom, "NextOffer", {kBuyX, kPanelY});
    // Depths are counted from the layer's own base, so the plate's parts keep their order if the
    // bottom layer is moved up or down.
    const int d = kit::parts::BaseDepth(bottom);
    kit::parts::Sprite(plate, engine::kit_sprites::kButtonDisabled, kBuySize, d);
    // The inner parts are shares of half the height. For a height of 104 that is 52: the caption
    // sits about 22 above the middle and the price well about 21 below it.
    const float half = kBuySize.y * 0.5f;
    tab.labelNextOffer =
        kit::parts::Text(kit::parts::Node(plate, "Caption", {0, half * 0.42f}), "", theme::ButtonText(theme::kBodySize),
                         theme::kNote, {kBuySize.x - 2 * theme::kPadding, half * 0.7f}, d + theme::kTextDepth)
            ->GetRef<engine::Label>();
    const glm::vec2 wellSize(kBuySize.x - 2 * theme::kPadding - 8, half * 0.82f);
    engine::Object* well = kit::parts::Node(plate, "Price", {0, -half * 0.4f});
    kit::parts::Sprite(well, engine::kit_sprites::kPriceWell, wellSize, d + theme::kPartDepth);
    // The coin is slightly taller than its well, 1.05 times, and is set against the left end. The
    // amount is then moved right by half the coin's width and narrowed by the whole of it, so the
    // two can't overlap.
    const float icon = wellSize.y * 1.05f;
    auto* coin = kit::parts::Sprite(kit::parts::Node(well, "Icon", {-wellSize.x * 0.5f + icon * 0.5f, 0}), "icon_gold",
                                    {icon, icon}, d + theme::kMarkDepth);
    // The coin is greyed and the texts take the muted note colour, so the plate does not pass for
    // a button that can be pressed.
    coin->grey = true;
    tab.spriteNextOfferCost = coin->GetRef<engine::UISprite>();
    tab.labelNextOfferCost =
        kit::parts::Text(kit::parts::Node(well, "Amount", {icon * 0.5f, 0}), "", theme::Figure(theme::kBodySize),
                         theme::kNote, {wellSize.x - icon - 8, wellSize.y}, d + theme::kTextDepth)
            ->GetRef<engine::Label>();
    tab.nextOfferPrice = well->GetRef();
    plate->SetActive(false);
    tab.nextOffer = plate->GetRef();
}

void BuildBottom(TabReinforce& tab, engine::Object* root) {
    engine::Object* bottom = Node(root, "Bottom", {0, 0}, kControlsDepth);
    // The bar brings its own label, which the tab uses for the figures as well as for the sleeping
    // and waking texts.
    engine::Object* stamina = kit::MakeBar(bottom, "Stamina", kit::BarColor::Yellow, kStaminaSize, "");
    stamina->localPosition = {20, kStaminaY, 0};
    tab.sliderStamina = RefOf<engine::ProgressBar>(stamina);
    tab.labelStamina = RefOf<engine::Label>(stamina->FindChild("Label"));
    kit::parts::Sprite(kit::parts::Node(stamina, "Icon", {-kStaminaSize.x * 0.5f - 8, 0}), "stat_stamina", {44, 44},
                       kControlsDepth + 8);

    // One plate along the bottom, under everything else there: the anvil item's line on the left, what the anvil
    // sells on the right.
    engine::Object* plate = kit::MakePanel(bottom, "Plate", kPlateSize);
    plate->localPosition = {0, kPanelY, 0};
    // The panel's depth is lowered by one after it is made, because at the layer's own depth it
    // would compete with the halo that has to lie over it.
    plate->GetComponent<engine::UISprite>()->depth = kPlateDepth;
    // A tap on the item's picture opens the inventory to choose another.
    InfoItemParts parts;
    // The info line is cut down to what the anvil needs: its own buttons are left out, since the
    // forge sells beside it, and its frame too, as the plate already gives one.
    parts.details = parts.equip = parts.reinforce = parts.purchase = false;
    parts.framed = false;
    InfoItem* info = BuildInfoItem(bottom, kInfoWidth, parts);
    info->GetObject().localPosition = {kInfoX, kPanelY, 0};
    tab.infoItem = info->GetRef<InfoItem>();
    // Without a picture there is no way in to the inventory from here and Tween_GainExp stays
    // empty, which GainExp allows for.
    if (auto* picture = info->SpriteIcon.TryGet()) {
        picture->touchable = true;
        picture->GetObject().AddComponent<engine::Button>()->onClick.Add(tab, [&tab] { tab.OnClickOpenInven(); });
        // An experience orb that lands in the picture lights it up.
        engine::Object* light = kit::parts::Node(&picture->GetObject(), "GainGlow");
        // The glow is 1.6 times the picture's size and one step above it, so it spills over the
        // edges. It starts at alpha 0, and GainExp rewinds and plays its tween for each gain.
        auto* glow = kit::parts::Sprite(light, "forge_glow", picture->size * 1.6f, picture->depth + 1);
        glow->alpha = 0;
        glow->color = theme::kMagic;
        auto* flash = light->AddComponent<engine::TweenAlpha>();
        flash->from = 0.9f;
        flash->to = 0;
        flash->duration = 0.5f;
        tab.Tween_GainExp = flash->GetRef<engine::Tween>();
    }

    BuildNextOffer(tab, bottom);
    engine::Object* glow = kit::parts::Node(bottom, "CanPay", {kBuyX, kPanelY});
    // A golden halo breathing around the button it lights: over the plate, under the button.
    kit::parts::Sprite(glow, "forge_pay_halo", kPayHaloSize, kHaloDepth);
    // The halo swings between 0.35 and 1, so it dims but does not go out. It runs from the start,
    // and ShowOffer switches its object on while the price can be paid.
    auto* pulse = glow->AddComponent<engine::TweenAlpha>();
    pulse->from = 0.35f;
    pulse->to = 1;
    pulse->duration = 0.7f;
    pulse->ease = engine::Ease::EaseInOut;
    pulse->style = engine::Tween::Style::PingPong;
    pulse->PlayForward();
    tab.reinforceBtnEffect = glow->GetRef();

    engine::Object* levelUp = PriceButton(tab, bottom, "LevelUp", Text_UI_Levelup, &TabReinforce::OnClickReinforce);
    tab.btnReinforce = levelUp->GetRef();
    MarkTutorialTarget(*levelUp, TutorialOrderType::TabReinforce_Reinforce);
    // The paths name the parts inside the kit's price button. They are needed because the cost is
    // written later, when the item on the anvil is known.
    tab.labelReinforceCost = RefOf<engine::Label>(levelUp->Find("Price/Amount"));
    engine::Object* rankUp = PriceButton(tab, bottom, "RankUp", Text_UI_Promote, &TabReinforce::OnClickRankUp);
    tab.btnRankUp = rankUp->GetRef();
    tab.labelRankUpCost = RefOf<engine::Label>(rankUp->Find("Price/Amount"));
    // The rank-up keeps its coin as well, since its currency depends on the item and ShowOffer
    // changes the picture to match.
    tab.spriteRankUpCost = RefOf<engine::UISprite>(rankUp->Find("Price/Icon"));
}

void BuildWakeUp(TabReinforce& tab, engine::Object* root) {
    engine::Object* layer = Node(root, "Wake", {0, 0}, kControlsDepth);
    engine::Object* wake = kit::MakeButton(layer, "WakeUp", kit::ButtonKind::Buy, "", kWakeSize);
    wake->localPosition = {kWakePos.x, kWakePos.y, 0};
    Localize(wake->FindChild("Label"), Text_UI_Wakeup);
    wake->GetComponent<engine::Button>()->onClick.Add(tab, [&tab] { tab.OnClickWakeUp(); });
    // The button swells to 1.08 and back, 0.6 seconds each way, to draw the eye to the sleeping
    // smith. The tween is started while the object is being built, and Sleep later just shows it.
    auto* bob = wake->AddComponent<engine::TweenScale>();
    bob->from = glm::vec3(1);
    bob->to = glm::vec3(1.08f, 1.08f, 1);
    bob->duration = 0.6f;
    bob->style = engine::Tween::Style::PingPong;
    bob->PlayForward();
    wake->SetActive(false);
    tab.btnWakeUp = wake->GetRef();

    engine::Object* video = kit::MakeButton(layer, "AutoWakeUpVideo", kit::ButtonKind::Primary, "", {220, 64});
    // The video button is 64 high and 80 below the wake-up button, which is itself 80 high, so 8
    // remain free between them. WakeUp hides both.
    video->localPosition = {kWakePos.x, kWakePos.y - 80, 0};
    Localize(video->FindChild("Label"), Text_UI_WatchAd);
    video->GetComponent<engine::Button>()->onClick.Add(tab, [&tab] { tab.OnClickAutoWakepUp(); });
    video->SetActive(false);
    tab.btnAutoWapeUp = video->GetRef();
}

void BuildPools(TabReinforce& tab, engine::Object* root) {
    engine::Object* effects = Node(root, "Effects", {0, 0}, kEffectsDepth);
    tab.EffectLayer = effects->GetRef();
    // This layer is centred on the item, unlike the effects layer at the root's origin, so the
    // same local position means a different spot in each.
    engine::Object* objects = Node(root, "RandomObjects", kItemPos, kObjectsDepth);
    tab.RandomObjectLayer = objects->GetRef();
    engine::Object* fly = kit::parts::Node(root, "Flying");
    // The flying objects get a panel of their own because their depth must be set against the tab
    // bar and the popups, which lie outside the forge's panel.
    fly->AddComponent<engine::Panel>()->depth = kFlyDepth;
    tab.FlyLayer = fly->GetRef();

    // Each pool sits on its own object under the root and is given the path of its piece and a
    // count. Texts for level-ups get 3 and the pieces for taps 5, as taps follow each other
    // faster.
    auto pool = [&](const char* name, const char* path, int count) {
        engine::Object* o = kit::parts::Node(root, name);
        auto* p = o->AddComponent<LimitedPool>();
        p->Init(path, count);
        return p->GetRef<LimitedPool>();
    };
    tab.tweenReinforcePool = pool("Pool_TweenReinforce", "Forge/Tween_Reinforce", kTextPool);
    tab.userReinforcePool = pool("Pool_UserReinforce", "Forge/UserReinforce", kTapPool);
    tab.userReinforceAniPool = pool("Pool_UserReinforceAni", "Forge/UserReinforceAni", kTapPool);
    tab.rootObjectPool = pool("Pool_RootObject", "Forge/RootObject", kTapPool);
    tab.userHammeringPool = pool("Pool_UserHammering", "Forge/Tween_Hammering", kTapPool);
}

// The pooled pieces.

/// A text that rises and fades: the tap's gain, the level-up's stat.
engine::Object* BuildRisingText(engine::Object* parent, const char* name, float size, engine::Color colour,
                                glm::vec2 from, glm::vec2 to, float seconds) {
    // The place is written twice, as the object's own position and as the start of its rise, so
    // the text is already right before the tween's first step.
    engine::TextStyle style = theme::Figure(size);
    style.outline = 3;
    style.outlineColor = theme::kOutline;
    engine::Object* o = kit::parts::Node(parent, name, from);
    kit::parts::Text(o, "", style, colour, {300, size + 10}, 0)->overflow = engine::Overflow::ResizeFreely;
    auto* rise = o->AddComponent<engine::TweenPosition>();
    rise->from = {from, 0};
    rise->to = {to, 0};
    rise->duration = seconds;
    rise->ease = engine::Ease::EaseOutCubic;
    auto* fade = o->AddComponent<engine::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    // The fade waits for half of the time and takes the other half, so it ends together with the
    // rise. For 1.2 seconds the text is fully visible for 0.6 and gone at 1.2.
    fade->delay = seconds * 0.5f;
    fade->duration = seconds * 0.5f;
    return o;
}

engine::Object* BuildTapNumber(engine::Object* parent) {
    // The number climbs from 100 to 145 above its parent's origin and has no sideways place of its
    // own, so the parent or the caller decides where it appears.
    return BuildRisingText(parent, "Tween_Hammering", 34, theme::kGain, {0, 100}, {0, 145}, 0.7f);
}

engine::Object* BuildLevelUpText(engine::Object* parent) {
    // The level-up's text is tied to the anvil item, from 60 to 150 above it, and so fits a layer
    // whose origin is the root's.
    return BuildRisingText(parent, "Tween_Reinforce", 40, theme::kValue, {kItemPos.x, kItemPos.y + 60},
                           {kItemPos.x, kItemPos.y + 150}, 1.2f);
}

/// The player's own little hammer, swung down at the tap point.
engine::Object* BuildTapHammer(engine::Object* parent) {
    engine::Object* o = kit::parts::Node(parent, "UserReinforceAni");
    auto* s = kit::parts::Sprite(o, "smith_hammer", {58, 88}, 0);
    // The pivot is low on the handle, a fifth of the way up, so the head sweeps through the arc
    // while the grip stays put.
    s->pivot = {0.5f, 0.2f};
    auto* swing = o->AddComponent<engine::TweenRotation>();
    // The swing covers 75 degrees in 0.36 seconds. Its ease starts slowly and speeds up, so the
    // hammer is fastest at the end, where the blow lands.
    swing->from = 55;
    swing->to = -20;
    swing->duration = 0.36f;
    swing->ease = engine::Ease::EaseInCubic;
    return o;
}

engine::Object* BuildBurstPiece(engine::Object* parent, const char* name, const char* sprite, int count,
                                engine::Color colour) {
    // The named object is an empty holder and the particles sit in a child. The system does not
    // start by being shown, so whoever takes the piece from its pool has to play it.
    engine::Object* o = kit::parts::Node(parent, name);
    engine::ParticleSystem* p = Particles(o, "Burst", {0, 0});
    p->SetSprite(sprite);
    p->duration = 0.3f;
    p->bursts = {{0, count}};
    p->spread = 180;
    // These pieces live for at most 0.45 seconds, shorter than the purchases' bursts, which keeps
    // quick taps from covering the anvil.
    p->lifetime = {0.2f, 0.45f};
    p->startSpeed = {120, 300};
    p->startSize = {10, 20};
    p->gravity = {0, -500};
    p->sizeEnd = 0.2f;
    p->startColor = colour;
    p->endColor = engine::Color{colour.r, colour.g, colour.b, 0};
    p->additive = true;
    p->renderQueue = 5000;
    return o;
}

}  // namespace

TabReinforce* BuildTabReinforce(engine::Object* area) {
    engine::Object* root = engine::Object::Create("TabReinforce", area);
    auto* panel = root->AddComponent<engine::Panel>();
    panel->depth = kForgeDepth;
    auto* tab = root->AddComponent<TabReinforce>();
    // The tab keeps its panel, and the component has to exist before the builders run, because
    // they store their pieces in its fields and bind its methods to the buttons.
    tab->panel = panel->GetRef<engine::Panel>();
    BuildRoom(*tab, root);
    BuildTouchArea(*tab, root);
    BuildPools(*tab, root);
    BuildBoosts(*tab, root);
    BuildBottom(*tab, root);
    BuildWakeUp(*tab, root);
    // The finished tree is hidden, so nothing of it shows until the caller switches the tab on.
    root->SetActive(false);
    return tab;
}

void RegisterForgeEffectTemplates() {
    // Each name is a path from BuildPools with "Prefabs/" in front, so a renamed piece has to be
    // changed in both places. The builder gets the parent and returns the new object.
    engine::Templates::Register("Prefabs/Forge/Tween_Hammering", BuildTapNumber);
    engine::Templates::Register("Prefabs/Forge/Tween_Reinforce", BuildLevelUpText);
    engine::Templates::Register("Prefabs/Forge/UserReinforceAni", BuildTapHammer);
    // The two bursts share one builder and differ in sprite, number and colour. They are wrapped
    // in lambdas because a template is registered with a function that takes the parent alone.
    engine::Templates::Register("Prefabs/Forge/UserReinforce", [](engine::Object* parent) {
        return BuildBurstPiece(parent, "UserReinforce", "fx_spark_1", 8, theme::kValue);
    });
    engine::Templates::Register("Prefabs/Forge/RootObject", [](engine::Object* parent) {
        return BuildBurstPiece(parent, "RootObject", "fx_twinkle", 10, engine::Color::White());
    });
}

/*
 * Builds the field's interface under one panel: the spirit's strip, the boss bar, the stick, the
 * automatic play button and the boss alarm. Each builder makes its objects and then hands
 * references to whoever drives them: `UIManager` and `FieldHud` for the bars and labels,
 * `GameManager` for the controls and the alarm. The whole interface starts switched off, and so do
 * the boss bar, the live stick and the alarm inside it.
 */
#include "forge_battle/field/field_hud.h"
#include "forge_battle/field/field_layout.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/joystick.h"
#include "forge_battle/town/town_layout.h"
#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/scaler.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/ease.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/dungeon/dungeon_texts.h"

namespace field_layout {

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using engine::Object;

constexpr int kHudDepth = town_layout::kBattleHudDepth;
/// The spirit's strip just under the currency bar.
constexpr float kStripY = 446;
// The X values are centres. The badge spans -316 to -252, the experience bar -243 to -13 and the
// floor chip 117 to 307, so a wider piece needs its neighbours moved.
constexpr float kBadgeSize = 64;
constexpr float kBadgeX = -284;
constexpr glm::vec2 kExpBar{230, 28};
constexpr float kExpX = -128;
constexpr glm::vec2 kFloorChip{190, 46};
constexpr float kFloorX = 212;
/// The boss bar under the strip.
constexpr float kBossY = 384;
constexpr glm::vec2 kBossBar{500, 34};
constexpr float kBossBarX = 26;
constexpr float kBossFace = 62;
constexpr float kBossFaceX = -262;
/// The boss's name starts clear of the face that overlaps the bar's left end.
constexpr float kBossNameInset = 34;
/// The controls along the bottom.
constexpr glm::vec2 kStickHome{-196, -440};
constexpr float kStickBase = 172, kStickKnob = 84;
constexpr float kStickReach = 56;
constexpr glm::vec2 kAutoPlace{220, -448};
constexpr float kAutoSize = 118;
constexpr float kAutoGlow = 160;
/// Presses anywhere below the boss bar take the stick.
constexpr float kTouchTop = 350, kTouchBottom = -569;
constexpr float kTouchWidth = 1000;
/// The boss alarm across the middle of the room.
constexpr float kAlarmY = 60;
constexpr glm::vec2 kAlarmBand{640, 220};
constexpr float kAlarmSeconds = 1.8f;
constexpr engine::Color kAlarmShade{0.35f, 0, 0.05f, 0.55f};
constexpr engine::Color kAlarmStripe = engine::Color::Rgba8(0xE8, 0x45, 0x3C);

// Returns the sprite component and not its object, so callers can set alpha or colour directly and
// reach the object through `GetObject()`.
engine::UISprite* Sprite(Object* parent, const char* name, std::string_view sprite, glm::vec2 size, int depth) {
    Object* o = kit::MakeSprite(parent, name, sprite, size);
    auto* s = o->GetComponent<engine::UISprite>();
    s->depth = depth;
    return s;
}

// The label starts empty. Its words come later, from `FieldHud` or from a `LocalizedText` added by
// the caller.
engine::Label* Text(Object* parent, const char* name, const engine::TextStyle& style, engine::Color colour,
                    glm::vec2 size, int depth) {
    auto* l = kit::MakeLabel(parent, name, "", style, colour, size)->GetComponent<engine::Label>();
    l->depth = depth;
    return l;
}

void BuildStrip(Object* hud, UIManager& ui, FieldHud& labels) {
    Object* strip = Object::Create("SpiritStrip", hud);
    strip->localPosition.y = kStripY;
    Object* bar = kit::MakeBar(strip, "Exp", kit::BarColor::Blue, kExpBar, "");
    bar->localPosition.x = kExpX;
    ui.sliderExp = bar->GetComponent<engine::ProgressBar>()->GetRef<engine::ProgressBar>();
    // The kit's bar must hold a child called "Label" with a label component; the result is used
    // without a check.
    labels.labelExp = bar->FindChild("Label")->GetComponent<engine::Label>()->GetRef<engine::Label>();
    engine::UISprite* badge = Sprite(strip, "Level", engine::kit_sprites::kButtonRound, glm::vec2(kBadgeSize), 0);
    badge->GetObject().localPosition.x = kBadgeX;
    engine::Label* level = Text(&badge->GetObject(), "Label", theme::Figure(theme::kSmallSize), theme::kText,
                                {kBadgeSize - 8, 30}, theme::kTextDepth);
    // `FieldHud` writes this label too, but finds it through the UI manager, as it does the
    // experience bar.
    ui.labelLevel = level->GetRef<engine::Label>();

    engine::UISprite* chip = Sprite(strip, "Floor", engine::kit_sprites::kChip, kFloorChip, 0);
    chip->GetObject().localPosition.x = kFloorX;
    engine::Label* floor = Text(&chip->GetObject(), "Label", theme::Heading(), theme::kValue,
                                {kFloorChip.x - 16, kFloorChip.y - 6}, theme::kTextDepth);
    labels.labelFloor = floor->GetRef<engine::Label>();
}

void BuildBossBar(Object* hud, UIManager& ui, FieldHud& labels) {
    Object* holder = Object::Create("BossBar", hud);
    holder->localPosition.y = kBossY;
    Object* bar = kit::MakeBar(holder, "Hp", kit::BarColor::Red, kBossBar, "");
    bar->localPosition.x = kBossBarX;
    // The boss's name on the left of the bar, what is left of it on the right.
    auto* left = bar->FindChild("Label")->GetComponent<engine::Label>();
    left->style.hAlign = engine::HAlign::Right;
    labels.labelBossHp = left->GetRef<engine::Label>();
    // The name takes over the style of the hit-point figure, which is right-aligned by now, so its
    // own alignment is set to the left afterwards.
    engine::Label* name = Text(bar, "Name", left->style, theme::kText, {kBossBar.x * 0.55f, kBossBar.y}, left->depth);
    name->style.hAlign = engine::HAlign::Left;
    // Positions count from the bar's centre: -250 + 137.5 + 34 = -78.5. The 275 wide label
    // therefore runs from -216 to 59.
    name->GetObject().localPosition.x = -kBossBar.x * 0.5f + kBossBar.x * 0.55f * 0.5f + kBossNameInset;
    labels.labelBossName = name->GetRef<engine::Label>();
    engine::UISprite* ring = Sprite(holder, "Face", engine::kit_sprites::kButtonRound, glm::vec2(kBossFace), 0);
    ring->GetObject().localPosition.x = kBossFaceX;
    // This portrait is a starting picture. `FieldHud::ShowBoss` replaces it when the boss's record
    // names one.
    engine::UISprite* face =
        Sprite(&ring->GetObject(), "Icon", "face_slime_king_green", glm::vec2(kBossFace - 14), theme::kPartDepth);
    labels.bossFace = face->GetRef<engine::UISprite>();
    Sprite(&ring->GetObject(), "Crown", "quest_boss", glm::vec2(30), theme::kMarkDepth)->GetObject().localPosition = {
        -18, 24, 0};
    auto* entrance = holder->AddComponent<engine::TweenScale>();
    // Only the height starts at zero, so the strip unfolds vertically, face and bar together.
    entrance->from = {1, 0, 1};
    entrance->to = glm::vec3(1);
    entrance->duration = 0.35f;
    entrance->ease = engine::Ease::EaseOutBack;
    // Kept off so that it does not run by itself; `field_bars::SetBossShown` rewinds and starts
    // it.
    entrance->SetEnabled(false);
    holder->SetActive(false);
    // The whole strip (face and bar) is what shows and hides, so the bar's value moves onto it.
    auto* track = bar->GetComponent<engine::ProgressBar>();
    // `field_bars` switches the object that carries this component. Left on the inner bar, it
    // would hide the bar but leave the face standing.
    auto* value = holder->AddComponent<engine::ProgressBar>();
    // The fill must be taken over before the first component is destroyed on the next line.
    value->foreground = track->foreground;
    engine::Object::Destroy(track);
    ui.BossHp = value->GetRef<engine::ProgressBar>();
    ui.BossHpTween = entrance->GetRef<engine::Tween>();
}

void BuildStick(Object* hud, GameManager& game) {
    // A faint picture that marks where the stick rests. It has no behaviour of its own; the
    // `Joystick` below is a separate object that starts at the same place, hidden.
    Object* home = Object::Create("StickHome", hud);
    home->localPosition = {kStickHome.x, kStickHome.y, 0};
    Sprite(home, "Base", "stick_base", glm::vec2(kStickBase), 0)->alpha = 0.55f;
    Sprite(home, "Knob", "stick_knob", glm::vec2(kStickKnob), theme::kPartDepth)->alpha = 0.55f;

    Object* stick = Object::Create("Joystick", hud);
    stick->localPosition = {kStickHome.x, kStickHome.y, 0};
    Sprite(stick, "Base", "stick_base", glm::vec2(kStickBase), theme::kMarkDepth);
    // One step above its base, so the knob is not covered by it.
    engine::UISprite* knob = Sprite(stick, "Stick", "stick_knob", glm::vec2(kStickKnob), theme::kMarkDepth + 1);
    auto* joystick = stick->AddComponent<Joystick>();
    joystick->stick = knob->GetObject().GetRef();
    joystick->radius = kStickReach;
    stick->SetActive(false);
    game.joystick = joystick->GetRef<Joystick>();

    Object* area = Object::Create("FieldTouch", hud);
    // The middle between the two edges: (350 - 569) / 2 = -109.5, with a height of 919.
    area->localPosition.y = (kTouchTop + kTouchBottom) * 0.5f;
    // Depth -1 puts the surface beneath the pictures at depth 0 and above. The automatic play
    // button lies inside this area and has to stay on top to get its own presses.
    engine::UISprite* surface =
        Sprite(area, "Surface", engine::kit_sprites::kDim, {kTouchWidth, kTouchTop - kTouchBottom}, -1);
    // Invisible but still touchable: the sprite is there for its size, not its picture.
    surface->alpha = 0;
    surface->touchable = true;
    // The area and the game hold the same joystick, so a press taken here moves the stick that the
    // game reads.
    surface->GetObject().AddComponent<JoystickArea>()->joystick = joystick->GetRef<Joystick>();
}

void BuildAutoButton(Object* hud, GameManager& game) {
    Object* o = Object::Create("AutoGame", hud);
    o->localPosition = {kAutoPlace.x, kAutoPlace.y, 0};
    // The glow is 160 wide behind a button of 118, so a rim of 21 shows on each side.
    engine::UISprite* glow = Sprite(o, "Glow", "field_auto_glow", glm::vec2(kAutoGlow), 0);
    auto* pulse = glow->GetObject().AddComponent<engine::TweenAlpha>();
    pulse->from = 1;
    pulse->to = 0.45f;
    pulse->duration = 0.7f;
    // Swings between full and 0.45 alpha, 0.7 seconds each way.
    pulse->style = engine::Tween::Style::PingPong;
    engine::UISprite* face = Sprite(o, "Button", "field_auto", glm::vec2(kAutoSize), theme::kPartDepth);
    face->touchable = true;
    engine::Label* word = Text(o, "Label", theme::ButtonText(theme::kButtonSize), theme::kText, {kAutoSize, 40},
                               theme::kTextDepth + theme::kPartDepth);
    word->GetObject().AddComponent<LocalizedText>()->textKey = Text_UI_Auto;
    auto* button = face->GetObject().AddComponent<engine::Button>();
    // A press opens the popup and does not flip the toggle itself.
    button->onClick.Add(game, [] {
        if (auto* ui = UIManager::I()) ui->ShowAutoGamePopup();
    });
    auto* state = o->AddComponent<engine::Toggle>();
    // The glow is the toggle's mark, so it tells the player whether automatic play is on. The
    // toggle sits on the outer object, apart from the button, and is handed to the game.
    state->activeMark = glow->GetRef<engine::Widget>();
    game.autoToggle = state->GetRef<engine::Toggle>();
}

void BuildBossAlarm(Object* hud, GameManager& game) {
    Object* alarm = Object::Create("BossAlarm", hud);
    alarm->localPosition.y = kAlarmY;
    engine::UISprite* band = Sprite(alarm, "Band", engine::kit_sprites::kDim, kAlarmBand, 0);
    band->color = kAlarmShade;
    engine::Label* word = Text(alarm, "Word", theme::Title(), theme::kText, {kAlarmBand.x, 90}, theme::kTextDepth);
    word->style.size = 64;
    word->style.outline = 6;
    word->style.gradient = true;
    word->style.gradientTop = engine::Color::Rgba8(0xFF, 0xF6, 0x90);
    word->style.gradientBottom = engine::Color::Rgba8(0xFF, 0x60, 0x30);
    word->GetObject().AddComponent<LocalizedText>()->textKey = UITextKey(Text_Dungeon_BossWarning);
    // Makes one stripe with its warning text and returns the tween that will sweep it. The tween's
    // end points are not set here; the game receives both tweens together with the band's size.
    auto makeHalf = [&](const char* name) {
        Object* half = Object::Create(name, alarm);
        engine::UISprite* stripe = Sprite(half, "Stripe", engine::kit_sprites::kDim, {kAlarmBand.x, 26}, 1);
        stripe->color = kAlarmStripe;
        Text(half, "Warning", theme::Heading(), theme::kText, {kAlarmBand.x, 30}, theme::kTextDepth)
            ->GetObject()
            .AddComponent<LocalizedText>()
            ->textKey = UITextKey(Text_Dungeon_BossWarning);
        auto* sweep = half->AddComponent<engine::TweenPosition>();
        // The same length as the word's tween below, so all three end together when started
        // together.
        sweep->duration = kAlarmSeconds;
        sweep->SetEnabled(false);
        return sweep;
    };
    game.alarmTop = makeHalf("Top")->GetRef<engine::TweenPosition>();
    game.alarmBottom = makeHalf("Bottom")->GetRef<engine::TweenPosition>();
    auto* timing = word->GetObject().AddComponent<engine::TweenScale>();
    // The word shrinks from 1.8 times its size to its own size, quickly at first and then
    // settling.
    timing->from = glm::vec3(1.8f, 1.8f, 1);
    timing->to = glm::vec3(1);
    timing->duration = kAlarmSeconds;
    timing->ease = engine::Ease::EaseOutCubic;
    timing->SetEnabled(false);
    game.alarmTween = timing->GetRef<engine::Tween>();
    game.bossAlarm = alarm->GetRef();
    game.bossAlarmSize = kAlarmBand;
    // Showing the alarm takes two steps: activating this object and starting its three tweens,
    // which were all created disabled.
    alarm->SetActive(false);
}

}  // namespace

void BuildFieldHud(Object* uiRoot, GameManager& game, UIManager& ui) {
    Object* hud = Object::Create("FieldHud", uiRoot);
    Scaler::Attach(hud, Scaler::Pin::Centre);
    hud->AddComponent<engine::Panel>()->depth = kHudDepth;
    // Added before the builders run, because the strip and the boss bar fill in its label
    // references.
    auto* labels = hud->AddComponent<FieldHud>();
    BuildStick(hud, game);
    BuildStrip(hud, ui, *labels);
    BuildBossBar(hud, ui, *labels);
    BuildAutoButton(hud, game);
    BuildBossAlarm(hud, game);
    // Listed with the game's load objects, so the interface is shown and hidden with the rest of
    // the field; until then it stays off.
    game.loadObjects.push_back(hud->GetRef());
    hud->SetActive(false);
}

}  // namespace field_layout

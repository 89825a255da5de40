/*
 * Builds the tutorial's overlay as one hidden panel under the interface root and wires it to the
 * two components on that panel. TutorialManager receives the texts, the skip button and the
 * window, which it fills and switches; TutorialOverlay receives the shades, window, hand, catcher
 * and box, which it moves and sizes while a group plays. The small sizes given to shades and rim
 * are starting values only. The panel stays inactive until TutorialManager::StartTutorial switches
 * it on.
 */
#include "screens/tutorial/tutorial_layout.h"

#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/scaler.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_parts.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/tutorial/tutorial_behaviour.h"
#include "screens/tutorial/tutorial_manager.h"
#include "screens/tutorial/tutorial_overlay.h"

namespace {

namespace kit = engine::kit;
namespace parts = engine::kit::parts;
namespace theme = engine::theme;

/// Above every popup of the stack, below the notices shown at a depth of their own.
constexpr int kOverlayDepth = 1500;
// Depths rise from the shade to the skip button. The catcher at 10 lies over the shade, window and
// hand but under the box at 20 and the button at 40, so a step that waits for any touch still
// leaves the button on top.
constexpr int kShadeDepth = 0;
constexpr int kGlowDepth = 2;
constexpr int kHandDepth = 4;
constexpr int kCatcherDepth = 10;
constexpr int kBoxDepth = 20;
constexpr int kSkipDepth = 40;
constexpr float kCatcherExtent = 4000;
/// Dark enough that the lit window stands out even over the forge's dark brick.
constexpr engine::Color kShade{0, 0, 0, 0.78f};

/// The box keeps a bottom row for the skip button, so that nothing of the screen above it is covered.
constexpr glm::vec2 kBoxSize{580, 310};
constexpr glm::vec2 kTitleSize{440, 40};
constexpr glm::vec2 kGuideSize{540, 100};
constexpr glm::vec2 kLineSize{540, 28};
constexpr glm::vec2 kSkipSize{116, 52};
constexpr float kSkipMargin = 14;
constexpr glm::vec2 kHandSize{72, 84};
constexpr float kGlowGrow = 10;
constexpr float kGlowPulseSeconds = 0.6f;
constexpr float kHandBobSeconds = 0.45f;
constexpr float kHandBob = 18;
constexpr float kWaitBlinkSeconds = 0.8f;

// The 10 by 10 size is a placeholder: TutorialOverlay::PlaceShade gives each strip its real size
// and position.
engine::UISprite* Shade(engine::Object* panel, const char* name) {
    engine::UISprite* s = parts::Sprite(parts::Node(panel, name), engine::kit_sprites::kDim, {10, 10}, kShadeDepth);
    s->color = kShade;
    return s;
}

/// The lit window: an empty widget sized by the runner, with a pulsing rim around it.
engine::Widget* BuildWindow(engine::Object* panel) {
    engine::Object* o = parts::Node(panel, "BlindArea");
    auto* window = o->AddComponent<engine::Widget>();
    window->depth = kGlowDepth;
    engine::UISprite* rim =
        parts::Sprite(parts::Node(o, "Glow"), engine::kit_sprites::kIconSelect, {10, 10}, kGlowDepth);
    rim->color = theme::kBrass;
    // Each side is tied to the window's own edge and pushed out by kGlowGrow, so the rim follows
    // every resize: a window of 100 by 80 gets a rim of 120 by 100.
    rim->left = {true, 0, -kGlowGrow};
    rim->right = {true, 1, kGlowGrow};
    rim->bottom = {true, 0, -kGlowGrow};
    rim->top = {true, 1, kGlowGrow};
    auto* pulse = rim->GetObject().AddComponent<engine::TweenAlpha>();
    pulse->from = 1;
    pulse->to = 0.35f;
    pulse->duration = kGlowPulseSeconds;
    pulse->style = engine::Tween::Style::PingPong;
    o->SetActive(false);
    return window;
}

/// The hand that points at the window; its finger bobs towards it.
engine::Object* BuildHand(engine::Object* panel) {
    engine::Object* hand = parts::Node(panel, "Hand");
    // The finger is set off from the hand's origin by half its height, 42, so turning the hand by
    // 180 degrees in PlaceHand swings it to the other side of that point. The tween moves it
    // between 42 and 60.
    engine::Object* finger = parts::Node(hand, "Finger", {0, kHandSize.y * 0.5f});
    parts::Sprite(finger, "tutorial_hand", kHandSize, kHandDepth);
    auto* bob = finger->AddComponent<engine::TweenPosition>();
    bob->from = {0, kHandSize.y * 0.5f, 0};
    bob->to = {0, kHandSize.y * 0.5f + kHandBob, 0};
    bob->duration = kHandBobSeconds;
    bob->ease = engine::Ease::EaseOutCubic;
    bob->style = engine::Tween::Style::PingPong;
    hand->SetActive(false);
    return hand;
}

/// The full-screen catcher of the steps that wait for any touch.
engine::Object* BuildCatcher(engine::Object* panel) {
    engine::Object* o = parts::Node(panel, "TouchCatcher");
    auto* area = o->AddComponent<engine::Widget>();
    area->depth = kCatcherDepth;
    area->touchable = true;
    area->size = glm::vec2(kCatcherExtent);  // past every screen's edges
    auto* mark = o->AddComponent<TutorialBehaviour>();
    // This mark answers the WaitForTouch steps, and fullBlind makes SetTarget hide the window, so
    // the whole screen stays dim. While the catcher is inactive FindTarget passes over it;
    // ShowWaitForTouch switches it on.
    mark->orderType = TutorialOrderType::WaitForTouch;
    mark->fullBlind = true;
    mark->Init();
    o->SetActive(false);
    return o;
}

engine::Label* Line(engine::Object* box, const char* name, float y, const engine::TextStyle& style, engine::Color color,
                    glm::vec2 size) {
    engine::Label* l = parts::Text(parts::Node(box, name, {0, y}), "", style, color, size, kBoxDepth + 2);
    l->overflow = engine::Overflow::ShrinkContent;
    return l;
}

void BuildMessageBox(engine::Object* panel, TutorialManager& runner, TutorialOverlay& look) {
    engine::Object* box = kit::MakePanel(panel, "MessageBox", kBoxSize);
    box->GetComponent<engine::UISprite>()->depth = kBoxDepth;
    // Heights count from the box's centre. With a box 310 high, top is 155, so the title's centre
    // lies at 121, the guide's at 43, the progress line's at -29 and the touch hint's at -65.
    const float top = kBoxSize.y * 0.5f;
    runner.title = Line(box, "Title", top - 34, theme::Heading(), theme::kHeading, kTitleSize)->GetRef<engine::Label>();
    engine::Label* guide = Line(box, "Guide", top - 112, theme::Body(), theme::kText, kGuideSize);
    guide->maxLines = 3;
    runner.guide = guide->GetRef<engine::Label>();
    runner.achieve = Line(box, "Achieve", top - 184, theme::Note(), theme::kValue, kLineSize)->GetRef<engine::Label>();
    engine::Label* wait = Line(box, "WaitForTouch", top - 220, theme::Note(), theme::kNote, kLineSize);
    wait->GetObject().AddComponent<LocalizedText>()->textKey = Text_UI_TouchScreen;
    auto* blink = wait->GetObject().AddComponent<engine::TweenAlpha>();
    blink->from = 1;
    blink->to = 0.3f;
    blink->duration = kWaitBlinkSeconds;
    blink->style = engine::Tween::Style::PingPong;
    runner.labelWaitForTouch = wait->GetRef<engine::Label>();
    wait->GetObject().SetActive(false);

    engine::Object* skip = kit::MakeButton(box, "Skip", kit::ButtonKind::Secondary, "", kSkipSize);
    // Tucks the button into the lower right corner, 14 from both edges. Its centre lands at (218,
    // -115) and its top at -89, just below the hint line, which ends at -79.
    skip->localPosition = {kBoxSize.x * 0.5f - kSkipSize.x * 0.5f - kSkipMargin,
                           -kBoxSize.y * 0.5f + kSkipSize.y * 0.5f + kSkipMargin, 0};
    skip->GetComponent<engine::UISprite>()->depth = kSkipDepth;
    if (auto* label = skip->Find("Label")) {
        label->AddComponent<LocalizedText>()->textKey = Text_UI_Skip;
        label->GetComponent<engine::Label>()->depth = kSkipDepth + 1;
    }
    // The lambda keeps the runner by reference; the runner sits on the panel that also holds this
    // button.
    skip->GetComponent<engine::Button>()->onClick.Add(runner, [&runner] { runner.SkipTutorial(); });
    runner.skip = skip->GetRef();

    runner.messageBox = box->GetComponent<engine::UISprite>()->GetRef<engine::Widget>();
    look.messageBox = box->GetRef();
    look.boxBack = runner.messageBox;
}

}  // namespace

void BuildTutorial(engine::Object* uiRoot) {
    engine::Object* panel = engine::Object::Create("Tutorial", uiRoot);
    panel->AddComponent<engine::Panel>()->depth = kOverlayDepth;
    // Shrinks with the interface on screens narrower than the layout, so the box keeps to the screen.
    Scaler::Attach(panel, Scaler::Pin::Centre);
    auto* runner = panel->AddComponent<TutorialManager>();
    auto* look = panel->AddComponent<TutorialOverlay>();
    runner->panel = panel->GetRef();
    runner->overlay = look->GetRef<TutorialOverlay>();
    // The order must match PlaceShade, which takes index 0 as the strip below the window, 1 above,
    // 2 left and 3 right.
    const char* names[] = {"ShadeBelow", "ShadeAbove", "ShadeLeft", "ShadeRight"};
    for (size_t i = 0; i < look->shade.size(); ++i)
        look->shade[i] = Shade(panel, names[i])->GetRef<engine::UISprite>();
    engine::Widget* window = BuildWindow(panel);
    runner->blindArea = window->GetRef<engine::Widget>();
    look->window = runner->blindArea;
    look->hand = BuildHand(panel)->GetRef();
    look->catcher = BuildCatcher(panel)->GetRef();
    BuildMessageBox(panel, *runner, *look);
    // Has to follow BuildMessageBox, which fills labelWaitForTouch. The overlay switches the
    // label's whole object on and off, so it gets the object.
    look->waitForTouch = runner->labelWaitForTouch->GetObject().GetRef();
    panel->SetActive(false);
}

/*
 * Drives single controls the way a player would: each test puts a component on a widget, sends
 * presses or typed text through the fixture, runs frames, and reads back the control's state and
 * what its widgets show. Screen positions are chosen to match the widgets' places and sizes, so
 * moving a widget means moving its taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_sprite.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using ControlsTest = testing::UiFixture;

TEST_F(ControlsTest, ButtonPressFeedbackDisabledLookAndHoldRepeat) {
    auto* sprite = Add<UISprite>(nullptr, "Btn", {0, 0}, {200, 80}, 0, true);
    auto* button = sprite->GetObject().AddComponent<Button>();
    int clicks = 0, sounds = 0;
    button->onClick.Add([&] { ++clicks; });
    // The sound hook is shared by all buttons and here captures a local by reference. It has to be
    // cleared at the end, or a click in a later test would call into a dead variable.
    Button::ClickSound() = [&](const Button&) { ++sounds; };
    Frame();

    Down({0, 0});
    Frames(10);
    EXPECT_LT(sprite->GetObject().localScale.x, 1) << "shrinks while held";
    EXPECT_LT(sprite->color.r, 1) << "darkens while held (it has no pressed sprite)";
    Up({0, 0});
    Frames(10);
    EXPECT_FLOAT_EQ(sprite->GetObject().localScale.x, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);

    button->SetEnabled(false);
    EXPECT_TRUE(sprite->grey);
    Tap({0, 0});
    // Still 1: a disabled button ignores the tap, unlike a greyed one below.
    EXPECT_EQ(clicks, 1);
    button->SetEnabled(true);
    EXPECT_FALSE(sprite->grey);

    // Greyed, it still takes the tap (to say why nothing happens) and stays grey through the press.
    button->SetGreyed(true);
    Down({0, 0});
    Frames(3);
    EXPECT_TRUE(sprite->grey) << "grey while held";
    Up({0, 0});
    Frame();
    EXPECT_TRUE(sprite->grey) << "grey after release";
    EXPECT_EQ(clicks, 2);
    button->SetGreyed(false);
    EXPECT_FALSE(sprite->grey);

    // Held for a second: the long-press wait, then one click every repeat step; no extra click on release.
    button->repeatWhileHeld = true;
    Down({0, 0});
    Frames(60);
    Up({0, 0});
    Frame();
    // One click when the long-press wait ends, then one for each whole repeat step left in the
    // second. The check allows one click either way, as frame times need not land exactly on the
    // steps, and subtracts the two clicks made before.
    int expected = 1 + static_cast<int>((1.0f - Button::kLongPressSeconds) / Button::kRepeatSeconds);
    EXPECT_NEAR(clicks - 2, expected, 1);
    Button::ClickSound() = nullptr;
}

TEST_F(ControlsTest, TogglesInAGroupAreRadioButtons) {
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The centres fall at x = -200, 0 and 200 with a width of 100, so the widgets do not
        // overlap and a tap at 200 can only hit T2.
        Widget* w = Add(nullptr, "T" + std::to_string(i), {-200.0f + 200 * i, 0}, {100, 100}, 0, true);
        Widget* mark = Add(&w->GetObject(), "Mark", {0, 0}, {50, 50});
        auto* t = w->GetObject().AddComponent<Toggle>();
        t->group = 7;
        t->activeMark = mark->GetRef<Widget>();
        // The callback gets no argument; Toggle::Current() tells which toggle is reporting.
        t->onChange.Add([&changes] {
            changes.push_back(Toggle::Current()->GetObject().Name() + (Toggle::Current()->Value() ? "+" : "-"));
        });
        toggles.push_back(t);
    }
    toggles[0]->Set(true);
    Frame();
    Tap({200, 0});
    // Setting a toggle from code reports a change just as a tap does. On a switch, the old toggle
    // reports off before the new one reports on, and T1, which never changed, stays silent.
    EXPECT_EQ(changes, (std::vector<std::string>{"T0+", "T0-", "T2+"}));
    EXPECT_EQ(Toggle::GetActiveToggle(7), toggles[2]);
    EXPECT_FALSE(toggles[0]->GetObject().FindChild("Mark")->ActiveSelf());
    Tap({200, 0});
    EXPECT_TRUE(toggles[2]->Value()) << "a group always keeps one on";
}

TEST_F(ControlsTest, TextInputTakesTypedTextUpToItsLengthAndSubmits) {
    Widget* field = Add(nullptr, "Field", {0, 0}, {300, 60}, 0, true);
    auto* label = Add<Label>(&field->GetObject(), "Label", {0, 0}, {280, 40});
    auto* input = field->GetObject().AddComponent<TextInput>();
    input->label = label->GetRef<Label>();
    input->hint = "Coupon code";
    input->maxLength = 5;
    int submitted = 0;
    input->onSubmit.Add([&] { ++submitted; });
    Frame();
    // While the value is empty the label shows the hint.
    EXPECT_EQ(label->GetText(), "Coupon code");

    Input::PushText("ab");
    Frame();
    EXPECT_EQ(input->Value(), "") << "typing before focus goes nowhere";
    Tap({0, 0});
    EXPECT_TRUE(input->HasFocus());
    // The limit counts code points, not bytes: two syllables, the bracket and two f's make five,
    // though they take nine bytes in UTF-8.
    Input::PushText("가나[ff0000]");
    Frame();
    EXPECT_EQ(input->Value(), "가나[ff") << "five code points";
    // Events queued in one frame apply in order: the two deletions remove both f's, then the new
    // syllable is added after the bracket.
    Input::PushBackspace();
    Input::PushBackspace();
    Input::PushText("다");
    Frame();
    EXPECT_EQ(input->Value(), "가나[다");
    EXPECT_EQ(label->GetText(), "가나[다");
    Input::PushEnter();
    Frame();
    EXPECT_EQ(submitted, 1);
    EXPECT_FALSE(input->HasFocus());

    Tap({0, 0});
    Tap({0, 400});  // a press elsewhere takes the focus away
    EXPECT_FALSE(input->HasFocus());
}

TEST_F(ControlsTest, SliderFollowsThePointerAndBarsShowTheirValue) {
    Widget* track = Add(nullptr, "Track", {0, 0}, {400, 40}, 0, true);
    auto* fill = Add<UISprite>(&track->GetObject(), "Fill", {0, 0}, {400, 40});
    fill->type = SpriteType::Filled;
    auto* slider = track->GetObject().AddComponent<Slider>();
    slider->foreground = fill->GetRef<Widget>();
    slider->steps = 11;
    Frame();
    // The track spans -200 to 200, so -90 lies 110 / 400 = 0.275 along it. Eleven steps give stops
    // 0.1 apart, and 0.3 is the closest.
    Down({-90, 0});
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f) << "0.275 snaps to the nearest of 11 stops";
    // Past the track's right end at 200: the drag goes on outside the widget and the value is held
    // at 1.
    Move({500, 0});
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    Up({500, 0});
    Frame();

    auto* plain = Add(nullptr, "Plain", {-100, 100}, {200, 20});
    plain->pivot = {0, 0.5f};
    plain->GetObject().localPosition.x = -100;
    auto* bar = plain->GetObject().AddComponent<ProgressBar>();
    // The bar's foreground is its own widget, so setting the value resizes that widget: 200 * 0.25
    // = 50. With the pivot on the left edge, the position need not change.
    bar->foreground = plain->GetRef<Widget>();
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(plain->size.x, 50);
    EXPECT_FLOAT_EQ(plain->GetObject().localPosition.x, -100) << "the left edge stays";
}

}  // namespace
}  // namespace engine

/*
 * Checks a row of tab buttons with a sliding highlight, and widgets that follow a toggle.
 * TabRowTest puts three buttons and the highlight under one parent, marks the middle button as the
 * start, and steps the clock and world together by a fixed frame. Its tests select buttons and
 * read the highlight's position, the label colours and the slide's coroutine. The toggle test sets
 * the state directly and needs no frames.
 */
#include <gtest/gtest.h>

#include "foundation/ui/ui_tab.h"
#include "foundation/ui/ui_tab_group.h"
#include "foundation/ui/ui_toggled_label.h"
#include "foundation/ui/ui_toggled_sprite.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_sprite.h"

namespace {

constexpr float kFrame = 0.05f;
const engine::Color kOn = engine::Color::Rgba8(255, 220, 120);
const engine::Color kOff = engine::Color::Rgba8(120, 110, 100);

struct TabRowTest : ::testing::Test {
    engine::ManualClock clock{0};
    engine::World world{clock};
    UITab* tab = nullptr;
    std::vector<UITabGroup*> buttons;

    void SetUp() override {
        engine::Object* row = engine::Object::Create("Row");
        tab = engine::Object::Create("Highlight", row)->AddComponent<UITab>();
        // At 0.05 s a frame, a slide of 0.2 s is four steps long.
        tab->moveTime = 0.2f;
        for (int i = 0; i < 3; ++i) {
            engine::Object* o = engine::Object::Create("Tab" + std::to_string(i), row);
            // The buttons stand at 0, 100 and 200, so the highlight's x tells which one it is
            // under.
            o->localPosition = {100.0f * float(i), 0, 0};
            auto* group = o->AddComponent<UITabGroup>();
            group->label = o->AddComponent<engine::Label>()->GetRef<engine::Label>();
            group->activeColor = kOn;
            group->disableColor = kOff;
            group->tab = tab->GetRef<UITab>();
            group->startTab = i == 1;
            buttons.push_back(group);
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(kFrame);
            world.Frame(kFrame);
        }
    }
    float X() const { return tab->GetObject().WorldPosition().x; }
    engine::Color Colour(int i) const { return buttons[size_t(i)]->label->color; }
};

TEST_F(TabRowTest, TheMarkedButtonStartsSelectedWithTheHighlightUnderIt) {
    Frames(1);
    // The first placement is a jump: after one frame the highlight is already there, with no slide
    // running.
    EXPECT_FLOAT_EQ(X(), 100);
    EXPECT_EQ(tab->target.TryGet(), buttons[1]);
    EXPECT_FALSE(tab->moveCoroutine);
    EXPECT_EQ(Colour(0), kOff);
    EXPECT_EQ(Colour(1), kOn);
    EXPECT_EQ(Colour(2), kOff);
}

TEST_F(TabRowTest, ReselectingTheSelectedButtonDoesNothing) {
    Frames(1);
    buttons[0]->label->color = kOn;  // so that a stray release would show
    EXPECT_FALSE(tab->OnSelectTab(buttons[1]));
    EXPECT_EQ(Colour(0), kOn);
    EXPECT_FALSE(tab->moveCoroutine);
}

TEST_F(TabRowTest, TheHighlightEasesOutToTheNewButtonAndARetargetStartsFromWhereItIs) {
    Frames(1);
    buttons[2]->OnActivate();  // from 100 to 200
    // Colours and the startTab mark change within OnActivate; only the position waits for the
    // slide.
    EXPECT_EQ(Colour(1), kOff);
    EXPECT_FALSE(buttons[1]->startTab);
    EXPECT_TRUE(buttons[2]->startTab);
    // The slide's first step is taken at once with this frame's time; each frame adds one more.
    Frames(1);
    // t is 2 * 0.05 / 0.2 = 0.5, and the cubic ease-out gives 1 - 0.125 = 0.875, so the highlight
    // stands at 187.5.
    const float t = 2 * kFrame / tab->moveTime, eased = 1 - (1 - t) * (1 - t) * (1 - t);
    EXPECT_NEAR(X(), 100 + 100 * eased, 1e-3);

    const float from = X();
    buttons[0]->OnActivate();
    EXPECT_EQ(Colour(2), kOff);
    Frames(1);
    const float t2 = 2 * kFrame / tab->moveTime, eased2 = 1 - (1 - t2) * (1 - t2) * (1 - t2);
    // The new slide starts at 187.5, not at a button: 187.5 - 187.5 * 0.875 = 23.4375.
    EXPECT_NEAR(X(), from + (0 - from) * eased2, 1e-3);
    // Two of the four steps are taken, so three frames cover the rest with one to spare.
    Frames(3);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(tab->moveCoroutine);
}

TEST_F(TabRowTest, SwitchingTheHighlightOffEndsItsSlide) {
    Frames(1);
    buttons[0]->OnActivate();
    tab->GetObject().SetActive(false);
    EXPECT_FALSE(tab->moveCoroutine);
    // This is wherever the slide had got to; five frames would finish a live slide, so an
    // unchanged x shows that it ended.
    const float x = X();
    Frames(5);
    EXPECT_FLOAT_EQ(X(), x);
}

TEST(ToggledWidgets, FollowTheirToggleOnlyWhileEnabled) {
    engine::ManualClock clock{0};
    engine::World world{clock};
    engine::Object* o = engine::Object::Create("Switch");
    auto* toggle = o->AddComponent<engine::Toggle>();
    auto* label = o->AddComponent<engine::Label>();
    auto* picture = engine::Object::Create("Picture", o)->AddComponent<engine::UISprite>();
    auto* byLabel = o->AddComponent<UIToggledLabel>();
    byLabel->label = label->GetRef<engine::Label>();
    byLabel->activate = kOn;
    byLabel->deactivate = kOff;
    auto* bySprite = o->AddComponent<UIToggledSprite>();
    bySprite->sprite = picture->GetRef<engine::UISprite>();
    bySprite->activate = "icon_sound_on";
    bySprite->deactivate = "icon_sound_off";

    toggle->Set(true);
    EXPECT_EQ(label->color, kOn);
    EXPECT_EQ(picture->SpriteName(), "icon_sound_on");
    toggle->Set(false);
    EXPECT_EQ(label->color, kOff);
    EXPECT_EQ(picture->SpriteName(), "icon_sound_off");

    // The toggle is off at this point, so switching it on has to leave the off look in place.
    byLabel->SetEnabled(false);
    bySprite->SetEnabled(false);
    toggle->Set(true);
    EXPECT_EQ(label->color, kOff);
    EXPECT_EQ(picture->SpriteName(), "icon_sound_off");
}

}  // namespace

/*
 * Checks how the interface root orders drawing, finds what a pointer touches, turns pointer events
 * into presses, clicks and drags, and fits anchored widgets to the screen. Tests build small trees
 * through the fixture, queue pointer events in interface units and run a frame to deliver them.
 * Hit tests come after a draw, since the drawn order decides what is on top. Positions count from
 * the middle of a screen 1138 units tall.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/scroll_view.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using UIRootTest = testing::UiFixture;

TEST_F(UIRootTest, DrawsPanelsByDepthThenWidgetsByDepthAndReportsTheOrder) {
    Panel* high = AddPanel(nullptr, "High", 5);
    Panel* low = AddPanel(nullptr, "Low", 1);
    Widget* a = Add(&high->GetObject(), "A", {0, 0}, {10, 10}, 0);
    // The deepest widget sits in the lower panel: B at 9 must still draw below A at 0, because
    // panel depth is compared first.
    Widget* b = Add(&low->GetObject(), "B", {0, 0}, {10, 10}, 9);
    Widget* c = Add(&low->GetObject(), "C", {0, 0}, {10, 10}, 2);
    std::vector<int> drawnAt;
    a->onDrawn.Add([&](int order) { drawnAt.push_back(order); });
    Draw();
    EXPECT_LT(c->RenderOrder(), b->RenderOrder());
    EXPECT_LT(b->RenderOrder(), a->RenderOrder());
    // A world figure a few queues above a widget still sits below the next widget.
    EXPECT_GE(a->RenderOrder() - b->RenderOrder(), UIRoot::kRenderQueueStep);
    // One draw gives one report, carrying the same order the widget itself returns.
    EXPECT_EQ(drawnAt, std::vector<int>{a->RenderOrder()});

    high->startingRenderQueue = 5000;
    Draw();
    // A starting queue set on the panel replaces the computed one, and the panel's first widget
    // takes exactly that value.
    EXPECT_EQ(a->RenderOrder(), 5000);
}

TEST_F(UIRootTest, HitTestTakesTheTopmostTouchableWidgetAndHonoursClipping) {
    Panel* back = AddPanel(nullptr, "Back", 0);
    Panel* front = AddPanel(nullptr, "Front", 1);
    Widget* under = Add(&back->GetObject(), "Under", {0, 0}, {200, 200}, 50, true);
    Widget* over = Add(&front->GetObject(), "Over", {50, 0}, {100, 100}, 0, true);
    Add(&front->GetObject(), "Picture", {-50, 0}, {100, 100}, 1, false);  // draws on top but takes no touch
    Draw();
    // Goes from interface units to pixels and then to world space, the same units the pointer
    // helpers take.
    auto hit = [&](glm::vec2 units) { return root->HitTest(root->PixelToWorld(testing::UiFixture::Pixel(units))); };
    EXPECT_EQ(hit({60, 0}), &over->GetObject());
    // Picture covers this point in the front panel, yet the touch passes through to Under, which
    // spans -100 to 100.
    EXPECT_EQ(hit({-60, 0}), &under->GetObject());
    EXPECT_EQ(hit({300, 300}), nullptr);

    front->clipping = true;
    front->clipSize = {40, 40};
    // The clip now spans x from 60 to 100, while Over itself spans 0 to 100.
    front->clipCenter = {80, 0};
    Draw();
    EXPECT_EQ(hit({90, 0}), &over->GetObject());
    EXPECT_EQ(hit({20, 0}), &under->GetObject()) << "the part of Over outside its panel's clip is not touchable";
}

TEST_F(UIRootTest, TouchMaskLetsOnlyTheTaggedObjectsBeTouched) {
    Widget* plain = Add(nullptr, "Plain", {-100, 0}, {100, 100}, 0, true);
    Widget* target = Add(nullptr, "Target", {100, 0}, {100, 100}, 0, true);
    target->GetObject().tag = "Tutorial";
    Draw();
    auto hit = [&](glm::vec2 units) { return root->HitTest(root->PixelToWorld(testing::UiFixture::Pixel(units))); };
    // Each case gives a mask and the object expected under each of the two points. An unset mask
    // lets both be touched; a set mask that matches no tag blocks both.
    struct Case {
        std::optional<std::string> mask;
        Object* plain;
        Object* target;
    } cases[] = {
        {std::nullopt, &plain->GetObject(), &target->GetObject()},
        {"Tutorial", nullptr, &target->GetObject()},
        {"", nullptr, nullptr},
        {"NONE", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // The mask is static and outlives the test's root; the fixture clears it in SetUp, so the
        // last case does not leak into the next fixture test.
        UIRoot::SetTouchMask(c.mask);
        EXPECT_EQ(hit({-100, 0}), c.plain) << c.mask.value_or("unset");
        EXPECT_EQ(hit({100, 0}), c.target) << c.mask.value_or("unset");
    }
}

TEST_F(UIRootTest, ClickNeedsPressAndReleaseOnTheSameWidget) {
    Widget* w = Add(nullptr, "B", {0, 0}, {100, 100}, 0, true);
    auto* l = w->GetObject().AddComponent<PointerListener>();
    int clicks = 0;
    std::vector<bool> presses;
    l->onClick.Add([&] { ++clicks; });
    l->onPress.Add([&](bool p) { presses.push_back(p); });
    Frame();
    // Press and release arrive within a single frame, and both must still be reported, in that
    // order.
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));

    Down({10, 10});
    Frame();
    // The pointer ends outside the 100 x 100 widget, which reaches only 50 from the middle.
    Move({300, 300});
    Up({300, 300});
    Frame();
    EXPECT_EQ(clicks, 1) << "released outside";
}

TEST_F(UIRootTest, ADragInsideAScrollViewBecomesAScrollAndCancelsTheClick) {
    Panel* panel = AddPanel(nullptr, "List", 1);
    panel->clipping = true;
    panel->clipSize = {400, 300};
    auto* scroll = panel->GetObject().AddComponent<ScrollView>();
    // Six rows stand 590 tall in a 300 window, so the 60-unit drag below stays in range and is not
    // damped by the stretch at an end.
    for (int i = 0; i < 6; ++i) {
        Widget* row = Add(&panel->GetObject(), "Row", {0, 100.0f - i * 100}, {400, 90}, 0, true);
        row->GetObject().AddComponent<Button>();
    }
    Button* first = panel->GetObject().Child(0)->GetComponent<Button>();
    int clicks = 0;
    first->onClick.Add([&] { ++clicks; });
    Frame();
    float startY = panel->GetObject().localPosition.y;

    Down({0, 100});
    Frame();
    EXPECT_TRUE(first->IsPressed());
    Move({0, 104});  // within the threshold: still a press
    Frame();
    EXPECT_TRUE(first->IsPressed());
    Move({0, 160});
    Frame();
    // Once the movement passes the threshold, the scroll view takes over and the button loses its
    // press before the release.
    EXPECT_FALSE(first->IsPressed());
    EXPECT_TRUE(scroll->IsDragging());
    // The contents move by the full 60 from the press point; the distance spent inside the
    // threshold is not lost.
    EXPECT_NEAR(panel->GetObject().localPosition.y - startY, 60, 0.01f);
    Up({0, 160});
    Frame();
    EXPECT_EQ(clicks, 0);
    // The window stays put while the contents move.
    EXPECT_NEAR(panel->ClipRegion().Center().y + panel->GetObject().localPosition.y, 0, 0.01f);
}

TEST_F(UIRootTest, AnchoredBackdropsStretchToANarrowScreenAndFollowResizes) {
    Widget* backdrop = Add(nullptr, "Backdrop", {0, 0}, {10, 10});
    backdrop->StretchToParent();
    Widget* bar = Add(nullptr, "Bar", {0, 0}, {100, 80});
    // An anchor's second value is a fraction of the parent's extent: left at 0 and right at 1 span
    // the full width. The top is not anchored, so the bar keeps its height of 80.
    bar->bottom = {true, 0, 0};
    bar->left = {true, 0, 0};
    bar->right = {true, 1, 0};
    int resized = 0;
    root->onScreenResized.Add([&] { ++resized; });
    Frame();
    EXPECT_EQ(backdrop->size, glm::vec2(640, 1138));
    // The first frame reports a resize too, before the screen size has changed.
    EXPECT_EQ(resized, 1);

    Screen::SetSize(1080, 2340);  // 9:19.5
    Frame();
    EXPECT_EQ(resized, 2);
    // The height stays 1138 units whatever the screen, so a narrower shape takes away width: 1138
    // x 1080 / 2340 is about 525.
    float width = 1138.0f * 1080 / 2340;
    EXPECT_NEAR(backdrop->size.x, width, 0.01f);
    EXPECT_FLOAT_EQ(backdrop->size.y, 1138);
    EXPECT_NEAR(bar->size.x, width, 0.01f);
    EXPECT_FLOAT_EQ(bar->size.y, 80);
    // The bottom edge is at -569 and the position is the bar's centre, half its height of 80 above
    // it.
    EXPECT_FLOAT_EQ(bar->GetObject().localPosition.y, -569 + 40);
    // Half the screen's height, 569 units, maps to one world unit.
    EXPECT_FLOAT_EQ(root->GetObject().localScale.x, 1.0f / 569);
}

TEST_F(UIRootTest, AShrunkAndMovedGroupStillStretchesItsBackdropToTheScreen) {
    // Set before the first frame, so the anchors are resolved against the narrow screen from the
    // start.
    Screen::SetSize(1080, 2340);
    Object* group = Object::Create("Group", &root->GetObject());
    group->localScale = {0.5f, 0.5f, 1};
    group->localPosition = {0, -100, 0};
    Widget* band = Add(group, "Band", {0, 0}, {10, 80});
    band->left = {true, 0, 0};
    band->right = {true, 1, 0};
    band->bottom = {true, 0, 0};
    Frame();
    // In the group's units the screen is twice as wide, and its bottom edge lies (569 - 100) / 0.5 below.
    EXPECT_NEAR(band->size.x * 0.5f, 1138.0f * 1080 / 2340, 0.01f);
    // -469 / 0.5 + 40 = -898; the half height of 40 is already in the group's units, so it is not
    // divided by the scale.
    EXPECT_NEAR(band->GetObject().localPosition.y, (-569 + 100) / 0.5f + 40, 0.01f);
}

}  // namespace
}  // namespace engine

/*
 * Checks how the kit's ready-made pieces behave once assembled: popups, price buttons, list rows
 * and tab buttons. Each test builds a piece under the fixture's root, finds its parts by their
 * object names, and acts through taps or the kit's own functions. Renaming a child object in the
 * kit therefore breaks these lookups.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/shared_line.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_sprite.h"
#include "monospace_layout.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Swaps the layout function shared by all labels for a test one and puts the old one back
// afterwards, so that other tests in the same binary are not affected. The base fixture is set up
// first and torn down last.
struct KitTest : testing::UiFixture {
    LayoutFunction saved;
    void SetUp() override {
        UiFixture::SetUp();
        saved = Label::Layouter();
        Label::Layouter() = testing::MonospaceLayout;
    }
    void TearDown() override {
        Label::Layouter() = saved;
        UiFixture::TearDown();
    }
};

TEST_F(KitTest, APopupTakesTheTouchesMeantForWhatIsBehindIt) {
    Object* behind = kit::MakeButton(Under(), "Behind", kit::ButtonKind::Primary, "Go", {200, 80});
    int behindClicks = 0, closes = 0;
    behind->GetComponent<Button>()->onClick.Add([&] { ++behindClicks; });
    Frame();
    Tap({0, 0});
    EXPECT_EQ(behindClicks, 1);

    Object* popup = kit::MakePopupFrame(Under(), "Popup", "Title", {400, 300});
    // Raises the popup above the button behind it.
    popup->GetComponent<Panel>()->depth = 10;
    popup->FindChild("Close")->GetComponent<Button>()->onClick.Add([&] { ++closes; });
    Frame();
    Tap({0, 0});
    // The frame is 300 high and reaches 150 below its centre, so -500 is well outside it.
    Tap({0, -500});  // outside the frame, on the dim
    EXPECT_EQ(behindClicks, 1);
    // The local position serves as a tap position only while the popup is centred on the origin.
    glm::vec3 close = popup->FindChild("Close")->localPosition;
    Tap({close.x, close.y});
    // Exactly one: the earlier taps on the frame and on the dim did not close the popup.
    EXPECT_EQ(closes, 1);
}

TEST_F(KitTest, PriceButtonsShowWhetherThePriceCanBePaid) {
    Object* price = kit::MakePriceButton(Under(), "Price", "Level Up", "icon_gold", "86K", {180, 84});
    auto* amount = price->Find("Price/Amount")->GetComponent<Label>();
    // Changes the look and leaves the button enabled.
    kit::SetAffordable(price, false);
    EXPECT_EQ(price->GetComponent<Button>()->normalSprite, kit_sprites::kButtonDisabled);
    EXPECT_TRUE(amount->color == theme::kCannotPay);
    int clicks = 0;
    price->GetComponent<Button>()->onClick.Add([&] { ++clicks; });
    Frame();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1) << "still pressable, so the game can say why nothing happened";
    kit::SetAffordable(price, true);
    // No frame runs between the call and this check, so the shown sprite has to change at once.
    EXPECT_EQ(price->GetComponent<UISprite>()->SpriteName(), kit_sprites::kButtonBuy);
    EXPECT_TRUE(amount->color == theme::kText);
}

TEST_F(KitTest, ARowsTitleGivesWayToItsLevel) {
    Object* row = kit::MakeListRow(Under(), "Row", 616);
    auto* title = row->FindChild("Title")->GetComponent<Label>();
    auto* level = row->FindChild("Level")->GetComponent<Label>();
    title->SetText("Heavy Strike");
    level->SetText("Lv.3 [Max Lv.50]");
    Frame();
    auto* line = row->GetComponent<SharedLine>();
    // The pivot is the share of the width lying left of the position. A title at x = 10, 200 wide
    // with pivot 0, ends at 10 + 200 * 1 = 210.
    float titleRight = title->GetObject().localPosition.x + title->size.x * (1 - title->pivot.x);
    // Uses the printed width, since the gap is kept to the visible text and not to the label's
    // box.
    float levelLeft = level->GetObject().localPosition.x - level->PrintedSize().x * level->pivot.x;
    EXPECT_NEAR(levelLeft - titleRight, line->gap, 0.01f);
    // Half the printed width is added because the level's pivot is expected at its centre; its
    // text must end exactly at the line's right end.
    EXPECT_NEAR(level->GetObject().localPosition.x + level->PrintedSize().x * 0.5f, line->left + line->width, 0.01f);

    level->SetText("");
    Frame();
    // An empty level takes no space and no gap either, so the title gets the full width.
    EXPECT_FLOAT_EQ(title->size.x, line->width);
}

TEST_F(KitTest, TabButtonsSelectOneAtATimeAndShowIt) {
    // Both tabs are given the same group, 3, which is what makes selecting one switch the other
    // off.
    Object* a = kit::MakeTabButton(Under(), "A", "tab_icon_forge", "Forge", {80, 88}, 3);
    Object* b = kit::MakeTabButton(Under(), "B", "tab_icon_skill", "Skill", {80, 88}, 3);
    // At 80 wide and centred on 100, this tab spans 60 to 140, clear of the first one, so the tap
    // at 100 reaches it alone.
    b->localPosition.x = 100;
    a->GetComponent<Toggle>()->Set(true);
    Frame();
    Tap({100, 0});
    EXPECT_FALSE(a->GetComponent<Toggle>()->Value());
    EXPECT_TRUE(b->GetComponent<Toggle>()->Value());
    EXPECT_EQ(b->GetComponent<UISprite>()->SpriteName(), kit_sprites::kTabButtonSelected);
    EXPECT_EQ(a->GetComponent<UISprite>()->SpriteName(), kit_sprites::kTabButton);
    EXPECT_TRUE(b->FindChild("Label")->GetComponent<Label>()->color == theme::kText);
}

}  // namespace
}  // namespace engine

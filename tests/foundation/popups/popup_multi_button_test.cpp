/*
 * Checks a popup that offers a list of choices, each option taking the next entry that has a
 * button. Init hands out captions and callbacks and hides the buttons left over; a click is then
 * matched to its entry, runs that callback and closes the popup unless the entry says otherwise.
 * Two tests build the popup by hand to control its entries, and the last uses the registered
 * template to cover the button wiring.
 */
#include <gtest/gtest.h>

#include "foundation/input/input_manager.h"
#include "foundation/popups/popup_multi_button.h"
#include "foundation/popups/shared_popup_templates.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace {

struct MultiButtonTest : ::testing::Test {
    engine::ManualClock clock{0};
    engine::World world{clock};
    InputManager* input = engine::Object::Create("Input")->AddComponent<InputManager>();
    UIManager* ui = engine::Object::Create("UI")->AddComponent<UIManager>();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            world.Frame(1.0 / 60);
        }
    }
    /// A choice popup with `buttons` buttons, each with a label; one entry of the list has no button.
    PopupMultiButton* Make(int buttons) {
        engine::Object* root = engine::Object::Create("Choices");
        auto* popup = root->AddComponent<PopupMultiButton>();
        popup->panel = root->AddComponent<engine::Panel>()->GetRef<engine::Panel>();
        // This entry without a button sits at index 0, so the real buttons start at index 1 and
        // Init has to step over it.
        popup->buttonClasses.push_back({});
        for (int i = 0; i < buttons; ++i) {
            engine::Object* o = engine::Object::Create("Button" + std::to_string(i), root);
            ButtonClass entry;
            entry.button = o->AddComponent<engine::Button>()->GetRef<engine::Button>();
            entry.label = engine::Object::Create("Label", o)->AddComponent<engine::Label>()->GetRef<engine::Label>();
            popup->buttonClasses.push_back(entry);
        }
        return popup;
    }
    static bool Shown(const ButtonClass& b) { return b.button->GetObject().ActiveSelf(); }
};

TEST_F(MultiButtonTest, OptionsFillTheButtonsInOrderAndTheRestAreHidden) {
    PopupMultiButton* popup = Make(3);
    int shop = 0, craft = 0;
    popup->Init("Outfit", "See outfits",
                {{{}, {}, "To the Shop", [&] { ++shop; }}, {{}, {}, "To Crafting", [&] { ++craft; }}});
    const auto& b = popup->buttonClasses;
    EXPECT_TRUE(Shown(b[1]) && Shown(b[2]));
    // Two options fill entries 1 and 2, which leaves the third button without one.
    EXPECT_FALSE(Shown(b[3]));
    EXPECT_EQ(b[1].label->GetText(), "To the Shop");
    EXPECT_EQ(b[2].label->GetText(), "To Crafting");
    Frames(1);
    ASSERT_EQ(ui->PopupDepth, 1);

    // A null button must not match the buttonless entry at index 0, and a button from outside the
    // popup must not match at all.
    popup->OnClickButton(nullptr);
    popup->OnClickButton(engine::Object::Create("Elsewhere")->AddComponent<engine::Button>());
    EXPECT_EQ(shop + craft, 0);
    EXPECT_EQ(popup->state, BasePopup::STATE::OPENED);

    popup->OnClickButton(b[2].button.TryGet());
    EXPECT_EQ(craft, 1);
    EXPECT_EQ(shop, 0);
    EXPECT_TRUE(popup->GetObject().Destroyed());
    EXPECT_EQ(ui->PopupDepth, 0);
}

TEST_F(MultiButtonTest, AChoiceThatKeepsThePopupLeavesItOpenAndSurplusOptionsAreDropped) {
    PopupMultiButton* popup = Make(1);
    // The flag belongs to the entry, not to the option, and has to survive the Init call that
    // follows.
    popup->buttonClasses[1].closeOnClick = false;
    int first = 0;
    // There is one button for two options, so "Two" has nowhere to go and "One" keeps the button.
    popup->Init("", "", {{{}, {}, "One", [&] { ++first; }}, {{}, {}, "Two", {}}});
    EXPECT_EQ(popup->buttonClasses[1].label->GetText(), "One");
    Frames(1);
    popup->OnClickButton(popup->buttonClasses[1].button.TryGet());
    popup->OnClickButton(popup->buttonClasses[1].button.TryGet());
    // Both clicks count, because the popup stays open and its callback is not used up by the
    // first.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(popup->state, BasePopup::STATE::OPENED);
    // Keeping the popup open on a click does not stop the back key from closing it.
    input->CallEscape();
    EXPECT_TRUE(popup->GetObject().Destroyed());
}

TEST_F(MultiButtonTest, TheTemplatesButtonsChooseThroughThePopup) {
    RegisterSharedPopupTemplates();
    auto* popup = ui->CreatePopup("Panel_CostumeShortcut")->GetComponent<PopupMultiButton>();
    ASSERT_TRUE(popup);
    int chosen = 0;
    popup->Init("Outfit", "See outfits", {{{}, {}, "To the Shop", [&] { chosen = 1; }}});
    Frames(1);
    ASSERT_EQ(popup->buttonClasses.size(), 2u);
    EXPECT_FALSE(Shown(popup->buttonClasses[1]));
    // This goes through the button's own click event instead of calling OnClickButton, so it fails
    // if the template did not connect the two.
    popup->buttonClasses[0].button->onClick.Invoke();
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(popup->GetObject().Destroyed());
}

}  // namespace

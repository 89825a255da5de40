/*
 * Drives the shared popups through the UI manager and checks their draw depth, their callbacks and
 * their place on the back-key stack. The fixture registers the templates and gives the manager a
 * parent panel of known depth, from which expected depths are counted. Tests step a frame after
 * opening a popup before they read its depth or close it by key or button.
 */
#include <gtest/gtest.h>

#include "foundation/input/input_manager.h"
#include "foundation/popups/popup_info.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/shared_popup_templates.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"

namespace {

constexpr int kBase = 100;

struct PopupTest : ::testing::Test {
    engine::ManualClock clock{0};
    engine::World world{clock};
    InputManager* input = engine::Object::Create("Input")->AddComponent<InputManager>();
    UIManager* ui = nullptr;
    void SetUp() override {
        RegisterSharedPopupTemplates();
        engine::Object* root = engine::Object::Create("UI");
        ui = root->AddComponent<UIManager>();
        auto* parent = engine::Object::Create("PopupParent", root)->AddComponent<engine::Panel>();
        parent->depth = kBase;
        ui->PopupParent = parent->GetRef<engine::Panel>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            world.Frame(1.0 / 60);
        }
    }
    static int Depth(BasePopup* p) { return p->panel->depth; }
};

TEST_F(PopupTest, StackedPopupsTakeBandsAndANewOneGoesAboveTheTopmostOpenOne) {
    auto* a = ui->ShowMessagePopup("A", "");
    auto* b = ui->ShowMessagePopup("B", "");
    Frames(1);
    // Bands are ten apart and start one above the parent: 101 for the first popup, 111 for the
    // second.
    EXPECT_EQ(Depth(a), kBase + 1);
    EXPECT_EQ(Depth(b), kBase + 11);
    b->Close();
    auto* c = ui->ShowMessagePopup("C", "");
    Frames(1);
    EXPECT_EQ(Depth(c), kBase + 11);
    // The one under closes first: the next one still goes above the one left on top.
    a->Close();
    // Only C is open, yet D goes to 121: its band follows C's depth of 111, not the number of open
    // popups. Going by the count would put D at 111, level with C.
    EXPECT_EQ(ui->PopupDepth, 1);
    auto* d = ui->ShowMessagePopup("D", "");
    Frames(1);
    EXPECT_EQ(Depth(d), kBase + 21);
    c->Close();
    d->Close();
    // Closing twice must lower the count once, or it would end below zero.
    d->Close();
    EXPECT_EQ(ui->PopupDepth, 0);
}

TEST_F(PopupTest, ACustomDepthMessageStaysOffTheStack) {
    auto* stacked = ui->ShowMessagePopup("S", "");
    Frames(1);
    auto* notice = ui->ShowMessagePopup("N", "", {}, {}, 3000);
    Frames(1);
    EXPECT_EQ(Depth(notice), 3000);
    EXPECT_EQ(ui->PopupDepth, 1);
    notice->Close();
    EXPECT_EQ(ui->PopupDepth, 1);
    auto* next = ui->ShowMessagePopup("X", "");
    Frames(1);
    // The notice at 3000 neither counts as open nor raises the next popup, which lands one band
    // above S.
    EXPECT_EQ(Depth(next), kBase + 11);
    (void)stacked;
}

TEST_F(PopupTest, WhichCloseRunsWhat) {
    int closes = 0, oks = 0, nos = 0;
    auto* message = ui->ShowMessagePopup("T", "text", [&] { ++closes; });
    Frames(1);
    input->CallEscape();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(message->GetObject().Destroyed());

    auto* yesNo = ui->ShowYesNoPopup(
        "T", "?", [&] { ++oks; }, [&] { ++nos; });
    Frames(1);
    yesNo->buttonOk->onClick.Invoke();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(nos, 0);

    ui->ShowYesNoPopup(
        "T", "?", [&] { ++oks; }, [&] { ++nos; });
    Frames(1);
    // The back key on a yes/no popup counts as the No answer.
    input->CallEscape();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(nos, 1);
    EXPECT_EQ(input->EscapeCount(), 0);
}

TEST_F(PopupTest, AToastClosesItselfAndTheBackKeyClosesItAtOnce) {
    auto* toast = ui->ShowInfoPopup("saved");
    Frames(1);
    EXPECT_EQ(input->EscapeCount(), 1);
    // 120 frames at 60 a second make two seconds, enough for the toast to appear, wait and leave
    // with no input.
    Frames(int(60 * 2.0));  // in, a second, out
    EXPECT_TRUE(toast->GetObject().Destroyed());
    EXPECT_EQ(ui->PopupDepth, 0);
    auto* again = ui->ShowInfoPopup("again");
    Frames(1);
    input->CallEscape();
    EXPECT_TRUE(again->GetObject().Destroyed());
}

}  // namespace

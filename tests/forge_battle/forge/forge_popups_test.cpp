/*
 * Drives the forge's two popups, the typed question and the boost page, through their handlers and
 * reads the outcome from their widgets, the time flags and the rubies. The fixture adds input, UI
 * and time managers to the bare forge, and Build() puts a popup under the shared parent and lets
 * it run one frame. Boost tests fill the static shop rows with BoostRows() and set the highest
 * stage before the popup or the forge reads them. The last test leaves the popups out and checks
 * what the forge tab itself takes from the same rows.
 */
#include "economy/achieve/achieve.h"
#include "economy/shop/shop.h"
#include "forge_battle/forge/forge_fixture.h"
#include "forge_battle/forge/popup_auto.h"
#include "forge_battle/forge/popup_layouts.h"
#include "forge_battle/forge/popup_macro.h"
#include "foundation/clock/time_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/graphics/sprite_library.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_input.h"

namespace {

struct ForgePopups : forge_test::ForgeTest {
    InputManager* input = nullptr;
    UIManager* ui = nullptr;
    TimeManager* time = nullptr;

    void SetUp() override {
        ForgeTest::SetUp();
        input = engine::Object::Create("Input")->AddComponent<InputManager>();
        ui = engine::Object::Create("UI")->AddComponent<UIManager>();
        ui->PopupParent = engine::Object::Create("Popups")->AddComponent<engine::Panel>()->GetRef<engine::Panel>();
        time = engine::Object::Create("Time")->AddComponent<TimeManager>();
    }
    void TearDown() override {
        ForgeTest::TearDown();
        engine::SpriteLibrary::Reset();  // the frames asked for art this test does not load
    }
    // Works for any popup whose builder takes a parent. The result is null when the built object
    // carries no T, which is why the tests assert on it before use.
    template <class T>
    T* Build(engine::Object* (*builder)(engine::Object*)) {
        engine::Object* o = builder(&ui->PopupParent->GetObject());
        o->SetActive(true);
        Frames(1);
        return o->GetComponent<T>();
    }
    /// Three boosts unlocked from stages 1, 2 and 3, bought for 30 rubies for 30 minutes.
    void BoostRows() {
        auto& rows = DataManager::shop.autoList.list;
        rows.assign(3, ShopData{});
        for (int i = 0; i < 3; ++i) {
            rows[size_t(i)].id = 10 + i;
            rows[size_t(i)].shop_type = ShopType::Auto;
            rows[size_t(i)].open_stage_num = i + 1;
            rows[size_t(i)].buy_type = BuyType::Money;
            rows[size_t(i)].cost_type = MoneyType::Ruby;
            rows[size_t(i)].cost = 30;
            rows[size_t(i)].is_rebuy_able = true;
            rows[size_t(i)].rebuy_cooltime = 30;
        }
        // Only the second row, the reinforce boost, carries goods: 50 percent more experience and
        // 25 percent more speed, the source of the 1.5 and 1.25 expected of the forge further
        // down.
        rows[1].goods = {501, 502};
        DataManager::shop.goods = {{501, GoodsType::ReinforceExp, 0, MoneyType::None, 0, 50, ""},
                                   {502, GoodsType::ReinforceSpeed, 0, MoneyType::None, 0, 25, ""}};
    }
    // An empty reference counts as not shown, and so does an object that is itself on but sits
    // under a switched-off parent.
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) {
        return c && c->GetObject().ActiveInHierarchy();
    }
};

TEST_F(ForgePopups, TheQuestionHoldsTheClockUntilItIsAnswered) {
    // A second reason to hold the clock is raised first, to prove at the end that answering takes
    // away the question's own flag and no other.
    time->AddTimeFlag(TimeFlag::BossAlarm);
    auto* macro = Build<PopupMacro>(BuildMacroPopup);
    ASSERT_NE(macro, nullptr);
    EXPECT_TRUE(time->HasTimeFlag(TimeFlag::Macro));
    ASSERT_GE(macro->answer.size(), 3u);
    ASSERT_LE(macro->answer.size(), 5u);

    input->CallEscape();  // the back key leaves it open
    Frames(1);
    EXPECT_NE(macro->state, BasePopup::STATE::CLOSE);

    std::string wrong = macro->answer;  // one digit off: a new number is drawn
    // Adds one to the last digit modulo ten, so 9 turns into 0: the text keeps its length and is
    // certain to differ from the answer.
    wrong.back() = char('0' + (wrong.back() - '0' + 1) % 10);
    macro->input->SetValue(wrong);
    macro->OnClickSubmit();
    EXPECT_TRUE(macro->input->Value().empty());
    EXPECT_TRUE(time->HasTimeFlag(TimeFlag::Macro));
    Frames(1);
    // The container must hold one child per digit of the newly drawn answer, with none left over
    // from the old one, which may have had another length.
    EXPECT_EQ(macro->container->ChildCount(), int(macro->answer.size()));

    // Typed on its own keys, leading zeros included.
    macro->answer = "0" + macro->answer.substr(1);
    // Each key passes its digit as a number. With an answer such as 047 the keys are 0, 4 and 7,
    // and the typed text must keep the zero to match.
    for (char c : macro->answer)
        macro->OnClickKey(c - '0');
    macro->OnClickSubmit();
    EXPECT_EQ(macro->state, BasePopup::STATE::CLOSE);
    EXPECT_FALSE(time->HasTimeFlag(TimeFlag::Macro));
    EXPECT_TRUE(time->HasTimeFlag(TimeFlag::BossAlarm));
}

// The expected places follow (i - (n - 1) / 2) × 60: of five digits the first lies at (0 - 2) × 60
// = -120 and the third at 0.
TEST_F(ForgePopups, TheDrawnDigitsAreCentredSixtyApart) {
    struct Case {
        int n;
        std::vector<float> x;
    } cases[] = {{3, {-60, 0, 60}}, {5, {-120, -60, 0, 60, 120}}};
    for (const Case& c : cases)
        for (int i = 0; i < c.n; ++i)
            EXPECT_FLOAT_EQ(PopupMacro::DigitX(i, c.n), c.x[size_t(i)]) << c.n << " " << i;
}

TEST_F(ForgePopups, ThePageOfABoostShowsWhatCanBeDoneWithIt) {
    BoostRows();
    // Stage 1 opens the first row only; the third needs stage 3 and is the locked case.
    DataManager::achieve.highStage = 1;
    auto* popup = Build<PopupAuto>(BuildAutoPopup);
    ASSERT_NE(popup, nullptr);

    popup->ChangeTab(AutoTabType::AutoWakeup);  // opens at stage 3
    EXPECT_FALSE(popup->isActive);
    EXPECT_FALSE(Shown(popup->buttonBuy));
    EXPECT_TRUE(Shown(popup->labelOpen));
    // The handler is called although its button is hidden, so it has to refuse a locked boost
    // itself; the rubies stay at 100.
    popup->OnClickBuy();
    EXPECT_EQ(Ruby(), 100);

    popup->ChangeTab(AutoTabType::AutoSkill);
    EXPECT_TRUE(Shown(popup->buttonBuy));
    EXPECT_EQ(popup->labelCostNum->GetText(), "30");
    popup->OnClickBuy();
    EXPECT_EQ(Ruby(), 100 - 30);
    EXPECT_FALSE(Shown(popup->buttonBuy));
    EXPECT_TRUE(Shown(popup->labelTime));
    // No frame has passed since the purchase, so the countdown still shows the full 30 minutes of
    // the row's cooldown.
    EXPECT_EQ(popup->labelTime->GetText(), "30:00");

    // The permanent goods outrank the stage lock: the page that was locked at stage 1 now shows
    // its time label and offers neither purchase nor video.
    DataManager::shop.permanentGoods.push_back({1, GoodsType::AutoBoost, 0, MoneyType::None, 0, 0, ""});
    popup->ChangeTab(AutoTabType::AutoWakeup);
    EXPECT_FALSE(Shown(popup->buttonBuy));
    EXPECT_FALSE(Shown(popup->buttonAd));
    EXPECT_TRUE(Shown(popup->labelTime));
}

TEST_F(ForgePopups, ThePressedButtonsNamePicksThePage) {
    EXPECT_EQ(PopupAuto::GetTabType("AutoSkill"), AutoTabType::AutoSkill);
    EXPECT_EQ(PopupAuto::GetTabType("BoostReinforce"), AutoTabType::BoostReinforce);
    EXPECT_EQ(PopupAuto::GetTabType("AutoWakeup"), AutoTabType::AutoWakeup);
    // A name that matches no boost falls back to the first page.
    EXPECT_EQ(PopupAuto::GetTabType("Anything"), AutoTabType::AutoSkill);
}

TEST_F(ForgePopups, TheForgeReadsItsBoostsEverySecond) {
    BoostRows();
    // Stage 3 unlocks all three rows, so the two boosts expected to be off are off because they
    // have no end time, not because they are locked.
    DataManager::achieve.highStage = 3;
    DataManager::shop.autoList.list[1].cooltime = "1970-01-01 09:00:00";
    // Called directly, so the test does not have to wait for the tab's own timer.
    tab->CheckAutoSkill();
    EXPECT_FALSE(tab->isAutoSkill);
    EXPECT_TRUE(tab->isAutoReinforce);
    EXPECT_FALSE(tab->isAutoWakeup);
    // The goods' percentages are added to one: 1 + 50 / 100 = 1.5, and 1 + 25 / 100 = 1.25 for the
    // speed.
    EXPECT_FLOAT_EQ(tab->reinforceExpRate, 1.5f);
    EXPECT_FLOAT_EQ(tab->reinforceSpeedRate, 1.25f);

    DataManager::shop.autoList.list[1].cooltime.clear();
    tab->CheckAutoSkill();
    // When the boost ends, the rates must return to one; a rate left standing would go on paying
    // after the boost is over.
    EXPECT_FLOAT_EQ(tab->reinforceExpRate, 1.0f);
    EXPECT_FLOAT_EQ(tab->reinforceSpeedRate, 1.0f);

    DataManager::achieve.highStage = 0;  // owned for good, every boost runs even while locked
    DataManager::shop.permanentGoods.push_back({1, GoodsType::AutoBoost, 0, MoneyType::None, 0, 0, ""});
    tab->CheckAutoSkill();
    EXPECT_TRUE(tab->isAutoSkill && tab->isAutoReinforce && tab->isAutoWakeup);
}

}  // namespace

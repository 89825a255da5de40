/*
 * Drives the reward popups through UIManager in a simulated world and checks what they show, pay
 * and save. The fixture supplies input, UI and, on request, a video service, all under the manual
 * clock, so a popup's effects show up after a test has run frames. A typical test sets a pending
 * reward or passes one in, opens the popup, calls its click handlers directly, and then compares
 * the balance in memory with the saved text. Video tests need WithAds before the popup is opened.
 */
#include <gtest/gtest.h>

#include <memory>

#include "economy/economy_fixture.h"
#include "economy/rewards/access_reward.h"
#include "foundation/clock/time_manager.h"
#include "foundation/data/compensation_errors.h"
#include "foundation/input/input_manager.h"
#include "foundation/popups/popup_access_reward.h"
#include "foundation/popups/popup_error_reward.h"
#include "foundation/popups/popup_item_reward.h"
#include "foundation/popups/popup_lucky_box_reward.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/popup_reward.h"
#include "foundation/popups/shared_popup_templates.h"
#include "foundation/ui/currency_item.h"
#include "foundation/ui/ui_manager.h"
#include "online/ads/ad_manager.h"
#include "online/platform_services.h"
#include "platform/graphics/sprite_library.h"
#include "platform/services/ad_service.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"

namespace {

// The world and clock come from the economy fixture, so this SetUp runs after the base one and the
// base TearDown runs near the end.
struct RewardPopupTest : economy_test::EconomyTest {
    InputManager* input = nullptr;
    UIManager* ui = nullptr;
    AdManager* ads = nullptr;

    void SetUp() override {
        EconomyTest::SetUp();
        // Money types are numbered from 1 here, and each gets an entry of its own before a popup
        // can pay into it.
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));
        input = engine::Object::Create("Input")->AddComponent<InputManager>();
        ui = engine::Object::Create("UI")->AddComponent<UIManager>();
        // Popups are created under this panel, and Open and Count look among its children.
        ui->PopupParent = engine::Object::Create("Popups")->AddComponent<engine::Panel>()->GetRef<engine::Panel>();
        RegisterSharedPopupTemplates();
    }
    void TearDown() override {
        // The pointer is set by WithAds alone, so tests without videos leave the platform services
        // as they are.
        if (ads) {
            online::PlatformServices::Reset();
            engine::UIRoot::SetTouchMask(std::nullopt);
        }
        EconomyTest::TearDown();
        engine::SpriteLibrary::Reset();  // the frames asked for art this test does not load
    }
    /// A video service whose next video is watched to the end unless the test makes it fail.
    engine::AdService& WithAds() {
        // The order matters: the service is installed and attached before AdManager exists, and
        // two frames run so that the manager has started before a test uses it.
        auto& services = online::PlatformServices::Get();
        services.ads = std::make_unique<engine::AdService>();
        services.ads->Attach(world);
        services.attribution = std::make_unique<engine::EventRecorder>("");
        engine::Object::Create("TimeManager")->AddComponent<TimeManager>();
        ads = engine::Object::Create("AdManager")->AddComponent<AdManager>();
        Frames(2);
        return *services.ads;
    }
    // The clock and the world move by the same step, so Frames(40) is 4 seconds and Frames(80) is
    // 8 seconds of simulated time.
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(seconds);
            world.Frame(seconds);
        }
    }
    // Gives null for a missing popup, a missing component and also a popup already in the CLOSE
    // state, even if its object still exists.
    template <class T>
    T* Open(const char* name) {
        engine::Object* o = ui->PopupParent->GetObject().FindChild(name);
        auto* p = o ? o->GetComponent<T>() : nullptr;
        return p && p->state != BasePopup::STATE::CLOSE ? p : nullptr;
    }
    // Counts objects rather than open states: a popup that is closing but not yet destroyed is
    // still included, unlike in Open.
    int Count(const char* name) {
        int n = 0;
        for (engine::Object* o : ui->PopupParent->GetObject().Children())
            n += o->Name() == name && !o->Destroyed();
        return n;
    }
    // Reads the saved text, not the inventory, so a test can tell a payment that was saved from
    // one that merely changed the balance in memory.
    std::string Stored(MoneyType t) { return DataManager::LOADDATA(MoneyKey(t), "", false); }
    engine::BigInt Held(MoneyType t) { return DataManager::inven.GetMoney(t).Get(); }
    // The cleared flag is what makes the reward pending, so this has to come before
    // ShowAccessRewardPopup.
    void PendAway(MoneyType type, int64_t value) {
        AccessReward& away = DataManager::access_reward;
        away.access_reward_received = false;
        away.reward_type = type;
        away.reward_value = value;
    }
};

TEST_F(RewardPopupTest, ThePayingPopupsIgnoreTheBackKey) {
    PendAway(MoneyType::Gold, 300);
    ui->ShowAccessRewardPopup();
    ui->ShowLuckyBoxRewardPopup({1, MoneyType::Ruby, 10, 100, ""}, 1);
    ui->ShowRewardPopup({{MoneyType::Gold, 5}}, "", "", "", {});
    Frames(1);
    // One press for each open popup, so a popup that did react could not hide behind another one
    // on top.
    for (int i = 0; i < 3; ++i)
        input->CallEscape();
    Frames(1);
    EXPECT_TRUE(Open<PopupAccessReward>("Panel_AccessReward"));
    EXPECT_TRUE(Open<PopupLuckyBoxReward>("Panel_LuckyBoxReward"));
    EXPECT_TRUE(Open<PopupReward>("Panel_Reward"));
    EXPECT_EQ(Held(MoneyType::Gold), 0);
    EXPECT_EQ(Held(MoneyType::Ruby), 0);
}

// Follows two rewards in sequence: the error popup asked for first is held back until the
// time-away reward has been taken.
TEST_F(RewardPopupTest, TheTimeAwayRewardIsStoredOnceThenTheCompensationChainPaysEachFault) {
    PendAway(MoneyType::Gold, 300);
    DataManager::error.ErrorOccurred(ErrorCode::ERROR_WEAPON_ANIMATION_1);
    ui->ShowErrorRewardPopup();  // waits for the time-away reward
    // Asking twice must still give a single popup, or the same 300 gold could be claimed from
    // both.
    ui->ShowAccessRewardPopup();
    ui->ShowAccessRewardPopup();
    Frames(1);
    EXPECT_EQ(Count("Panel_AccessReward"), 1);
    EXPECT_EQ(Count("Panel_ErrorReward"), 0);

    auto* away = Open<PopupAccessReward>("Panel_AccessReward");
    ASSERT_TRUE(away);
    EXPECT_EQ(away->amount->GetText(), "300");
    away->OnClickNormalReward();
    // The second click on the same popup must pay nothing, which is why the balance stays at 300
    // and not 600.
    away->OnClickNormalReward();
    EXPECT_EQ(Held(MoneyType::Gold), 300);
    EXPECT_EQ(Stored(MoneyType::Gold), "300");
    EXPECT_TRUE(DataManager::access_reward.access_reward_received);
    // The reward is now marked as received, so this request opens nothing, and the frame also
    // clears away the closed popup.
    ui->ShowAccessRewardPopup();
    Frames(1);
    EXPECT_EQ(Count("Panel_AccessReward"), 0);

    // No second ShowErrorRewardPopup call was made; the request from the start of the test opened
    // this one.
    auto* sorry = Open<PopupErrorReward>("Panel_ErrorReward");
    ASSERT_TRUE(sorry);
    // One row for each currency in the paid table below.
    EXPECT_EQ(sorry->grid->GetObject().ChildCount(), 6);
    input->CallEscape();
    EXPECT_TRUE(Open<PopupErrorReward>("Panel_ErrorReward"));
    sorry->OnClickReceive();
    Frames(1);
    // Gold holds the earlier 300 plus 200000000 of compensation; the other five started at zero,
    // so their totals are the compensation itself.
    const std::pair<MoneyType, const char*> paid[] = {{MoneyType::Gold, "200000300"},  {MoneyType::Ruby, "4000000"},
                                                      {MoneyType::Crystal, "1500000"}, {MoneyType::Jelly, "10000000"},
                                                      {MoneyType::Medal, "600000"},    {MoneyType::Divine, "150000"}};
    for (auto [type, amount] : paid)
        EXPECT_EQ(Stored(type), amount) << MoneyKey(type);
    // Paying moves the fault from the pending set to the solved one, so it cannot be compensated
    // again.
    EXPECT_FALSE(DataManager::error.IsErrorExists());
    EXPECT_TRUE(DataManager::error.solvedError.Contains(ErrorCode::ERROR_WEAPON_ANIMATION_1));
    EXPECT_EQ(Count("Panel_ErrorReward"), 0);
    EXPECT_EQ(ui->PopupDepth, 0);
}

TEST_F(RewardPopupTest, ACompensationPopupWithNothingPendingClosesAtOnce) {
    // CreatePopup goes around ShowErrorRewardPopup, so the popup itself has to notice that no
    // fault is pending and give back its depth.
    ui->CreatePopup("Panel_ErrorReward");
    Frames(1);
    EXPECT_EQ(Count("Panel_ErrorReward"), 0);
    EXPECT_EQ(ui->PopupDepth, 0);
}

// Three tries on one popup: the load fails, then the show fails, then the video is watched. Only
// the last may pay.
TEST_F(RewardPopupTest, AWatchedVideoDoublesTheTimeAwayRewardAndAFailedOneKeepsThePopupOpen) {
    engine::AdService& service = WithAds();
    PendAway(MoneyType::Ruby, 5);
    ui->ShowAccessRewardPopup();
    Frames(1);
    auto* away = Open<PopupAccessReward>("Panel_AccessReward");
    ASSERT_TRUE(away);

    service.FailNextLoad("No fill.");
    // The state is set by hand so that the click does not depend on how far the manager got during
    // the frames in WithAds.
    ads->State = AdManager::AdState::Initialized;
    away->OnClickDoubleReward();
    Frames(40);
    auto* notice = Open<PopupMessage>("Panel_Message");
    ASSERT_TRUE(notice);
    // The depth tells the two failures apart: 2000 for a video that could not be loaded, 1501 for
    // the failed show further down.
    EXPECT_EQ(notice->panel->depth, 2000);
    notice->Close();
    EXPECT_EQ(Held(MoneyType::Ruby), 0);
    // The pointer is compared as well, so a popup closed and opened afresh would not pass.
    ASSERT_EQ(Open<PopupAccessReward>("Panel_AccessReward"), away);

    Frames(40);  // the next video loads
    service.FailNextShow("Activity gone");
    away->OnClickDoubleReward();
    Frames(80);
    notice = Open<PopupMessage>("Panel_Message");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->panel->depth, 1501);  // any other failure sits where its open action puts it
    notice->Close();
    EXPECT_EQ(Held(MoneyType::Ruby), 0);

    Frames(40);
    away->OnClickDoubleReward();
    Frames(80);
    // Twice the pending 5. A payment made by either failed try would have pushed the total higher.
    EXPECT_EQ(Held(MoneyType::Ruby), 10);
    EXPECT_EQ(Stored(MoneyType::Ruby), "10");
    EXPECT_EQ(Count("Panel_AccessReward"), 0);
}

// Gold ignores the rate, so 100 at rate 3 pays 100, while 100 rubies at 1.5 pay 150. The video
// then turns 100 gold into 200.
TEST_F(RewardPopupTest, ALuckyBoxPaysItsRateExceptOnGoldAndAVideoDoublesIt) {
    struct Case {
        MoneyType type;
        float rate;
        bool video;
        int64_t paid;
    } cases[] = {
        {MoneyType::Gold, 3, false, 100}, {MoneyType::Ruby, 1.5f, false, 150}, {MoneyType::Gold, 3, true, 200}};
    WithAds();
    for (const Case& c : cases) {
        // Gold occurs in two cases and the inventory is kept between them, so the payment is
        // measured as a difference: the last case goes from 100 to 300.
        const engine::BigInt before = Held(c.type);
        auto* box = ui->ShowLuckyBoxRewardPopup({1, c.type, 100, 100, ""}, c.rate);
        Frames(1);
        // The label shows the amount before doubling, so the video case expects 200 / 2 = 100.
        EXPECT_EQ(box->amount->GetText(), std::to_string(c.paid / (c.video ? 2 : 1)));
        if (c.video)
            box->OnClickDoubleReward();
        else
            box->OnClickReward();
        Frames(80);
        EXPECT_EQ(Held(c.type) - before, c.paid) << int(c.type) << " " << c.rate;
        EXPECT_EQ(Stored(c.type), Held(c.type).ToString());  // stored with the payment, not when coins land
        EXPECT_EQ(Count("Panel_LuckyBoxReward"), 0);
    }
}

// An empty second label with an empty action hides the special button and moves the normal one to
// the middle.
TEST_F(RewardPopupTest, AnItemRewardWithoutASecondActionShowsOneCentredButton) {
    int normal = 0;
    auto* popup =
        ui->ShowMoneyRewardPopup(MoneyType::Jelly, 1500, {"Title", "Text", "Take", "", [&] { ++normal; }, {}});
    Frames(1);
    EXPECT_FALSE(popup->buttonSpecial->GetObject().ActiveSelf());
    EXPECT_EQ(popup->buttonNormal->GetObject().localPosition.x, 0);
    EXPECT_FALSE(popup->spriteGrade->GetObject().ActiveSelf());
    EXPECT_EQ(popup->labelItem->GetText(), "1.5K");
    EXPECT_EQ(popup->labelNormal->GetText(), "Take");
    popup->OnClickNormalBtn();
    // The action runs once however often the button is clicked, so the counter stays at 1.
    popup->OnClickNormalBtn();
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(Count("Panel_ItemReward"), 0);

    // Now the normal action is empty and the special one is set, so both buttons show and the
    // normal one leaves the centre. The null item is accepted because the labels and actions come
    // from the second argument.
    auto* two = ui->ShowItemRewardPopup(nullptr, {"", "", "A", "B", {}, [&] { normal += 10; }});
    Frames(1);
    EXPECT_TRUE(two->buttonSpecial->GetObject().ActiveSelf());
    EXPECT_NE(two->buttonNormal->GetObject().localPosition.x, 0);
    two->OnClickSpecialBtn();
    // The 1 from the first popup plus 10 from the special action.
    EXPECT_EQ(normal, 11);
}

TEST_F(RewardPopupTest, TheListRewardShowsTheAmountsAndPaysNothingItself) {
    int ok = 0;
    auto* popup = ui->ShowRewardPopup({{MoneyType::Ruby, 30}, {MoneyType::Gold, 2'500'000}}, "Coupon", "Enjoy", "OK",
                                      [&] { ++ok; });
    Frames(1);
    // Rows keep the order of the list passed in: rubies first, then gold, whose 2500000 is
    // shortened to 2.5M.
    auto rows = popup->container->GetObject().Children();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->GetComponent<CurrencyItem>()->labelDesc->GetText(), "2.5M");
    EXPECT_EQ(rows[0]->GetComponent<CurrencyItem>()->moneyType, MoneyType::Ruby);
    popup->OnClickReceive();
    EXPECT_EQ(ok, 1);
    // Receiving runs the callback and closes the popup; adding the money is left to the caller,
    // and this callback merely counts.
    EXPECT_EQ(Held(MoneyType::Ruby), 0);
    EXPECT_EQ(Count("Panel_Reward"), 0);
}

}  // namespace

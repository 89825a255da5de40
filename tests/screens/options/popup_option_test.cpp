// The options' account buttons and the coupon entry, on a real games service stand-in and the popup framework.

#include "screens/options/popup_option.h"

#include <memory>

#include "economy/economy_fixture.h"
#include "economy/shop/shop_data.h"
#include "foundation/input/input_manager.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/popup_reward.h"
#include "foundation/popups/shared_popup_templates.h"
#include "foundation/text/localization_manager.h"
#include "foundation/ui/ui_manager.h"
#include "online/online_settings.h"
#include "online/platform_services.h"
#include "online/social/social_manager.h"
#include "platform/graphics/sprite_library.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_input.h"
#include "screens/options/options_templates.h"
#include "screens/options/popup_coupon.h"

namespace {

using engine::GamesService;

// Joins the popup framework, a signed-out SocialManager and a games service that keeps its files
// in the test's own directory. Requests are answered as frames run, so a test has to call Frames
// before it looks at a result.
struct OptionsTest : economy_test::EconomyTest {
    UIManager* ui = nullptr;
    SocialManager* social = nullptr;
    // Set while the fixture is being constructed, so dir must have its value before SetUp runs.
    std::filesystem::path services = dir / "services";

    void SetUp() override {
        EconomyTest::SetUp();
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));
        engine::Object::Create("Input")->AddComponent<InputManager>();
        ui = engine::Object::Create("UI")->AddComponent<UIManager>();
        // Popups become children of this panel, which is where Open looks for them.
        ui->PopupParent = engine::Object::Create("Popups")->AddComponent<engine::Panel>()->GetRef<engine::Panel>();
        RegisterSharedPopupTemplates();
        RegisterOptionsTemplates();
        // The games service is in place before SocialManager is added, so the latter finds it from
        // its first frame on.
        OpenGames("player-a");
        social = engine::Object::Create("SocialManager")->AddComponent<SocialManager>();
        Frames(2);
    }
    void TearDown() override {
        // The services are global while the games service is attached to this test's world, so it
        // is dropped before the base fixture is torn down.
        online::PlatformServices::Reset();
        EconomyTest::TearDown();
        engine::SpriteLibrary::Reset();
    }
    void OpenGames(const std::string& player) {
        auto& s = online::PlatformServices::Get();
        // The old service is destroyed before the new one is built, so two never work on the same
        // directory at once.
        s.games.reset();
        s.games = std::make_unique<GamesService>(GamesService::Options{services, {player, "Name", "token"}});
        s.games->Attach(world);
    }
    GamesService& Games() { return *online::PlatformServices::Get().games; }
    void Frames(int n, double seconds = 0.05) {
        for (int i = 0; i < n; ++i) {
            // The clock and the world move by the same step, so code timed by either sees the same
            // time pass.
            clock.Advance(seconds);
            world.Frame(seconds);
        }
    }
    void SignIn() {
        social->RestartLogin();
        Frames(2);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(social->isAuthenticated());
    }
    std::string CloudText() {
        // The starting text tells a read that was never answered from one that found an empty
        // save. The callback writes to this local by reference, so the answer has to come within
        // the two frames below.
        std::string text = "unread";
        Games().OpenSavedGame("GameSaveFile", nullptr);
        Games().ReadSavedGame("GameSaveFile", [&](engine::SavedGameStatus, const std::string& bytes) { text = bytes; });
        Frames(2);
        return text;
    }
    PopupOption* Options() {
        PopupOption* popup = ui->ShowOptionPopup();
        Frames(1);
        return popup;
    }
    template <class T>
    T* Open(const char* name) {
        // A closed popup can still be among the children, so its state is checked as well as its
        // name and type. Null means that none is open.
        for (engine::Object* o : ui->PopupParent->GetObject().Children())
            if (o->Name() == name && !o->Destroyed())
                if (auto* p = o->GetComponent<T>(); p && p->state != BasePopup::STATE::CLOSE) return p;
        return nullptr;
    }
};

TEST_F(OptionsTest, TheDeveloperButtonShowsOnlyWhenTheSettingsAskForIt) {
    for (bool asked : {false, true}) {
        online::OnlineSettings settings;
        settings.developerPanel = asked;
        // Set before the popup is opened, so that the new popup finds the setting in place.
        online::OnlineSettings::Set(settings);
        PopupOption* options = Options();
        EXPECT_EQ(options->buttonCheat->ActiveSelf(), asked);
        options->Close();
        Frames(10);
    }
    // The settings are global, so the defaults are put back for the tests that follow.
    online::OnlineSettings::Set({});
}

TEST_F(OptionsTest, SigningOutKeepsTheOwnersSaveInTheCloudThenSignsOut) {
    SignIn();
    // Makes the local save belong to the player who is signed in, which is what allows signing out
    // to upload it.
    DataManager::initionalUserID = "player-a";
    DataManager::SAVEDATA("Gold", "77");
    Options()->OnClickSignOut();
    // The owner's id is stored at once, while the cloud save is still on its way.
    EXPECT_EQ(DataManager::LOADDATA(DataManager::INIT_USER_ID, ""), "player-a");
    EXPECT_TRUE(social->isAuthenticated());  // the save comes first
    Frames(3);
    EXPECT_FALSE(social->isAuthenticated());
    // The cloud copy can only be read with a session, so the test signs in again.
    SignIn();
    EXPECT_NE(CloudText().find("\"Gold\":\"77\""), std::string::npos);
}

TEST_F(OptionsTest, WithAnotherCloudRequestUnderWaySigningOutDoesNothing) {
    SignIn();
    DataManager::initionalUserID = "player-a";
    // Holding the answers keeps the load under way while sign-out is clicked. The click is
    // dropped, not queued, so the player is still signed in some frames after the holding ends.
    Games().HoldAnswers(true);
    social->LoadData(true);
    Options()->OnClickSignOut();
    Games().HoldAnswers(false);
    Frames(5);
    EXPECT_TRUE(social->isAuthenticated());
}

TEST_F(OptionsTest, ASaveThatBelongsToSomeoneElseNeverReachesThisPlayersCloud) {
    // The two saves that ask nothing: a real-money offer kept in the cloud at once, and the save before signing out.
    ShopData offer;
    offer.buy_type = BuyType::Cash;
    offer.is_rebuy_able = true;
    SignIn();
    // A known cloud save comes first, so a wrong upload would show as 900 gold in place of 5.
    Games().CommitSavedGame("GameSaveFile", R"({"Gold":"5"})", nullptr);
    Frames(1);
    for (const char* owner : {"player-b", ""}) {
        // The sign-out further down ends the session, so each pass has to start a new one.
        SignIn();
        DataManager::initionalUserID = owner;
        DataManager::SAVEDATA("Gold", "900");
        offer.SuccessPurchase(true);
        Frames(5);
        EXPECT_EQ(CloudText(), R"({"Gold":"5"})") << owner;
        Options()->OnClickSignOut();
        Frames(5);
        // Only the upload is withheld; the sign-out itself still goes through. Unlike the owner's
        // sign-out, it stores no owner id.
        EXPECT_FALSE(social->isAuthenticated()) << owner;
        EXPECT_EQ(DataManager::initionalUserID, owner);
        EXPECT_EQ(DataManager::LOADDATA(DataManager::INIT_USER_ID, "", false), "") << owner;
        SignIn();
        EXPECT_EQ(CloudText(), R"({"Gold":"5"})") << owner;
    }
    // The owner's own purchase does reach the cloud.
    DataManager::initionalUserID = "player-a";
    // A key not used before in this test, so finding it in the cloud proves that this purchase
    // caused the upload.
    DataManager::SAVEDATA("Marker", "owned");
    offer.SuccessPurchase(true);
    Frames(5);
    EXPECT_NE(CloudText().find(R"("Marker":"owned")"), std::string::npos) << CloudText();
}

TEST_F(OptionsTest, TheLoadingCoverStaysUpOnlyWhileACloudRequestIsOut) {
    SignIn();
    auto coverUp = [&] {
        // The cover may not exist yet, which counts as down.
        engine::Object* cover = ui->panelLoading.TryGet();
        return cover && cover->ActiveSelf();
    };
    std::vector<int> statuses;
    auto note = [&](bool, int status) { statuses.push_back(status); };

    // A save the service never answers is given up at its time limit. A second save meanwhile is refused and
    // leaves the first one's completion, which takes the cover down.
    Games().HoldAnswers(true);
    social->SaveData(true, note);
    // 99 would appear in the list if the refused save's callback ever ran.
    social->SaveData(true, [&](bool, int) { statuses.push_back(99); });
    Frames(3);
    EXPECT_TRUE(coverUp());
    Games().HoldAnswers(false);
    // A frame lasts 0.05 seconds, so the limit divided by that plus two frames ends just past the
    // limit. The save given up reports -1.
    Frames(int(SocialManager::kCloudTimeLimit / 0.05f) + 2);
    EXPECT_EQ(statuses, std::vector<int>{-1});
    EXPECT_FALSE(coverUp());

    social->SaveData(true, note);
    EXPECT_TRUE(coverUp());
    Frames(3);
    // An answered save reports 1. That it runs at all shows that the one given up no longer blocks
    // new requests.
    EXPECT_EQ(statuses, (std::vector<int>{-1, 1}));
    EXPECT_FALSE(coverUp());

    // A read covers the screen the same way, whatever it finds.
    social->LoadData(true);
    EXPECT_TRUE(coverUp());
    Frames(3);
    EXPECT_FALSE(coverUp());
    EXPECT_TRUE(social->m_bLoadState);
}

TEST_F(OptionsTest, TheCouponEntryAsksForSignInAndClosingTheMessageSignsIn) {
    PopupOption* options = Options();
    options->OnClickCoupon();
    Frames(1);
    EXPECT_FALSE(Open<PopupCoupon>(PopupCoupon::kName));
    auto* message = Open<PopupMessage>("Panel_Message");
    ASSERT_TRUE(message);
    // Closing the message is what starts the sign-in; the frames after it give the service time to
    // answer.
    message->Close();
    Frames(3);
    EXPECT_TRUE(social->isAuthenticated());
    // The account line follows within a tenth of a second.
    Frames(3);
    // Three frames make 0.15 seconds, enough for that refresh.
    EXPECT_EQ(options->labelInfo->GetText(), std::string(PopupOption::kUserIdPrefix) + "player-a");
    options->OnClickCoupon();
    Frames(1);
    EXPECT_TRUE(Open<PopupCoupon>(PopupCoupon::kName));
}

TEST_F(OptionsTest, AnAcceptedCouponIsCreditedEvenWhenItsPopupHasClosed) {
    SignIn();
    PopupCoupon* entry = ui->ShowCouponPopup();
    Frames(1);
    // The reference does not keep the popup alive and turns empty once it is gone, which is the
    // state a late reply meets.
    engine::Ref<PopupCoupon> ref = entry->GetRef<PopupCoupon>();
    entry->Close();
    Frames(1);
    ASSERT_FALSE(ref);
    // Both entries are rubies, 30 + 20 = 50. The credit and the reward popup must not need the
    // coupon popup, since the reference is empty here.
    PopupCoupon::UseCouponSuccess(ref, "kelvandrino_a_2_30,kelvandrino_b_2_20");
    Frames(1);
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Ruby).Get(), 50);
    EXPECT_TRUE(Open<PopupReward>("Panel_Reward"));
}

TEST_F(OptionsTest, ARefusedCouponLeavesTheEntryOpenForAnotherTry) {
    SignIn();
    PopupCoupon* entry = ui->ShowCouponPopup();
    Frames(1);
    entry->inputCoupon->SetValue("WRONG-CODE");
    entry->OnClickSubmit();  // no mail-server key yet: refused at once
    Frames(1);
    // If the flag stayed set, the entry would still count as waiting for a reply.
    EXPECT_FALSE(entry->couponProcessing);
    EXPECT_TRUE(Open<PopupCoupon>(PopupCoupon::kName));
    EXPECT_TRUE(Open<PopupMessage>("Panel_Message"));
    // A reply with nothing usable is refused the same way.
    entry->couponProcessing = true;
    // Currency 9 does not exist, so the reply yields no entries: nothing is credited and the entry
    // is released.
    PopupCoupon::UseCouponSuccess(entry->GetRef<PopupCoupon>(), "kelvandrino_a_9_5");
    EXPECT_FALSE(entry->couponProcessing);
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), 0);
}

}  // namespace

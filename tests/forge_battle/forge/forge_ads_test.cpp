// A boost's video grants the boost only when watched to the end, and grants it even when the automation popup that
// asked for it has closed meanwhile.

#include <memory>

#include "economy/achieve/achieve.h"
#include "economy/shop/shop.h"
#include "forge_battle/forge/forge_fixture.h"
#include "forge_battle/forge/popup_auto.h"
#include "forge_battle/forge/popup_layouts.h"
#include "foundation/clock/time_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/popups/shared_popup_templates.h"
#include "foundation/ui/ui_manager.h"
#include "online/ads/ad_manager.h"
#include "online/platform_services.h"
#include "platform/graphics/sprite_library.h"
#include "platform/services/ad_service.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"

namespace {

// Sets up everything the boost popup needs to ask for a video and be paid by it: a popup parent
// with the shared templates, a time manager that holds the advertising flag, an ad service
// attached to the test's world, and the AdManager component.
struct BoostVideo : forge_test::ForgeTest {
    UIManager* ui = nullptr;

    void SetUp() override {
        ForgeTest::SetUp();
        engine::Object::Create("Input")->AddComponent<InputManager>();
        ui = engine::Object::Create("UI")->AddComponent<UIManager>();
        ui->PopupParent = engine::Object::Create("Popups")->AddComponent<engine::Panel>()->GetRef<engine::Panel>();
        RegisterSharedPopupTemplates();
        engine::Object::Create("Time")->AddComponent<TimeManager>();
        // The platform services are reached through a static Get() and so outlive a single test;
        // what is put in here is dropped again by the Reset() in TearDown.
        auto& services = online::PlatformServices::Get();
        services.ads = std::make_unique<engine::AdService>();
        services.ads->Attach(world);
        services.attribution = std::make_unique<engine::EventRecorder>("");
        engine::Object::Create("AdManager")->AddComponent<AdManager>();
        // One boost, open from the first stage, bought for rubies or a video.
        auto& rows = DataManager::shop.autoList.list;
        // Every row opens at stage 1 and the highest stage is set to 1 below, so no lock can be
        // the reason why a boost is not granted.
        rows.assign(3, ShopData{});
        for (int i = 0; i < 3; ++i) {
            rows[size_t(i)].id = 10 + i;
            rows[size_t(i)].shop_type = ShopType::Auto;
            rows[size_t(i)].open_stage_num = 1;
            rows[size_t(i)].buy_type = BuyType::Money;
            rows[size_t(i)].cost_type = MoneyType::Ruby;
            rows[size_t(i)].cost = 30;
            rows[size_t(i)].is_rebuy_able = true;
            rows[size_t(i)].rebuy_cooltime = 30;
        }
        DataManager::achieve.highStage = 1;
        Frames(2);
    }
    void TearDown() override {
        // The ad service is attached to the world, so it is dropped before the base fixture is
        // torn down.
        online::PlatformServices::Reset();
        engine::UIRoot::SetTouchMask(std::nullopt);
        ForgeTest::TearDown();
        engine::SpriteLibrary::Reset();
    }
    // Builds the popup under the popup parent, lets one frame pass after switching it on, and
    // turns to the AutoSkill page, whose boost is the first row, the one Row() reads.
    PopupAuto* Popup() {
        engine::Object* o = BuildAutoPopup(&ui->PopupParent->GetObject());
        o->SetActive(true);
        Frames(1);
        auto* popup = o->GetComponent<PopupAuto>();
        popup->ChangeTab(AutoTabType::AutoSkill);
        return popup;
    }
    const ShopData& Row() const { return DataManager::shop.autoList.list[0]; }
    engine::AdService& Ads() { return *online::PlatformServices::Get().ads; }
};

TEST_F(BoostVideo, AClosedVideoGrantsNothingAndAWatchedOneGrantsEvenWithThePopupGone) {
    PopupAuto* popup = Popup();
    popup->OnClickAd();
    Frames(3);
    ASSERT_TRUE(Ads().Showing());
    // Closed about 0.3 s after it was asked for, the video has not run to its end, so neither the
    // purchase count nor the cooldown may move.
    Ads().CloseCard();
    Frames(3);
    EXPECT_EQ(Row().purchase_num, 0);
    EXPECT_TRUE(Row().cooltime.empty());

    popup->OnClickAd();
    Frames(3);
    ASSERT_TRUE(Ads().Showing());
    // A Ref is kept because the popup goes away after Close(); it turns false then, where the raw
    // pointer would dangle.
    engine::Ref<PopupAuto> asked = popup->GetRef<PopupAuto>();
    popup->Close();
    // 80 frames of 0.1 s are 8 s, time enough for the video to finish and for the closed popup to
    // disappear.
    Frames(80);
    EXPECT_FALSE(asked);
    EXPECT_EQ(Row().purchase_num, 1);
    EXPECT_FALSE(Row().cooltime.empty());
    // The row also has a price of 30 rubies, so an untouched 100 shows that the video alone paid
    // for the boost.
    EXPECT_EQ(Ruby(), 100);
    EXPECT_FALSE(TimeManager::instance->HasTimeFlag(TimeFlag::Advertising));
}

}  // namespace

/*
 * Renders the reward popups offscreen with real content, saves a picture of each and then checks
 * that no sprite or glyph was missing. Shared data is prepared once, because some popups take no
 * arguments and read it from static state. Each popup then gets a fresh clock, world, text table
 * and UI, while the host, the art and the font serve them all. The static state is cleared at the
 * end so that later tests start without it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "economy/inventory/inven.h"
#include "economy/rewards/access_reward.h"
#include "economy/rewards/lucky_box.h"
#include "economy/shop/shop_data.h"
#include "foundation/data/compensation_errors.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/input/input_manager.h"
#include "foundation/popups/shared_popup_templates.h"
#include "foundation/text/localization_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/text.h"
#include "platform/host/host.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"

namespace {

/// Draws each reward popup with the real art and texts (reward_<name>.png in the working folder) and fails on any
/// picture or glyph it asked for and did not get.
TEST(RewardPopupLook, EveryPopupDrawsWithNothingMissing) {
    // The art, font and tables come from a folder named by the environment; without it the test is
    // skipped, not failed.
    const char* content = std::getenv("KELVAND_CONTENT");
    if (!content) GTEST_SKIP() << "needs the built content";
    {
        engine::HostOptions options;
        options.offscreen = true;
        options.width = 640;
        options.height = 1138;
        engine::Host host(options);
        engine::SpriteLibrary::Reset();  // forget what earlier tests asked for without the art
        engine::Text::Reset();
        ASSERT_TRUE(engine::SpriteLibrary::LoadFolder(std::string(content) + "/atlas"));
        ASSERT_TRUE(engine::Text::LoadFont(std::string(content) + "/font/NotoSansCJK-Regular.ttc"));
        DataXls::SetDataFolder(content);
        // Types run from 1 up to and including the count, so the value 0 gets no entry.
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));
        // A reference, so these assignments change the shared record itself; ShowAccessRewardPopup
        // is given no values of its own.
        AccessReward& away = DataManager::access_reward;
        away.access_reward_received = false;
        away.reward_type = MoneyType::Gold;
        away.reward_value = 1'234'567;
        away.messageid = 7800001;
        DataManager::error.occurredError.list = {ErrorCode::ERROR_WEAPON_ANIMATION_1};
        ShopData good;
        good.nameid = 7000001;
        good.icon_image = "icon_boost_auto_skill";

        // Pairs a name, used in failure traces and picture file names, with the call that opens
        // the popup. The content_unlock entry captures `good` by reference, so `good` has to
        // outlive the loop below.
        const std::pair<const char*, std::function<void(UIManager&)>> popups[] = {
            {"access", [](UIManager& ui) { ui.ShowAccessRewardPopup(); }},
            {"error", [](UIManager& ui) { ui.CreatePopup("Panel_ErrorReward"); }},
            {"money",
             [](UIManager& ui) {
                 ui.ShowMoneyRewardPopup(MoneyType::Ruby, 250, {"Reward", "", "OK", "", [] {}, {}});
             }},
            {"lucky_box",
             [](UIManager& ui) {
                 ui.ShowLuckyBoxRewardPopup({1, MoneyType::Jelly, 40, 100, ""}, 2);
             }},
            {"list",
             [](UIManager& ui) {
                 ui.ShowRewardPopup({{MoneyType::Ruby, 300}, {MoneyType::Gold, 50'000}, {MoneyType::Medal, 12}},
                                    "Coupon", "Your coupon gave you:", "OK", {});
             }},
            {"content_unlock", [&](UIManager& ui) { ui.ShowContentUnlockPopup(good); }},
            {"currency", [](UIManager& ui) { ui.ShowCurrencyPopup(); }},
        };
        for (const auto& [name, open] : popups) {
            SCOPED_TRACE(name);
            engine::ManualClock clock{0};
            // A new world for each popup keeps the previous one out of the next picture.
            engine::World world{clock};
            auto* texts = engine::Object::Create("Texts")->AddComponent<LocalizationManager>();
            ASSERT_TRUE(texts->Load(content));
            texts->SetCountry("US");
            engine::Object::Create("Input")->AddComponent<InputManager>();
            auto* ui = engine::Object::Create("UIManager")->AddComponent<UIManager>();
            engine::UIRoot* root = engine::UIRoot::Create("UI");
            ui->PopupParent = engine::Object::Create("Popups", &root->GetObject())
                                  ->AddComponent<engine::Panel>()
                                  ->GetRef<engine::Panel>();
            RegisterSharedPopupTemplates();
            open(*ui);
            // 40 frames at 60 a second give each popup about two thirds of a second before its
            // picture is taken. They run through the host, not the world alone, so that there is a
            // drawn frame to save.
            for (int i = 0; i < 40; ++i) {
                clock.Advance(1.0 / 60);
                host.RunFrame(1.0 / 60);
            }
            EXPECT_TRUE(host.SaveScreenshot("reward_" + std::string(name) + ".png"));
            engine::GraphicsSystem::Reset();
        }
        // Misses gather over all the popups, so a failure here does not name the popup that caused
        // it. The streamed front() is evaluated only when the check fails, when the list has at
        // least one entry.
        EXPECT_TRUE(engine::SpriteLibrary::Missing().empty()) << engine::SpriteLibrary::Missing().front();
        EXPECT_TRUE(engine::Text::MissingGlyphs().empty());
    }  // the host goes before the art it drew with
    DataManager::ResetStatics();
    DataXls::Reset();
    engine::Text::Reset();
    engine::SpriteLibrary::Reset();
}

}  // namespace

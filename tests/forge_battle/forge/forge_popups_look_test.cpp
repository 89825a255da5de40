/*
 * Opens three popups in each of two languages, runs them for a moment on an offscreen host and
 * saves a screenshot of each. The host, pictures, font and table folder are set up once and shared
 * by all six runs, while the clock, world, preferences store and UI are built anew for each.
 * Missing pictures and glyphs are checked once, after the last run, so a failure there may come
 * from any of them. Without KELVAND_CONTENT in the environment the test is skipped.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "economy/achieve/achieve.h"
#include "economy/inventory/inven.h"
#include "economy/shop/shop.h"
#include "forge_battle/forge/forge_templates.h"
#include "foundation/clock/time_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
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
#include "platform/storage/preferences_store.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"

namespace {

/// Draws the forge's popups with the real art and texts in a Latin and a CJK language (forge_<name>_<lang>.png in
/// the temporary folder's kelvand_forge_shots) and fails on any picture or glyph asked for and not found.
TEST(ForgePopupLook, TheBoostsAndTheQuestionDrawWithNothingMissing) {
    const char* content = std::getenv("KELVAND_CONTENT");
    if (!content) GTEST_SKIP() << "needs the built content";
    {
        // The inner block ends the host's life before the static tables, texts and sprites are
        // reset at the bottom of the test.
        engine::HostOptions options;
        options.offscreen = true;
        options.width = 640;
        options.height = 1138;
        engine::Host host(options);
        // Sprites and texts are static, so they are reset first: what an earlier test in the same
        // process asked for must not count as missing here.
        engine::SpriteLibrary::Reset();
        engine::Text::Reset();
        ASSERT_TRUE(engine::SpriteLibrary::LoadFolder(std::string(content) + "/atlas"));
        ASSERT_TRUE(engine::Text::LoadFont(std::string(content) + "/font/NotoSansCJK-Regular.ttc"));
        DataXls::SetDataFolder(content);
        // No inventory is loaded in this test, so each currency from 1 up to and including
        // kMoneyTypeCount gets its entry by hand.
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));

        // The name goes into the failure trace and the screenshot's file name, so it has to be
        // unique in this table; the function opens the popup once the run's UI is ready.
        const std::pair<const char*, std::function<void(UIManager&)>> popups[] = {
            {"question", [](UIManager& ui) { ui.ShowMacroPopup(); }},
            {"boost_open",
             [](UIManager& ui) {
                 // The bare object stands in for the pressed button: its name is what picks the
                 // page of the boost popup.
                 engine::Object* button = engine::Object::Create("BoostReinforce");
                 ui.ShowAutoPopup(button);
             }},
            {"boost_locked",
             [](UIManager& ui) {
                 // Runs after the loop has set the stage to 50, so it locks the boosts for this
                 // run only; the next run sets 50 again.
                 DataManager::achieve.highStage = 0;
                 engine::Object* button = engine::Object::Create("AutoSkill");
                 ui.ShowAutoPopup(button);
             }},
        };
        // Kept apart from the per-run store folder, which is deleted after each run, so that the
        // pictures remain.
        const auto shots = std::filesystem::temp_directory_path() / "kelvand_forge_shots";
        std::filesystem::create_directories(shots);
        for (const char* lang : {"US", "JP"})
            for (const auto& [name, open] : popups) {
                SCOPED_TRACE(std::string(name) + " " + lang);
                // Clock, world and store are declared in the order they depend on each other, so
                // at the end of a run they are destroyed in reverse and the clock outlives both of
                // its users.
                engine::ManualClock clock{0};
                engine::World world{clock};
                // The process id in the name keeps test processes running side by side out of each
                // other's store.
                const auto dir =
                    std::filesystem::temp_directory_path() / ("kelvand_forge_look_" + std::to_string(::getpid()));
                std::filesystem::create_directories(dir);
                engine::PreferencesStore store(engine::PreferencesStore::Options{dir}, clock);
                DataManager::AttachStore(&store, "device-look");
                DataManager::shop.LoadData();
                DataManager::achieve.highStage = 50;
                auto* texts = engine::Object::Create("Texts")->AddComponent<LocalizationManager>();
                ASSERT_TRUE(texts->Load(content));
                texts->SetCountry(lang);
                engine::Object::Create("Input")->AddComponent<InputManager>();
                engine::Object::Create("Time")->AddComponent<TimeManager>();
                auto* ui = engine::Object::Create("UIManager")->AddComponent<UIManager>();
                engine::UIRoot* root = engine::UIRoot::Create("UI");
                ui->PopupParent = engine::Object::Create("Popups", &root->GetObject())
                                      ->AddComponent<engine::Panel>()
                                      ->GetRef<engine::Panel>();
                // The templates have to be registered before the popup is opened below, since the
                // UI manager is asked for popups without being handed their builders.
                RegisterSharedPopupTemplates();
                RegisterForgeTemplates();
                open(*ui);
                // 40 frames of 1/60 s put the picture about 0.67 s after opening instead of on the
                // first frame. Clock and host advance by the same step.
                for (int i = 0; i < 40; ++i) {
                    clock.Advance(1.0 / 60);
                    host.RunFrame(1.0 / 60);
                }
                EXPECT_TRUE(
                    host.SaveScreenshot((shots / ("forge_" + std::string(name) + "_" + lang + ".png")).string()));
                engine::GraphicsSystem::Reset();
                // The store is local to this run, so DataManager must let go of it before it is
                // destroyed and before its folder is removed.
                DataManager::AttachStore(nullptr, "");
                std::filesystem::remove_all(dir);
            }
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(engine::SpriteLibrary::Missing().empty()) << engine::SpriteLibrary::Missing().front();
        EXPECT_TRUE(engine::Text::MissingGlyphs().empty());
    }
    DataManager::ResetStatics();
    DataXls::Reset();
    engine::Text::Reset();
    engine::SpriteLibrary::Reset();
}

}  // namespace

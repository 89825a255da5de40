/*
 * Runs inside a real offscreen host and builds a fresh world, settings store and screen manager
 * for each pairing of a language with a banner call, three calls in two languages. Each pass
 * builds the battle layers, fires one show call, steps the clock and the host together and saves
 * the frame. The art, the fonts, the data tables and the wallet are process-wide statics: they are
 * loaded once before the passes and reset after the host is gone. Lookup failures are therefore
 * judged once, after the last pass.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "economy/achieve/achieve.h"
#include "economy/inventory/inven.h"
#include "economy/stages/dungeon_data.h"
#include "forge_battle/effects/effect_templates.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/clock/time_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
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

/// Draws the battle's banners with the real art and texts in a Latin and a CJK language (battle_<name>_<lang>.png in
/// the working folder): the mission banner with the field dungeon's stage banner, and the clear and game-over marks;
/// fails on any picture or glyph asked for and not found.
TEST(BattleBannerLook, TheBannersAndMarksDrawWithNothingMissing) {
    // Without the variable the test is skipped rather than failed, so a machine that has not built
    // the content still gets a passing run.
    const char* content = std::getenv("KELVAND_CONTENT");
    if (!content) GTEST_SKIP() << "needs the built content";
    {
        engine::HostOptions options;
        options.offscreen = true;
        options.width = 640;
        options.height = 1138;
        engine::Host host(options);
        // The missing lists checked at the end belong to these two statics, so both start empty
        // here, whatever an earlier test in the process asked for.
        engine::SpriteLibrary::Reset();
        engine::Text::Reset();
        ASSERT_TRUE(engine::SpriteLibrary::LoadFolder(std::string(content) + "/atlas"));
        ASSERT_TRUE(engine::Text::LoadFont(std::string(content) + "/font/NotoSansCJK-Regular.ttc"));
        DataXls::SetDataFolder(content);
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));

        // The banner call takes a floor counted from 0: 11 with the portal stage 12 set below
        // reads as 12-12.
        const std::pair<const char*, std::function<void(UIManager&)>> shows[] = {
            {"banners", [](UIManager& ui) { ui.ShowStageSheet(11); }},
            {"clear", [](UIManager& ui) { ui.ShowClearPopup(); }},
            {"gameover", [](UIManager& ui) { ui.ShowGameOverPopup(); }},
        };
        for (const char* lang : {"US", "JP"})
            for (const auto& [name, show] : shows) {
                SCOPED_TRACE(std::string(name) + " " + lang);
                engine::ManualClock clock{0};
                engine::World world{clock};
                // The process id in the folder name keeps test processes running at the same time
                // from sharing saved settings.
                const auto dir =
                    std::filesystem::temp_directory_path() / ("kelvand_banner_look_" + std::to_string(::getpid()));
                std::filesystem::create_directories(dir);
                engine::PreferencesStore store(engine::PreferencesStore::Options{dir}, clock);
                DataManager::AttachStore(&store, "device-look");
                DataManager::achieve.LoadData();
                DungeonData field;
                field.type = DungeonType::Infinite;
                field.portalStage = 12;
                field.highStage = 30;
                DataManager::dungeon.dungeons.list = {field};
                auto* texts = engine::Object::Create("Texts")->AddComponent<LocalizationManager>();
                ASSERT_TRUE(texts->Load(content));
                texts->SetCountry(lang);
                engine::Object::Create("Time")->AddComponent<TimeManager>();
                engine::UIRoot* root = engine::UIRoot::Create("UI");
                auto* ui = root->GetObject().AddComponent<UIManager>();
                ui->PopupParent = engine::Object::Create("Popups", &root->GetObject())
                                      ->AddComponent<engine::Panel>()
                                      ->GetRef<engine::Panel>();
                auto* town = engine::Object::Create("Town")->AddComponent<TownManager>();
                RegisterBattleEffectTemplates();
                BuildBattleLayers(&root->GetObject(), *town);
                ui->UpdateMission();
                show(*ui);
                // 40 frames are about 0.67 seconds, well inside the two seconds a mark or banner
                // stays up, so the picture is taken while it is showing.
                for (int i = 0; i < 40; ++i) {
                    clock.Advance(1.0 / 60);
                    host.RunFrame(1.0 / 60);
                }
                EXPECT_TRUE(host.SaveScreenshot("battle_" + std::string(name) + "_" + lang + ".png"));
                engine::GraphicsSystem::Reset();
                // The store is a local of this pass and the data manager holds a pointer to it, so
                // it is detached before the store ends and its folder is deleted.
                DataManager::AttachStore(nullptr, "");
                std::filesystem::remove_all(dir);
            }
        EXPECT_TRUE(engine::SpriteLibrary::Missing().empty()) << engine::SpriteLibrary::Missing().front();
        EXPECT_TRUE(engine::Text::MissingGlyphs().empty());
    }
    // These statics outlive the test. They are cleared after the block above has closed, when the
    // host is already destroyed, so later tests in the process start from nothing.
    DataManager::ResetStatics();
    DataXls::Reset();
    engine::Text::Reset();
    engine::SpriteLibrary::Reset();
}

}  // namespace

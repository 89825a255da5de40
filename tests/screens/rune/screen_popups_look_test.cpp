/*
 * Renders four popups, each in two languages, into an offscreen window and saves a picture of
 * each. The tables, sprites, font and a throwaway preferences store are set up once, while the
 * world, the texts, the managers and the popup templates are made anew for each picture. Missing
 * texts are checked per picture because their manager lives in that picture's world; missing
 * sprites and glyphs are checked once, after the last picture.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "economy/runes/rune.h"
#include "economy/skills/skill.h"
#include "economy/artifacts/artifact.h"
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
#include "platform/storage/preferences_store.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "screens/rune/popup_enchant_rune.h"
#include "screens/artifact/tab_artifact.h"
#include "screens/rune/rune_templates.h"
#include "screens/skill/popup_skill_unlock.h"

namespace {

/// Draws the popups of the skill, artifact and rune screens with the real art, tables and texts in English and
/// Japanese (popup_<name>_<language>.png in the working folder) and fails on any picture, glyph or text asked for
/// and not found.
TEST(ScreenPopupLook, EveryPopupDrawsWithNothingMissing) {
    const char* content = std::getenv("KELVAND_CONTENT");
    // A std::string must not be built from a null pointer, so the variable has to be known to be
    // set before the paths below are put together.
    if (!content) GTEST_SKIP() << "needs the built content";
    {
        engine::HostOptions options;
        options.offscreen = true;
        options.width = 640;
        options.height = 1138;
        engine::Host host(options);
        engine::SpriteLibrary::Reset();
        engine::Text::Reset();
        ASSERT_TRUE(engine::SpriteLibrary::LoadFolder(std::string(content) + "/atlas"));
        ASSERT_TRUE(engine::Text::LoadFont(std::string(content) + "/font/NotoSansCJK-Regular.ttc"));
        DataXls::SetDataFolder(content);
        // The process id in the name keeps test processes that run side by side out of each
        // other's store.
        const std::filesystem::path storeDir =
            std::filesystem::temp_directory_path() / ("kelvand_rune_look_" + std::to_string(::getpid()));
        std::filesystem::create_directories(storeDir);
        engine::ManualClock storeClock{0};
        engine::PreferencesStore store(engine::PreferencesStore::Options{storeDir}, storeClock);
        DataManager::AttachStore(&store, "device-look");
        DataManager::grade.LoadData();
        DataManager::rune.LoadData();
        DataManager::skill.LoadData();
        DataManager::artifact.LoadData();
        DataManager::artifact.divineLevel = 2;
        // Currency values run from 1 up to and including kMoneyTypeCount; emplace leaves a wallet
        // that is already there as it is.
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));
        DataManager::inven.GetMoney(MoneyType::Gold).money = engine::BigInt(100);
        RuneData rune;
        rune.Init(DataManager::rune.list.back().id, 1);
        rune.reinforceCount = 3;
        rune.abilityValue = {4.5f, 12, 0.75f};
        DataManager::inven.runeList.list = {rune};

        // The lambdas that need the rune hold it by reference, so they may only run while this
        // block's `rune` is alive.
        const std::pair<const char*, std::function<void(UIManager&)>> screens[] = {
            {"enchant",
             [&](UIManager& ui) {
                 auto* popup = ui.ShowEnchantRunePopup(rune, {});
                 // Nothing was really enchanted, so the gains are filled in by hand, two rises and
                 // one drop; the popup is already open by then, hence the InfoUpdate that follows.
                 popup->lastEnchantedValue = PopupEnchantRune::Gains{2.5f, 3, -0.25f};
                 popup->InfoUpdate();
             }},
            {"sell", [&](UIManager& ui) { ui.ShowSellRunePopup(rune, {}); }},
            {"skill_unlock",
             [](UIManager& ui) {
                 ui.ShowSkillUnlockPopup({&DataManager::skill.Get(DataManager::skill.mainSkills.back().skill_id)});
             }},
            {"blessing", [](UIManager& ui) { ui.ShowDevineBlessStatPopup(); }},
        };
        for (const char* language : {"US", "JP"})
            for (const auto& [name, open] : screens) {
                SCOPED_TRACE(std::string(name) + " " + language);
                engine::ManualClock clock{0};
                // The world is built on the clock, so the clock is declared first and outlives it.
                // Both end with each pass, which keeps one popup out of the next picture.
                engine::World world{clock};
                auto* texts = engine::Object::Create("Texts")->AddComponent<LocalizationManager>();
                ASSERT_TRUE(texts->Load(content));
                texts->SetCountry(language);
                engine::Object::Create("Input")->AddComponent<InputManager>();
                auto* ui = engine::Object::Create("UIManager")->AddComponent<UIManager>();
                engine::UIRoot* root = engine::UIRoot::Create("UI");
                ui->PopupParent = engine::Object::Create("Popups", &root->GetObject())
                                      ->AddComponent<engine::Panel>()
                                      ->GetRef<engine::Panel>();
                RegisterSharedPopupTemplates();
                RegisterRuneTemplates();
                RegisterSkillTemplates();
                RegisterArtifactTemplates();
                open(*ui);
                // Forty steps of 1/60 s bring the popup about 0.67 s past its opening before the
                // picture is taken. The clock and the host get the same step so that they stay in
                // agreement.
                for (int i = 0; i < 40; ++i) {
                    clock.Advance(1.0 / 60);
                    host.RunFrame(1.0 / 60);
                }
                EXPECT_TRUE(host.SaveScreenshot("popup_" + std::string(name) + "_" + language + ".png"));
                // The streamed part is evaluated only when the check fails, so front() is never
                // called on an empty list. The same holds for the sprites below.
                EXPECT_TRUE(texts->MissingIds().empty()) << texts->MissingIds().front();
                engine::GraphicsSystem::Reset();
            }
        EXPECT_TRUE(engine::SpriteLibrary::Missing().empty()) << engine::SpriteLibrary::Missing().front();
        EXPECT_TRUE(engine::Text::MissingGlyphs().empty());
        // Done while the attached store still exists and before its folder is deleted.
        DataManager::ResetStatics();
        std::filesystem::remove_all(storeDir);
    }
    // The host and the store are gone here; statics outlive the test, so they are cleared for
    // whatever runs next in this process.
    DataManager::ResetStatics();
    DataXls::Reset();
    engine::Text::Reset();
    engine::SpriteLibrary::Reset();
}

}  // namespace

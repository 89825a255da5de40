/*
 * Runs LocalizationManager against a string table written to a temporary folder. Write stores the
 * JSON and points DataXls at the folder, then Make sets the device's country code and builds a new
 * world holding one manager. That order matters, because the tests read the result straight after
 * Make without running a frame. TearDown drops the world before it resets the shared static state
 * and deletes the folder.
 */
#include "foundation/text/localization_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/data/data_xls.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

namespace fs = std::filesystem;

struct LocalizationTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("kelvand_texts_" + std::to_string(::getpid()));
    engine::ManualClock clock{0};
    std::unique_ptr<engine::World> world;

    void Write(const std::string& json) {
        fs::create_directories(dir / "table");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a manager reads it.
        std::ofstream(dir / "table" / "String_Kelvand.json") << json;
        DataXls::SetDataFolder(dir.string());
    }
    LocalizationManager* Make(const std::string& systemCode) {
        LocalizationManager::systemCountryCode = systemCode;
        world.reset();  // one world at a time
        world = std::make_unique<engine::World>(clock);
        return engine::Object::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    }
    void TearDown() override {
        world.reset();
        LocalizationManager::systemCountryCode = "US";
        DataXls::Reset();
        fs::remove_all(dir);
    }
};

constexpr const char* kTexts =
    R"({"Datas": [{"ID": 100169, "KR": "버전 확인 중", "JP": "バージョン確認中", "US": "Checking the version",
                   "CN": "正在检查版本", "TW": "正在檢查版本"},
                  {"ID": 7, "US": "Lv.{0}", "KR": "Lv.{0}"}]})";

TEST_F(LocalizationTest, PicksTheLanguageOfTheDeviceAndFillsFormats) {
    Write(kTexts);
    auto* texts = Make("CN");
    ASSERT_TRUE(texts->isLoaded);
    EXPECT_EQ(texts->LoadText(100169), "正在检查版本");
    EXPECT_EQ(texts->LoadText(7), "");  // no text in this language
    EXPECT_EQ(texts->LoadText(12345), "");

    // The table has no FR texts, and the manager falls back to US; the {0} in row 7 then takes the
    // argument 5.
    auto* us = Make("FR");
    EXPECT_EQ(us->countryCode, "US");
    EXPECT_EQ(us->LoadText(7, 5), "Lv.5");
}

TEST_F(LocalizationTest, AnUnreadableFileFailsClearlyInsteadOfWaiting) {
    engine::Log::SetConsoleOutput(false);
    Write("{ not json");
    auto* broken = Make("KR");
    EXPECT_FALSE(broken->isLoaded);
    EXPECT_TRUE(broken->LoadFailed());
    EXPECT_EQ(broken->LoadText(100169), "");
    // With the folder gone, the second case is a file that does not exist rather than one that
    // does not parse.
    fs::remove_all(dir);
    auto* missing = Make("KR");
    EXPECT_TRUE(missing->LoadFailed());
    engine::Log::SetConsoleOutput(true);
}

TEST_F(LocalizationTest, ALaterCopyDestroysItselfAndTheFirstLivesAcrossScenes) {
    Write(kTexts);
    auto* first = Make("JP");
    auto* second = engine::Object::Create("Again")->AddComponent<LocalizationManager>();
    // The duplicate is already marked destroyed when AddComponent returns, with no frame run in
    // between.
    EXPECT_TRUE(second->GetObject().Destroyed());
    EXPECT_EQ(LocalizationManager::I(), first);
    EXPECT_EQ(first->GetObject().GetScene(), &world->PersistentScene());
    EXPECT_EQ(first->LoadText(100169), "バージョン確認中");
}

}  // namespace

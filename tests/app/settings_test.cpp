/*
 * Loads settings from the shipped example, from no file and from broken files, and checks the
 * values read or the error reported. The failing cases write to a temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/settings.h"
#include "platform/net/local_server.h"

namespace {

TEST(Settings, TheShippedExampleReadsWithItsComments) {
    app::Settings settings;
    std::string error;
    // Climbs from this source file past app and tests to the project root, so the working
    // directory does not matter.
    auto example =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src/app/settings.example.json";
    ASSERT_TRUE(app::LoadSettings(example.string(), settings, error)) << error;
    EXPECT_EQ(settings.online.plugin.at("SR"), "desktop");
    EXPECT_EQ(settings.online.plugin.size(), 7u);
    EXPECT_EQ(settings.online.eventTokens.size(), 8u);
    EXPECT_EQ(settings.online.rewardAdUnit, "rewarded-default");
    EXPECT_EQ(settings.online.placementAdUnits.count("qx_reward_access"), 1u);
    EXPECT_FALSE(settings.online.developerPanel);
}

TEST(Settings, NoFileMeansNoServerAndABadFileIsOneLineWithoutItsValues) {
    app::Settings settings;
    std::string error;
    ASSERT_TRUE(app::LoadSettings("", settings, error));
    EXPECT_TRUE(settings.online.plugin.empty());

    testing_net::TempFolder folder;
    // The first text never closes its braces; the second is valid JSON with a number where a
    // string belongs.
    const std::pair<const char*, const char*> bad[] = {
        {"broken", R"({"services": {"analyticsApiKey": "SECRETKEY0123456789A" )"},
        {"wrong type", R"({"plugin": {"GK": 5}, "services": {"analyticsApiKey": "SECRETKEY0123456789A"}})"},
    };
    for (auto [name, text] : bad) {
        SCOPED_TRACE(name);
        auto file = folder.Path() / "settings.json";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the load.
        std::ofstream(file) << text;
        error.clear();
        EXPECT_FALSE(app::LoadSettings(file.string(), settings, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_EQ(error.find("SECRETKEY"), std::string::npos) << error;
    }
    EXPECT_FALSE(app::LoadSettings((folder.Path() / "none.json").string(), settings, error));
}

}  // namespace

/*
 * Feeds argument lists to the launch option parser and checks the parsed values, or the exit code
 * and message of a refusal. The option set passed in decides which options are accepted.
 */
#include <gtest/gtest.h>

#include "app/launch_options.h"

namespace app {
namespace {

TEST(LaunchOptions, PlaytestTakesItsOptionsAndAScript) {
    auto r = ParseLaunchOptions(OptionSet::Playtest,
                                {"--data", "/tmp/d", "--size", "720x1280", "--lang", "JP", "--seed", "7", "s.txt"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->width, 720);
    EXPECT_EQ(r.options->height, 1280);
    EXPECT_EQ(r.options->lang, "JP");
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_EQ(r.options->script, "s.txt");
}

TEST(LaunchOptions, BadUsageIsOneLineAndExitTwo) {
    // An unknown option, a size that is not numbers, a size refused despite its form, a refused
    // language, and an option without its value.
    for (auto args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--size", "big"}, {"--size", "10x10"}, {"--lang", "FR"}, {"--seed"}}) {
        auto r = ParseLaunchOptions(OptionSet::Playtest, args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
    }
    // The game takes only the first four options.
    EXPECT_FALSE(ParseLaunchOptions(OptionSet::Game, {"--seed", "3"}).options);
}

}  // namespace
}  // namespace app

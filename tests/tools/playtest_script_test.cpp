/*
 * Checks that ParseScript turns playtest text into commands, and that a bad line gives an exact
 * message instead.
 */
#include <gtest/gtest.h>

#include "playtest/script.h"

namespace playtest {
namespace {

TEST(PlaytestScript, ReadsCommandsAndSkipsComments) {
    auto s = ParseScript(
        "# a comment\n"
        "start\n"
        "tap TabBar/Shop   # trailing comment\n"
        "hold 320,600 1.5\n"
        "drag 10,20 30,40 0.25\n"
        "expect Lv.5 reached\n"
        "monkey 200\n");
    ASSERT_TRUE(s.error.empty()) << s.error;
    ASSERT_EQ(s.commands.size(), 6u);
    EXPECT_EQ(s.commands[1].target.path, "TabBar/Shop");
    EXPECT_EQ(s.commands[1].line, 3);
    EXPECT_TRUE(s.commands[2].target.isPoint);
    EXPECT_DOUBLE_EQ(s.commands[2].seconds, 1.5);
    EXPECT_FLOAT_EQ(s.commands[3].to.y, 40);
    // The text runs to the end of the line, spaces included.
    EXPECT_EQ(s.commands[4].text, "Lv.5 reached");
    EXPECT_EQ(s.commands[5].count, 200);
}

TEST(PlaytestScript, NamesTheLineOfABadCommand) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"start\nfly 3\n", "line 2: unknown command 'fly'"},   {"wait\n", "line 1: wait takes seconds"},
        {"wait -1\n", "line 1: wait takes seconds"},           {"tap 1,x\n", "line 1: bad target '1,x'"},
        {"drag 1,2 Shop 1\n", "line 1: drag takes X,Y X,Y S"}, {"monkey 2.5\n", "line 1: monkey takes a count"},
        {"back now\n", "line 1: back takes no argument"},      {"tapif 3,4\n", "line 1: tapif takes a named target"},
    };
    for (auto& c : cases) {
        auto s = ParseScript(c.script);
        EXPECT_EQ(s.error, c.error) << c.script;
        // One bad line empties the whole result: the valid "start" before "fly 3" is dropped too.
        EXPECT_TRUE(s.commands.empty());
    }
}

}  // namespace
}  // namespace playtest

/*
 * Checks that records declared with KELVAND_JSON_RECORD write to JSON, read back and merge into an
 * object that already holds values. The two structs cover plain numbers, text, BigInt, DateTime, a
 * nested record and a list of records.
 */
#include "platform/core/json_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct Part {
    int id = 0;
    int level = 1;
    bool operator==(const Part&) const = default;
};
// The defaults matter: a member that the text leaves out keeps the value it had.
struct Sheet {
    std::string name = "table name";
    int exp = 0;
    BigInt gold = 5;
    DateTime until;
    Part main;
    std::vector<Part> parts;
};
// The order of names here is the order in the written text.
KELVAND_JSON_RECORD(Part, id, level)
KELVAND_JSON_RECORD(Sheet, name, exp, gold, until, main, parts)

TEST(JsonRecord, WritesMembersInOrderAndReadsThemBack) {
    Sheet s;
    s.exp = 7;
    s.gold = *BigInt::Parse("123456789012345678901234567890");
    s.until = DateTime(2026, 1, 5, 12);
    s.main = {3, 4};
    s.parts = {{1, 2}, {5, 6}};
    const std::string text = WriteJson(s);
    // BigInt is written as a quoted string, which keeps every digit; reading also takes a plain
    // number, as the next test does with 12.
    EXPECT_EQ(text,
              R"({"name":"table name","exp":7,"gold":"123456789012345678901234567890","until":"2026-01-05 12:00:00",)"
              R"("main":{"id":3,"level":4},"parts":[{"id":1,"level":2},{"id":5,"level":6}]})");
    auto back = ReadJson<Sheet>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gold, s.gold);
    EXPECT_EQ(back->until, s.until);
    EXPECT_EQ(back->main, s.main);
    EXPECT_EQ(back->parts, s.parts);
}

TEST(JsonRecord, ReadingIntoAnObjectKeepsWhatTheTextLeavesOut) {
    Sheet s;
    s.name = "from the tables";
    s.main = {9, 9};
    s.parts = {{1, 1}, {2, 2}, {3, 3}};
    // A null counts as left out, and the unknown "extra" is ignored.
    ASSERT_TRUE(ReadJsonInto(R"({"exp":40,"gold":12,"main":{"level":5},"parts":[{"id":8}],"name":null,"extra":1})", s));
    EXPECT_EQ(s.name, "from the tables");
    EXPECT_EQ(s.exp, 40);
    EXPECT_EQ(s.gold, 12);
    EXPECT_EQ(s.main, (Part{9, 5}));                  // nested records merge too
    EXPECT_EQ(s.parts, (std::vector<Part>{{8, 1}}));  // lists are read whole, elements from defaults

    ASSERT_TRUE(ReadJsonInto("", s));  // nothing stored: nothing changes
    EXPECT_EQ(s.exp, 40);
}

TEST(JsonRecord, AFailureKeepsWhatWasReadAndSaysWhy) {
    Sheet s;
    std::string error;
    // "gold" stands between "exp" and "main" in both the text and the record, so the fault leaves
    // the first read and the second untouched.
    EXPECT_FALSE(ReadJsonInto(R"({"exp":3,"gold":"12x","main":{"id":2}})", s, &error));
    EXPECT_EQ(s.exp, 3);      // read before the fault
    EXPECT_EQ(s.main.id, 0);  // after it
    EXPECT_NE(error.find("12x"), std::string::npos);
    error.clear();
    EXPECT_FALSE(ReadJsonInto("{not json", s, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ReadJson<Sheet>("[1,2]"));
    // Empty text is a failure here, though ReadJsonInto accepts it as no change.
    EXPECT_FALSE(ReadJson<Sheet>(""));
    EXPECT_FALSE(ReadJson<Sheet>(R"({"until":"2026-13-01 00:00:00"})"));
}

}  // namespace
}  // namespace engine

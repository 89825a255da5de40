/*
 * Feeds small texts to the CSV parser and compares the rows, covering quotes, line ends, the cell
 * limit and the trimming of empty lines.
 */
#include "foundation/data/csv_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CsvParser, CellRules) {
    // A line break inside quotes comes back as "\r\n" whichever form it had, and an empty line
    // gives a row without cells.
    struct Case {
        std::string text;
        CsvRows rows;
    } cases[] = {
        {"a,\"b,c\",d", {{"a", "b,c", "d"}}},
        {"\"\"\"hi\"\"\"", {{"\"hi\""}}},
        {"a b\"c", {{"a b\"c"}}},
        {"\"ab\"cd,e\"", {{"abcd,e"}}},  // the quote after ab is dropped and the value stays quoted
        {"a,", {{"a", ""}}},
        {",,", {{"", "", ""}}},
        {"a\n\nb\n", {{"a"}, {}, {"b"}}},
        {"x,\"one\rtwo\"\r\ny", {{"x", "one\r\ntwo"}, {"y"}}},
        {"x,\"one\ntwo", {{"x", "one\r\ntwo\r\n"}}},  // left open at the end of the file
        {"a\r\nb\rc", {{"a"}, {"b"}, {"c"}}},
    };
    for (auto& c : cases)
        EXPECT_EQ(CsvParser{}.Parse(c.text), c.rows) << c.text;
}

TEST(CsvParser, KeepsTheFirstThousandCellsAndTrimsOnlyWhenAsked) {
    std::string wide;
    for (int i = 0; i < 1005; ++i)
        wide += std::to_string(i) + ",";
    // The last comma would otherwise open one more, empty cell.
    wide.pop_back();
    CsvRows rows = CsvParser{}.Parse(wide);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 1000u);
    EXPECT_EQ(rows[0].back(), "999");

    CsvParser trimming;
    trimming.TrimTrailingEmptyLines = true;
    // The row "," holds two empty cells and still counts as empty, so both rows after "a" are
    // trimmed.
    EXPECT_EQ(trimming.Parse("a\n\n,\n").size(), 1u);
    EXPECT_EQ(CsvParser{}.Parse("a\n\n,\n").size(), 3u);
}

}  // namespace

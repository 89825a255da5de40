/*
 * Covers text and number helpers together with the loader of the global constants. The number
 * tests install a hostile process-wide locale and expect parsing and formatting to ignore it. The
 * loader test writes its own table with one unreadable cell and checks which constants were set
 * before the exception stopped it.
 */
#include "foundation/data/global.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <locale>
#include <string>

#include "foundation/data/data_xls.h"
#include "foundation/data/number_text.h"
#include "platform/core/big_int.h"
#include "platform/core/composite_format.h"
#include "platform/core/date_time.h"

namespace {

// The count runs up from {0} and stops at the first missing index, wherever the placeholders
// stand: "{0}{2}" gives 1, "{1}" gives 0.
TEST(Global, CountsPlaceholdersInARowFromZero) {
    struct Case {
        const char* text;
        int count;
    } cases[] = {{"Lv.{0}", 1}, {"{0}/{1}", 2}, {"{1}", 0}, {"{1} of {0}", 2}, {"{0}{2}", 1}, {"none", 0}};
    for (auto c : cases)
        EXPECT_EQ(Global::CountArguments(c.text), c.count) << c.text;
    // A lone "0" counts as empty, but "00" does not.
    EXPECT_TRUE(Global::IsNullOrEmpty("0"));
    EXPECT_TRUE(Global::IsNullOrEmpty(""));
    EXPECT_FALSE(Global::IsNullOrEmpty("00"));
}

/// Decimal commas and dots between thousands, as many devices write numbers.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(Global, FloatsReadTheSameUnderEveryLocale) {
    // The locale owns the facet and deletes it, so there is no matching delete here. The previous
    // global locale is put back at the end because later tests share it.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(ParseFloatText("1.5"), 1.5f);
    EXPECT_EQ(ParseFloatText(" -2 "), -2.0f);
    EXPECT_FALSE(ParseFloatText("1,5"));
    EXPECT_FALSE(ParseFloatText("nan"));
    EXPECT_FALSE(ParseFloatText(""));
    // What is written reads back the same way.
    EXPECT_EQ(engine::FormatText("{0}", 1.5f), "1.5");
    EXPECT_EQ(engine::FormatText("{0:N0}", int64_t(1234567)), "1,234,567");
    EXPECT_EQ(Global::ConvertSIPrefixes(engine::BigInt(1260)), "1.3K");
    auto moment = engine::DateTime::Parse("2026-03-01 05:00:00");
    ASSERT_TRUE(moment);
    EXPECT_EQ(moment->ToString(), "2026-03-01 05:00:00");
    std::locale::global(before);
}

TEST(Global, ABadCellStopsTheLoaderAndKeepsTheLaterConstants) {
    auto dir = std::filesystem::temp_directory_path() / ("kelvand_global_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "table");
    {
        // The inner block closes the stream, so the rows are on disk before the loader reads them.
        std::ofstream f(dir / "table" / "Global_Variable.u8csv");
        // Each good row holds its own number plus 100, so a constant's value tells its row: 106
        // came from row 6, 121 from row 21.
        for (int row = 0; row < 46; ++row)
            f << "k,name,note," << (row == 9 ? "many" : std::to_string(row + 100)) << "\n";
    }
    DataXls::Reset();
    DataXls::SetDataFolder(dir.string());
    Global::Reset();
    EXPECT_THROW(Global::LoadGlobalTableData(), std::invalid_argument);
    EXPECT_EQ(Global::T_START_GOLD, 106);
    EXPECT_EQ(Global::T_START_DIVINE, 121);  // rows 18 to 21 are read before row 9
    EXPECT_EQ(Global::T_MAX_LEVEL, 50);      // the bad row keeps its starting value
    EXPECT_EQ(Global::T_Max_Have_Rune_Square, 0);
    Global::Reset();
    DataXls::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace

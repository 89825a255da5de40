/*
 * Checks FormatText, which fills {index,width:format} placeholders, first for syntax, then for
 * faulty text, number formats and independence from the global locale. Faulty text never throws in
 * these cases: the whole input comes back unchanged, so a bad string stays visible.
 */
#include "platform/core/composite_format.h"

#include <gtest/gtest.h>

#include <locale>
#include <limits>

namespace engine {
namespace {

// Doubled braces stand for single ones, so "{{{0}}}" is an escaped brace, a placeholder and
// another escaped brace. A positive width pads on the left, a negative one on the right.
TEST(CompositeFormat, PlaceholdersEscapesAndAlignment) {
    EXPECT_EQ(FormatText("Lv.{0}", 7), "Lv.7");
    EXPECT_EQ(FormatText("{1}/{0} {1}", 10, "x"), "x/10 x");
    EXPECT_EQ(FormatText("{{{0}}}", 5), "{5}");
    EXPECT_EQ(FormatText("[{0,4}][{0,-4}]", 12), "[  12][12  ]");
    EXPECT_EQ(FormatText("[{0,3}]", "한"), "[  한]");  // width counts characters, not bytes
    EXPECT_EQ(FormatText("no arguments {{}}"), "no arguments {}");
    EXPECT_EQ(FormatText("{0} {1} {2}", true, std::string("s"), DateTime(2026, 1, 5)), "True s 2026-01-05 00:00:00");
}

TEST(CompositeFormat, MalformedTextIsShownAsItStands) {
    // The one argument is 5, so "{1}" fails for want of a second argument, while the others fail
    // on their syntax or format.
    for (const char* text : {"{0", "{", "}", "a}b", "{1}", "{x}", "{-1}", "{0:N0", "{0,}", "{0,x}", "{0:Q}", "{0:N100}",
                             "{0:0.0.0}", "{0:00,}", "{0:G3}", "{ 0}", "{0:{}"})
        EXPECT_EQ(FormatText(text, 5), text);
    EXPECT_EQ(FormatText("{0:D3}", 2.5), "{0:D3}");  // D takes whole numbers only
    EXPECT_EQ(FormatText("{0:X}", -1), "{0:X}");
    // One bad placeholder spoils the whole text: the valid {0:N0} is left unfilled as well.
    EXPECT_EQ(FormatText("{0:N0} {1}", 1), "{0:N0} {1}");
}

TEST(CompositeFormat, NumberFormats) {
    // FormatArg lets one table mix integers, floats, BigInt and text. In custom patterns a 0
    // forces a digit and a # shows one only if needed, so 3.0 under "0.##" is "3" and 0.5 under
    // "#.#" is ".5". Rounding can add a digit: 999.999 under F1 becomes 1000.0. NaN and text pass
    // through whatever the format.
    struct Case {
        const char* format;
        FormatArg value;
        const char* expected;
    } cases[] = {
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N0}", -1234, "-1,234"},
        {"{0:N0}", 999, "999"},
        {"{0:N0}", 1234.5, "1,235"},
        {"{0:N0}", BigInt::Parse("-123456789012345678901234").value(), "-123,456,789,012,345,678,901,234"},
        {"{0:N}", 1234.5, "1,234.50"},
        {"{0:N2}", 0.125, "0.13"},
        {"{0:F1}", 1.26f, "1.3"},
        {"{0:F1}", 1.24f, "1.2"},
        {"{0:F1}", 999.999, "1000.0"},
        {"{0:F1}", 0.25, "0.3"},  // halves round away from zero
        {"{0:F1}", -0.25, "-0.3"},
        {"{0:F1}", -0.04, "0.0"},  // no minus on a zero
        {"{0:F0}", 2.5, "3"},
        {"{0:F1}", 0.15, "0.2"},  // as the number reads, not as the nearest double lies (0.1499...)
        {"{0:F2}", 1.005, "1.01"},
        {"{0:F1}", 1e20, "100000000000000000000.0"},
        {"{0:F3}", 1e-7, "0.000"},
        {"{0:N1}", 9.96f, "10.0"},
        {"{0:F2}", 7, "7.00"},
        {"{0:F}", 1.0, "1.00"},
        {"{0:00}", 5, "05"},
        {"{0:00}", 123, "123"},
        {"{0:00}", 5.5, "06"},
        {"{0:00}", -5, "-05"},
        {"{0:0.0}", 3.14159, "3.1"},
        {"{0:0.##}", 3.10, "3.1"},
        {"{0:0.##}", 3.0, "3"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#.#}", 0.5, ".5"},
        {"{0:D4}", -42, "-0042"},
        {"{0:X6}", 0x7EE2FF, "7EE2FF"},
        {"{0:x}", 255u, "ff"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 0.1, "0.1"},
        {"{0}", 1.5, "1.5"},
        {"{0}", 100.0, "100"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        {"{0}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {"{0:N0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"{0:N0} items", "text ignores formats", "text ignores formats items"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(c.format, c.value), c.expected) << c.format;
}

// A global locale that writes "1.234,5" must not leak into the game's numbers.
struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // A char of value 3, not the digit: groups of three.
    std::string do_grouping() const override { return "\3"; }
};

TEST(CompositeFormat, IgnoresTheGlobalLocale) {
    // The locale takes ownership of the new facet and deletes it, so there is no delete here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
    const std::string text = FormatText("{0:N1} {1:F2} {2} {3:N0}", 1234.5, 0.5, 2.5, 1234567);
    // Restored before the check, so neither a failure message nor a later test runs under the
    // changed locale.
    std::locale::global(previous);
    EXPECT_EQ(text, "1,234.5 0.50 2.5 1,234,567");
}

}  // namespace
}  // namespace engine

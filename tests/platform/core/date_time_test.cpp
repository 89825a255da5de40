/*
 * Checks DateTime's text form, calendar arithmetic and link to the clock. Values are whole local
 * seconds counted from 1970, and results outside years 1 to 9999 throw.
 */
#include "platform/core/date_time.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/clock.h"

namespace engine {
namespace {

// A date without a time reads as midnight, the only shortening accepted.
TEST(DateTime, ReadsAndWritesTheOneForm) {
    auto t = DateTime::Parse("2026-01-05 12:34:56");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ToString(), "2026-01-05 12:34:56");
    EXPECT_EQ(t->ToDateString(), "2026-01-05");
    EXPECT_EQ(t->Year(), 2026);
    EXPECT_EQ(t->Month(), 1);
    EXPECT_EQ(t->Day(), 5);
    EXPECT_EQ(t->Hour(), 12);
    EXPECT_EQ(t->Minute(), 34);
    EXPECT_EQ(t->Second(), 56);
    EXPECT_EQ(t->DayOfWeek(), 1);  // a Monday
    EXPECT_EQ(DateTime::Parse("2026-01-05")->ToString(), "2026-01-05 00:00:00");
    EXPECT_EQ(DateTime::Parse("0001-01-01 00:00:00"), DateTime::MinValue());
    EXPECT_EQ(DateTime::Parse("9999-12-31 23:59:59"), DateTime::MaxValue());
}

// Fields must have full width, ASCII digits and real calendar values, with nothing before or
// after. The leap rule covers centuries: 2000 divides by 400 and has a 29 February, 1900 does not.
TEST(DateTime, RejectsEverythingElse) {
    for (const char* text : {"", "2026-1-05", "2026/01/05", "2026-01-05T12:00:00", "2026-01-05 12:00", "2026-02-29",
                             "2024-13-01", "2024-00-10", "0000-01-01", "2026-01-05 24:00:00", "2026-01-05 12:60:00",
                             " 2026-01-05", "2026-01-05 12:00:00 ", "01/05/2026 12:00:00", "２０２６-01-05"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    EXPECT_TRUE(DateTime::Parse("2024-02-29"));
    EXPECT_TRUE(DateTime::Parse("2000-02-29"));
    EXPECT_FALSE(DateTime::Parse("1900-02-29"));
}

TEST(DateTime, ArithmeticCrossesMonthsYearsAndLeapDays) {
    DateTime t(2024, 2, 28, 23, 0, 0);
    EXPECT_EQ(t.AddHours(1).ToString(), "2024-02-29 00:00:00");
    EXPECT_EQ(t.AddDays(2).ToString(), "2024-03-01 23:00:00");
    EXPECT_EQ(DateTime(2025, 12, 31, 23, 59, 59).AddSeconds(1).ToString(), "2026-01-01 00:00:00");
    EXPECT_EQ(DateTime(2026, 1, 1).AddMinutes(-1).ToString(), "2025-12-31 23:59:00");
    // Fractions of a day count: 0.5 is 43200 seconds.
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(0.5).ToString(), "2026-01-01 12:00:00");
    EXPECT_EQ(DateTime(2026, 3, 1, 8, 30).Date().ToString(), "2026-03-01 00:00:00");
    // An hour before 1970 is -3600 seconds. Date has to round down to -86400; cutting towards zero
    // would land on 1970-01-01.
    EXPECT_EQ(DateTime(1969, 12, 31, 23).Date().ToString(), "1969-12-31 00:00:00");
    EXPECT_EQ(DateTime(2026, 1, 2) - DateTime(2026, 1, 1), 86400);
    EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 1, 0, 0, 1));
    // Both limits are themselves valid, so one step beyond is enough to throw.
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddDays(-1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 2, 30), std::out_of_range);
}

TEST(DateTime, NowIsTheClocksLocalTime) {
    ManualClock clock(DateTime(2026, 1, 5, 12).LocalSeconds());
    // 12:00:00 plus 90.4 s is 12:01:30.4, and Now drops the fraction.
    clock.Advance(90.4);
    EXPECT_EQ(DateTime::Now(clock).ToString(), "2026-01-05 12:01:30");
    EXPECT_EQ(DateTime::FromLocalSeconds(0).ToString(), "1970-01-01 00:00:00");
}

}  // namespace
}  // namespace engine

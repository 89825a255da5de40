/*
 * Converts calendar fields to one count of seconds since 1970-01-01 and back. The constructor
 * validates the fields and goes through DaysFromCivil; the getters split the count with FloorDiv,
 * and year, month and day are worked out afresh by CivilFromDays on each call. Adding time works
 * on the count alone, with Checked holding the result to the allowed years. Parse answers bad text
 * with an empty optional, where the constructor and the additions throw.
 */
#include "platform/core/date_time.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/core/numbers.h"

namespace engine {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kMaxSeconds = 253402300799;  // 9999-12-31 23:59:59

// Days since 1970-01-01 of a proleptic Gregorian date, counting in 400-year eras from 0000-03-01 so that
// the leap day falls at the end of each counted year.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    // Months run from March as 0, and the fraction gives the days before each: 31 for April, 61
    // for May.
    const int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The last number moves day 0 to 1970-01-01, which comes out as 4 * 146097 + 135080 - 719468 =
    // 0.
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing. On the era's last day, 146096, this gives year 399,
    // where a plain division by 365 would give 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Undoes the month formula of DaysFromCivil: day 31 gives month 1, April, and day 1.
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The month is tested before DaysInMonth, which uses it as an array index.
bool ValidDate(int y, int mo, int d, int h, int mi, int s) {
    return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInMonth(y, mo) && h >= 0 && h < 24 &&
           mi >= 0 && mi < 60 && s >= 0 && s < 60;
}

// Rounds down where plain division rounds towards zero. One second before 1970 is day -1 at
// 23:59:59, not day 0 with a negative time.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Reads exactly `width` digits at text[pos].
std::optional<int> Digits(std::string_view text, size_t pos, size_t width) {
    if (pos + width > text.size()) return std::nullopt;
    int v = 0;
    for (size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!ValidDate(year, month, day, hour, minute, second)) throw std::out_of_range("no such date");
    seconds_ = DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::MaxValue() {
    // The bool only selects the private constructor, which takes the seconds unchecked.
    return DateTime(kMaxSeconds, true);
}

DateTime DateTime::Checked(int64_t seconds) {
    if (seconds < kYearOneSeconds || seconds > kMaxSeconds) throw std::out_of_range("date out of range");
    return DateTime(seconds, true);
}

DateTime DateTime::FromLocalSeconds(int64_t seconds) {
    return Checked(seconds);
}

DateTime DateTime::Now(const Clock& clock) {
    return FromLocalSeconds(clock.LocalSeconds());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr size_t kDateLength = 10, kDateTimeLength = 19;
    // The length settles which form is read and keeps the fixed positions below in range.
    if (text.size() != kDateLength && text.size() != kDateTimeLength) return std::nullopt;
    auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    if (!y || !mo || !d || text[4] != '-' || text[7] != '-') return std::nullopt;
    int h = 0, mi = 0, s = 0;
    if (text.size() == kDateTimeLength) {
        auto hh = Digits(text, 11, 2), mm = Digits(text, 14, 2), ss = Digits(text, 17, 2);
        if (!hh || !mm || !ss || text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
        h = *hh, mi = *mm, s = *ss;
    }
    // Tested here so that "2026-02-30" gives nothing; the constructor would throw.
    if (!ValidDate(*y, *mo, *d, h, mi, s)) return std::nullopt;
    return DateTime(*y, *mo, *d, h, mi, s);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::string DateTime::ToDateString() const {
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

int DateTime::Year() const {
    return static_cast<int>(CivilFromDays(FloorDiv(seconds_, kSecondsPerDay)).year);
}
int DateTime::Month() const {
    return CivilFromDays(FloorDiv(seconds_, kSecondsPerDay)).month;
}
int DateTime::Day() const {
    return CivilFromDays(FloorDiv(seconds_, kSecondsPerDay)).day;
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDaySeconds() / 3600);
}
int DateTime::Minute() const {
    return static_cast<int>(TimeOfDaySeconds() / 60 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDaySeconds() % 60);
}

int DateTime::DayOfWeek() const {
    constexpr int64_t kThursday = 4;  // 1970-01-01
    int64_t days = FloorDiv(seconds_, kSecondsPerDay);
    // The second remainder lifts negative results: day -5 gives -1, then 6, a Saturday.
    return static_cast<int>(((days + kThursday) % 7 + 7) % 7);
}

DateTime DateTime::Date() const {
    // Needs no range check, as the earliest date is itself a midnight.
    return DateTime(seconds_ - TimeOfDaySeconds(), true);
}

int64_t DateTime::TimeOfDaySeconds() const {
    return seconds_ - FloorDiv(seconds_, kSecondsPerDay) * kSecondsPerDay;
}

DateTime DateTime::AddSeconds(double seconds) const {
    double target = static_cast<double>(seconds_) + RoundHalfEven(seconds);
    // Written as a negation so that NaN fails too. It must come before the cast, which is
    // undefined for a double that int64_t cannot hold.
    if (!(target >= double(kYearOneSeconds) && target <= double(kMaxSeconds)))
        throw std::out_of_range("date out of range");
    return Checked(static_cast<int64_t>(target));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddSeconds(minutes * 60.0);
}
DateTime DateTime::AddHours(double hours) const {
    return AddSeconds(hours * 3600.0);
}
DateTime DateTime::AddDays(double days) const {
    // Converted before any rounding, so half a day adds 43200 seconds.
    return AddSeconds(days * double(kSecondsPerDay));
}

std::ostream& operator<<(std::ostream& out, const DateTime& v) {
    return out << v.ToString();
}

}  // namespace engine

#pragma once
// A local date and time to the second, with no time zone: the game's dates are the player's wall-clock dates.
// Written and read one way whatever the locale: "2026-01-05" and "2026-01-05 12:00:00".

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Clock;

class DateTime {
public:
    /// 0001-01-01 00:00:00, the earliest date.
    DateTime() = default;
    /// Throws std::out_of_range for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    /// From seconds since 1970-01-01 00:00:00 local, as Clock::LocalSeconds gives them.
    static DateTime FromLocalSeconds(int64_t seconds);
    static DateTime Now(const Clock& clock);
    /// Reads either written form; a date alone is its midnight. Anything else gives nothing.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "2026-01-05 12:00:00".
    std::string ToString() const;
    /// "2026-01-05".
    std::string ToDateString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    /// Midnight of the same day.
    DateTime Date() const;
    /// Seconds since midnight.
    int64_t TimeOfDaySeconds() const;
    int64_t LocalSeconds() const { return seconds_; }

    // Fractions are rounded to the nearest second. A result outside year 1 to 9999 throws std::out_of_range.
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;

    /// Seconds from b to a.
    friend int64_t operator-(const DateTime& a, const DateTime& b) { return a.seconds_ - b.seconds_; }
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    explicit DateTime(int64_t seconds, bool) : seconds_(seconds) {}
    static DateTime Checked(int64_t seconds);

    static constexpr int64_t kYearOneSeconds = -62135596800;  // 0001-01-01 relative to 1970-01-01
    int64_t seconds_ = kYearOneSeconds;
};

/// Its text, for test failures and logs.
std::ostream& operator<<(std::ostream& out, const DateTime& v);

}  // namespace engine

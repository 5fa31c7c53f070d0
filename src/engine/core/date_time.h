#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A point of local time, packed as the count of 100 ns ticks since 0001-01-01.
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  ///< The end of the year 9999.

    int64_t ticks = 0;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// "2026-03-04T10:00:00"
    static std::optional<DateTime> Parse(std::string_view text);
    /// The device's clock. The game asks `Clock::Now` instead.
    static DateTime FromSystem();

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    /// 0 is Sunday.
    int DayOfWeek() const { return int((ticks / kTicksPerDay + 1) % 7); }
    int Hour() const { return int(ticks / kTicksPerSecond / 3600 % 24); }
    int Minute() const { return int(ticks / kTicksPerSecond / 60 % 60); }
    int Second() const { return int(ticks / kTicksPerSecond % 60); }
    /// The midnight that began this day.
    DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
    double SecondsSince(DateTime earlier) const { return double(ticks - earlier.ticks) / kTicksPerSecond; }
    /// The form that `Parse` reads.
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine

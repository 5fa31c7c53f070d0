/*
 * Converts between ticks and calendar dates by counting days from 0001-01-01 with `std::chrono`.
 * The date getters go through `Calendar`, and `Parse` checks itself by a round trip through `From`
 * and `ToString`.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day Calendar(DateTime time) {
    return kFirstDay + chrono::days(time.ticks / DateTime::kTicksPerDay);
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // Nothing is range-checked here: an hour of 24 lands on the next day.
    int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count();
    return {days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year, month, day, hour, minute, second;
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute,
                    &second) != 6)
        return {};
    DateTime time = From(year, month, day, hour, minute, second);
    // Writing the time back rejects what `sscanf` lets through, such as trailing text, missing
    // zeros or 2026-02-30, which comes back as 2026-03-02. Year 0 gives negative ticks.
    if (time.ticks < 0 || time.ToString() != text) return {};
    return time;
}

DateTime DateTime::FromSystem() {
    timespec now{};
    std::timespec_get(&now, TIME_UTC);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // `tm_year` counts from 1900 and `tm_mon` from 0.
    DateTime whole =
        From(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return {whole.ticks + now.tv_nsec / 100};
}

int DateTime::Year() const {
    return int(Calendar(*this).year());
}

int DateTime::Month() const {
    return int(unsigned(Calendar(*this).month()));
}

int DateTime::Day() const {
    return int(unsigned(Calendar(*this).day()));
}

int DateTime::DayOfYear() const {
    // The first of January is day 1, so the first of February is 31 + 1 = 32.
    return int((ticks - From(Year(), 1, 1).ticks) / kTicksPerDay) + 1;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Clamping the change before rounding, and `ticks` before adding, keeps the sum within twice
    // `kMaxTicks`, which still fits in 64 bits.
    double change = std::clamp(seconds * kTicksPerSecond, -double(kMaxTicks), double(kMaxTicks));
    return {std::clamp<int64_t>(std::clamp<int64_t>(ticks, 0, kMaxTicks) + std::llround(change), 0, kMaxTicks)};
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace engine

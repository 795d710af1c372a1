#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, to the microsecond.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromSeconds(double seconds) {
        return TimeSpan(static_cast<std::int64_t>(seconds * kSecond));
    }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// The parts of the span as a clock shows them: 26.5 hours are 1 day, 2 hours and 30 minutes.
    constexpr int Days() const { return static_cast<int>(m_Ticks / kDay); }
    constexpr int Hours() const { return static_cast<int>(m_Ticks % kDay / kHour); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks % kHour / kMinute); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks % kMinute / kSecond); }

    constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / kHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / kMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / kSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): misreads the generated code

private:
    static constexpr std::int64_t kSecond = 1'000'000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

    explicit constexpr TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}

    std::int64_t m_Ticks = 0;
};

/// A date and time as the device's own clock shows it, without a time zone.
class DateTime {
public:
    /// The start of 1970.
    constexpr DateTime() = default;
    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "2026-03-21 22:05:00"; any other form, or a moment that does not exist, gives nothing.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToText() const;

    /// The midnight with which this day began.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(m_SinceEpoch + span); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(m_SinceEpoch - span); }
    constexpr TimeSpan operator-(DateTime other) const { return m_SinceEpoch - other.m_SinceEpoch; }
    auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr): misreads the generated code

private:
    explicit constexpr DateTime(TimeSpan sinceEpoch) : m_SinceEpoch(sinceEpoch) {}

    TimeSpan m_SinceEpoch;
};

}  // namespace engine

#include "engine/device/date_time.h"

#include <charconv>
#include <chrono>

#include <fmt/core.h>

namespace engine {

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return DateTime(TimeSpan::FromDays(static_cast<double>(date.time_since_epoch().count())) +
                    TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute) + TimeSpan::FromSeconds(second));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kForm = "YYYY-MM-DD hh:mm:ss";
    if (text.size() != kForm.size()) return std::nullopt;
    const auto field = [&](std::string_view letters) {
        const std::string_view digits = text.substr(kForm.find(letters), letters.size());
        unsigned value = 0;
        std::from_chars(digits.begin(), digits.end(), value);
        return static_cast<int>(value);
    };
    // Anything malformed or out of range comes back as another text.
    const DateTime moment = Of(field("YYYY"), field("MM"), field("DD"), field("hh"), field("mm"), field("ss"));
    return moment.ToText() == text ? std::optional(moment) : std::nullopt;
}

std::string DateTime::ToText() const {
    const std::chrono::year_month_day date(std::chrono::sys_days(std::chrono::days(Date().m_SinceEpoch.Days())));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), Hour(), Minute(),
                       Second());
}

DateTime DateTime::Date() const {
    const DateTime midnight(TimeSpan::FromDays(m_SinceEpoch.Days()));
    return midnight <= *this ? midnight : midnight - TimeSpan::FromDays(1);
}

}  // namespace engine

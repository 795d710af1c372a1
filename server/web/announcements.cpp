/*
 * Answers three fixed script paths from the settings alone; the two daily ones share one pick by
 * the day of the year.
 */
#include "web/announcements.h"

#include <ctime>

#include <fmt/core.h>

namespace pelmora::server {
namespace {

template <class Entry>
const Entry& OfToday(const std::vector<Entry>& entries) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The day counts from 0 and turns at local midnight: with 3 entries, day 31 gives entry 1. An
    // empty list would divide by zero, so the callers check first.
    return entries[local.tm_yday % entries.size()];
}

}  // namespace

std::optional<std::string> Announcement(const ServerSettings& settings, std::string_view path) {
    if (path == "/CheckVersion_Pelmora.php") return settings.version;
    if (path == "/PelmoraCodes/GetDailyMatch.php") {
        if (settings.dailyMatches.empty()) return "";
        const DailyMatch& match = OfToday(settings.dailyMatches);
        return fmt::format("{},{},{}", match.ownKit, match.opponentKit, match.message);
    }
    if (path == "/PelmoraCodes/GetMessage.php") {
        if (settings.messages.empty()) return "";
        const DailyMessage& message = OfToday(settings.messages);
        return fmt::format("{},{},{}", message.text, message.type, message.picture);
    }
    return std::nullopt;
}

}  // namespace pelmora::server

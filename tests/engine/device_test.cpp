/*
 * Checks four small parts on their own: date arithmetic and parsing, the desktop device's id, the
 * ad network that never has an ad, and the analytics log. The tests that write to disk do so in
 * temporary folders.
 */
#include <gtest/gtest.h>

#include "engine/device/analytics_file.h"
#include "engine/device/desktop_device.h"
#include "engine/device/no_ad_network.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using pelmora::test::TemporaryFolder;

TEST(DateTime, CountsAcrossDaysAndLeapYearsAndReadsOnlyRealMoments) {
    const DateTime start = DateTime::Parse("2028-02-28 22:05:09").value();
    // 2028 is a leap year: 24 hours lead to 29 February 22:05:09, and the other 2.5 pass midnight
    // into 1 March.
    const DateTime later = start + TimeSpan::FromHours(26.5);
    EXPECT_EQ(later.ToText(), "2028-03-01 00:35:09");
    EXPECT_EQ(later.Date(), DateTime::Of(2028, 3, 1));
    const TimeSpan span = later - start;
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes()), std::tuple(1, 2, 30));
    // Half a second before the epoch is rounded down to 23:59:59, not towards zero, which would
    // give midnight.
    EXPECT_EQ((DateTime() - TimeSpan::FromSeconds(0.5)).ToText(), "1969-12-31 23:59:59");

    for (const char* text : {"", "2026-02-29 10:00:00", "2026-13-01 10:00:00", "2026-03-21 24:00:00",
                             "2026-03-21T10:00:00", "21/03/2026 10:00:00", "2026-03-21 10:00:-1"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DesktopDevice, KeepsItsIdWithItsDataFolderAndIsOnlineOverLoopback) {
    const TemporaryFolder mine, other;
    const DesktopDevice device(mine.Path(), "1.0.0");
    EXPECT_EQ(device.DeviceId(), DesktopDevice(mine.Path(), "1.0.0").DeviceId());
    EXPECT_NE(device.DeviceId(), DesktopDevice(other.Path(), "1.0.0").DeviceId());
    EXPECT_EQ(device.GetReachability(), Reachability::LocalNetwork);
}

TEST(NoAdNetwork, FailsARequestAtTheNextPollSoThatRetryingCannotLoop) {
    NoAdNetwork network;
    int errors = 0;
    // The handler asks again from within itself. Were a request failed at once, this would recurse
    // without end, so the error has to wait for Poll, and a request made during a poll for the
    // next one.
    std::function<void(const std::string&)> retry = [&](const std::string&) {
        ++errors;
        network.Request(AdKind::RewardedVideo, "zone", {.onError = retry});
    };
    network.Request(AdKind::RewardedVideo, "zone", {.onError = retry});
    network.Request(AdKind::Interstitial, "nobody listens", {});
    EXPECT_EQ(errors, 0);
    network.Poll();
    EXPECT_EQ(errors, 1);
    network.Poll();
    EXPECT_EQ(errors, 2);
}

TEST(AnalyticsFile, AppendsEachEventOnce) {
    const TemporaryFolder folder;
    AnalyticsFile analytics(folder.Path());
    analytics.ReportEvent("match", {{"mode", "online"}, {"ai", false}});
    analytics.SendEventsBuffer();
    analytics.ReportEvent("quit", {});
    analytics.SendEventsBuffer();
    // The keys come out sorted, "ai" before "mode", and the second send must not write the first
    // event again.
    EXPECT_EQ(pelmora::test::FileText(folder.Path() + "/analytics.jsonl"),
              R"({"event":"match","parameters":{"ai":false,"mode":"online"}})"
              "\n"
              R"({"event":"quit","parameters":{}})"
              "\n");
}

}  // namespace
}  // namespace engine

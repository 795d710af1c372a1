/*
 * Replaces the phone with plain public members: the game's questions are answered from them, and
 * its requests to share or open something are appended to lists for a test to read. Nothing leaves
 * the process. Time stands still unless m_Clock is set or Advance is called, which makes anything
 * that depends on the clock repeatable.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/device/device.h"

namespace pelmora {

/// A device whose every answer is chosen from outside, and which keeps what it was asked to do.
class SimulatedDevice final : public engine::Device {
public:
    struct Share {
        std::string subject, text;
    };
    struct Link {
        // Kept in the order of the calls, rating pages and ordinary links in one list.
        std::string link;
        std::string storeApplication;  ///< empty unless it was opened as a rating page
    };

    engine::Platform m_Platform = engine::Platform::Desktop;
    bool m_Internet = true;
    std::string m_DeviceId = "simulated-device";
    std::string m_AppVersion = "1.0.0";
    engine::DateTime m_Clock = engine::DateTime::Of(2026, 3, 21, 12);
    std::vector<Share> m_Shares;
    std::vector<Link> m_OpenedLinks;

    // Advance(90) puts the clock a minute and a half on; a negative number would turn it back.
    void Advance(double seconds) { m_Clock = m_Clock + engine::TimeSpan::FromSeconds(seconds); }

    engine::Platform GetPlatform() const override { return m_Platform; }
    engine::Reachability GetReachability() const override {
        // The only two answers given: being online is always reported as a local network.
        return m_Internet ? engine::Reachability::LocalNetwork : engine::Reachability::NotReachable;
    }
    std::string DeviceId() const override { return m_DeviceId; }
    std::string AppVersion() const override { return m_AppVersion; }
    engine::DateTime Now() const override { return m_Clock; }

    void ShareText(const std::string& subject, const std::string& text) override {
        m_Shares.push_back({subject, text});
    }
    void OpenLink(const std::string& link) override { m_OpenedLinks.push_back({link, ""}); }
    void OpenRatingPage(const std::string& storeApplication, const std::string& link) override {
        m_OpenedLinks.push_back({link, storeApplication});
    }
};

}  // namespace pelmora

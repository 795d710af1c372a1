#pragma once

#include <string>

#include "engine/device/device.h"

namespace engine {

/// A computer: its id is kept in the data folder, it shares to the clipboard and hands links to the system.
class DesktopDevice final : public Device {
public:
    DesktopDevice(const std::string& dataFolder, std::string appVersion);

    Platform GetPlatform() const override { return Platform::Desktop; }
    Reachability GetReachability() const override;
    std::string DeviceId() const override { return m_DeviceId; }
    std::string AppVersion() const override { return m_AppVersion; }
    DateTime Now() const override;

    void ShareText(const std::string& subject, const std::string& text) override;
    void OpenLink(const std::string& link) override;
    void OpenRatingPage(const std::string& storeApplication, const std::string& link) override;

private:
    std::string m_DeviceId, m_AppVersion;
};

}  // namespace engine

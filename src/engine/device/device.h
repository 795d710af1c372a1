#pragma once

#include <string>

#include "engine/device/date_time.h"

namespace engine {

enum class Platform { Desktop, Android };
enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// What the game asks of the machine it runs on. Reached by Shared<Device>(); main thread only.
class Device {
public:
    virtual ~Device() = default;

    virtual Platform GetPlatform() const = 0;
    bool IsAndroid() const { return GetPlatform() == Platform::Android; }

    virtual Reachability GetReachability() const = 0;

    /// The same text at every run on this device.
    virtual std::string DeviceId() const = 0;
    virtual std::string AppVersion() const = 0;

    /// The local date and time. The player can set it forward and back.
    virtual DateTime Now() const = 0;

    virtual void ShareText(const std::string& subject, const std::string& text) = 0;
    virtual void OpenLink(const std::string& link) = 0;

    /// Has the store application of that package name ask for a rating of the game at `link`.
    virtual void OpenRatingPage(const std::string& storeApplication, const std::string& link) = 0;
};

}  // namespace engine

#include "engine/device/desktop_device.h"

#include <ctime>
#include <utility>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/secrets.h"

namespace engine {
namespace {

constexpr std::size_t kIdBytes = 8;

std::string KeptDeviceId(const std::string& path) {
    std::string id = ReadFile(path).value_or("");
    id.erase(id.find_last_not_of(" \r\n") + 1);
    if (!id.empty()) return id;
    id = RandomSecret(kIdBytes);
    ReplaceFile(path, id + "\n");
    return id;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::string& dataFolder, std::string appVersion)
    : m_DeviceId(KeptDeviceId(dataFolder + "/device-id")), m_AppVersion(std::move(appVersion)) {}

Reachability DesktopDevice::GetReachability() const {
    ifaddrs* interfaces = nullptr;
    // Where the system will not say, the connection itself has to find out.
    if (getifaddrs(&interfaces) != 0) return Reachability::LocalNetwork;
    // Loopback counts too: the services may run on this very machine.
    bool up = false;
    for (const ifaddrs* each = interfaces; each && !up; each = each->ifa_next) up = (each->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return up ? Reachability::LocalNetwork : Reachability::NotReachable;
}

DateTime DesktopDevice::Now() const {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return DateTime() + TimeSpan::FromSeconds(static_cast<double>(now.tv_sec + local.tm_gmtoff)) +
           TimeSpan::FromSeconds(static_cast<double>(now.tv_nsec) / 1e9);
}

void DesktopDevice::ShareText(const std::string& /*subject*/, const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) LogError("The text could not be copied: {}", SDL_GetError());
}

void DesktopDevice::OpenLink(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) LogError("{} could not be opened: {}", link, SDL_GetError());
}

void DesktopDevice::OpenRatingPage(const std::string& /*storeApplication*/, const std::string& link) {
    OpenLink(link);
}

}  // namespace engine

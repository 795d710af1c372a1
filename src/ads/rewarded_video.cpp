/*
 * Links the screens to the video objects of the current scene; a screen subscribes first, so that
 * its reward is heard when a requested video ends.
 */
#include "ads/rewarded_video.h"

#include "ads/tapsell_plus_control.h"
#include "engine/device/device.h"

namespace pelmora {

TapsellVideoObject& Placement(std::string_view key) {
    // Needs a TapsellPlusControl whose OnCreate has run, and a key that it listed.
    return *TapsellPlusControl::m_Current->m_VideoObjectsList.at(std::string(key));
}

void SubscribeToVideo(std::string_view key, Callback<> grant) {
    Placement(key).OnHandleReward.Subscribe(std::move(grant));
}

void RequestVideo(std::string_view key, const Callback<>& grant, NoticeLife notice) {
    if (!Shared<Device>().IsAndroid()) {
        grant();
    } else if (RequireInternet(notice)) {
        Placement(key).RequestVideoAd();
    }
}

std::string_view VideoIcon() {
    return Shared<Device>().GetPlatform() == Platform::Android ? "icons/video" : "";
}

}  // namespace pelmora

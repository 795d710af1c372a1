/*
 * Handles the taps of the extra reward window: on Android it requests a video, and elsewhere it
 * shows a notice in the window instead.
 */
#include "menus/progression/random_reward_ui.h"

#include "ads/rewarded_video.h"
#include "ads/tapsell_video_object.h"
#include "data/sound_gallery.h"
#include "engine/device/device.h"

namespace pelmora {

void RandomRewardUI::OnFirstFrame() {
    SubscribeToVideo(placement::kRandomRewardPack, {*this, &RandomRewardUI::HandleGetRandomReward});
}

void RandomRewardUI::BtnWatchVideo() {
    if (Shared<Device>().GetPlatform() == Platform::Android) {
        Placement(placement::kRandomRewardPack).RequestVideoAd();
    } else {
        m_TimePanel->SetActive(true);
    }
}

void RandomRewardUI::BtnClose() {
    SoundGallery::PlaySound("button32");
    // Hides the window but does not remove it, so its state, such as an opened notice, remains.
    SetActive(false);
}

}  // namespace pelmora

/*
 * Switches the free-coin button between an offer and a countdown, and pays out when the video
 * reports its reward. A tap opens the offer dialog, whose callback requests the video, and the
 * reward handler then grants the coins.
 */
#include "menus/free_rewards/free_coin_button.h"

#include "ads/rewarded_video.h"
#include "data/sound_gallery.h"
#include "menus/free_rewards/free_rewards.h"
#include "ui/dialogs/messages.h"

namespace pelmora {
namespace {

constexpr Message kFreeCoinOffer{35, 21};
constexpr Color kWaitingTint = Color::Grey(0.5f);

}  // namespace

void FreeCoinButton::OnFirstFrame() {
    SubscribeToVideo(placement::kFreeCoin, {*this, &FreeCoinButton::HandleGetFreeCoin});
    OnFrame();
}

void FreeCoinButton::OnFrame() {
    const VideoCycle cycle = VideoCycle::FreeCoins();
    // Asking can change state: once the wait is over, this zeroes the seen count, saves it and
    // restarts the timer.
    const bool available = cycle.IsAvailable();
    m_Button->interactable = available;
    m_Video->color = available ? kWhite : kWaitingTint;
    m_Flash->SetActive(available);
    m_Pulse->SetEnabled(available);
    m_TimeBar->SetActive(!available);
    if (available) return;
    // The pulse may have been stopped in mid-swing, so the button is put back to its normal size.
    m_Button->Owner().scale = Vec3(1);
    m_Time->SetText(cycle.Countdown());
}

void FreeCoinButton::Btn_FreeCoin() {
    onPress();
    ShowDialog(UIMessage_B::kWatchVideo, kFreeCoinOffer).f_Clicked_WatchVideoToUnlock = {
        *this, &FreeCoinButton::WatchCoinReward};
    SoundGallery::PlaySound("pop1");
}

bool FreeCoinButton::WatchCoinReward() {
    RequestVideo(placement::kFreeCoin, {*this, &FreeCoinButton::HandleGetFreeCoin});
    return true;
}

void FreeCoinButton::HandleGetFreeCoin() {
    GrantFreeCoins();
}

}  // namespace pelmora

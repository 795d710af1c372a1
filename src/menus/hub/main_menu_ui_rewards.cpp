/*
 * Runs the hub's two video prizes, the box and the wheel, through one set of functions that take a
 * TimedPrize record. A tap opens the prize's screen if one is pending, or offers a video if the
 * timer has run out. The video's handler calls Grant, which counts the prize, saves, shows its
 * screen and restarts the timer. RefreshFreeRewards draws the buttons and the total from the same
 * counters and timers, so nothing about a prize's state is kept in the hub itself.
 */
#include "ads/rewarded_video.h"
#include "data/sound_gallery.h"
#include "menus/free_rewards/free_rewards.h"
#include "menus/hub/main_menu_ui.h"
#include "ui/dialogs/messages.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

/// A prize that one video earns, after which its timer has to run out.
struct TimedPrize {
    // Names the DataStorage counter of this prize. Being a pointer to member, it lets both prizes
    // share the functions below.
    int DataStorage::*pending;
    const char* screen;
    int timerPosition;
    const char* timerTitle;
    Message offer;
    const char* offerPicture;
};

constexpr TimedPrize kBox{&DataStorage::m_RandomReward, "RandomBoxUI", timer::kRandomBox,
                          timer::kRandomBoxTitle,       {25, 2},       "MessageImageFade_2"};
constexpr TimedPrize kSpin{&DataStorage::m_RewardWheelCount, "RewardWheelUI", timer::kRewardWheel,
                           timer::kRewardWheelTitle,         {26, 1},         "MessageImageFade_1"};

// Returns a reference into the shared DataStorage, so an increment changes the player's data at
// once in memory, though it is stored only by SaveData.
int& Pending(const TimedPrize& prize) {
    return Shared<DataStorage>().*prize.pending;
}

void OpenOrOffer(const TimedPrize& prize, Callback<> watchVideo) {
    // A pending prize comes before the timer, so it can be opened while the timer still runs. With
    // none pending and time left, neither branch is taken and the tap only plays the sound.
    if (Pending(prize) > 0) {
        UISystem::ShowUI(prize.screen);
    } else if (TimerTitled(prize.timerTitle).IsOver()) {
        auto& offer =
            *UISystem::ShowMessage_B("UIMessage_B", UIMessage_B::kWatchVideo, MessageText(prize.offer.text), nullptr);
        offer.ShowPicture(prize.offerPicture, MessagePicture(prize.offer.picture));
        offer.f_Clicked_WatchVideoToUnlock = std::move(watchVideo);
    }
    SoundGallery::PlaySound("pop1");
}

void Grant(const TimedPrize& prize) {
    ++Pending(prize);
    // The timer stores its start at once, so the prize must not wait for a later save.
    Shared<DataStorage>().SaveData();
    // A video that was given up on may still come, and pay while the prize of the next one is on show.
    if (!UISystem::FindOpenUIByName(prize.screen)) UISystem::ShowUI(prize.screen);
    TimeControl::m_Main->m_TimeInstances.at(prize.timerPosition)->Reset();
}

void ShowState(Button& button, const TimedPrize& prize) {
    const TimeControlInstance& wait = TimerTitled(prize.timerTitle);
    // Exactly one of three states holds, and each has its own image. With 2 pending, the count is
    // shown and the button works even if the timer runs. With 0 pending and time left, the button
    // is locked and counts down. With 0 pending and the timer over, it shows the video image.
    const bool pending = Pending(prize) > 0, waiting = !pending && !wait.IsOver();
    const Object& parts = button.Owner();
    button.interactable = !waiting;
    UISystem::FindImage(parts, "img-countback")->SetActive(pending);
    UISystem::FindImage(parts, "img-video")->SetActive(!pending && !waiting);
    UISystem::FindImage(parts, "img-time")->SetActive(waiting);
    UISystem::FindText(parts, "text-count")->SetNumber(Pending(prize));
    if (waiting) UISystem::FindText(parts, "text-time")->SetText(CountdownText(wait.TimeLeft()));
}

}  // namespace

void MainMenuUI::SubscribeToFreeRewards() {
    // These are the same handlers that the two Watch methods pass to RequestVideo, so a prize is
    // granted in the same way by either route.
    SubscribeToVideo(placement::kRandomLuckBall, {*this, &MainMenuUI::HandleGetFreeRandomReward});
    SubscribeToVideo(placement::kRewardWheel, {*this, &MainMenuUI::HandleGetFreeRewardWheel});
}

void MainMenuUI::RefreshFreeRewards() {
    ShowState(*m_RandomRewardButton, kBox);
    ShowState(*m_RewardWheelButton, kSpin);
    // One box and two spins show 3. At zero the label's parent is hidden, not just the number.
    const int pending = Pending(kBox) + Pending(kSpin);
    m_PendingRewards->SetNumber(pending);
    m_PendingRewards->Owner().Parent()->SetActive(pending > 0);
}

void MainMenuUI::Btn_RandomReward() {
    BtnExitRewardsPanel();
    OpenOrOffer(kBox, {*this, &MainMenuUI::WatchUnlockRewardBoxVideo});
}

void MainMenuUI::Btn_RewardWheel() {
    BtnExitRewardsPanel();
    OpenOrOffer(kSpin, {*this, &MainMenuUI::WatchUnlockRewardWheelVideo});
}

bool MainMenuUI::WatchUnlockRewardBoxVideo() {
    RequestVideo(placement::kRandomLuckBall, {*this, &MainMenuUI::HandleGetFreeRandomReward});
    return true;
}

bool MainMenuUI::WatchUnlockRewardWheelVideo() {
    RequestVideo(placement::kRewardWheel, {*this, &MainMenuUI::HandleGetFreeRewardWheel});
    return true;
}

void MainMenuUI::HandleGetFreeRandomReward() {
    Grant(kBox);
}

void MainMenuUI::HandleGetFreeRewardWheel() {
    Grant(kSpin);
}

}  // namespace pelmora

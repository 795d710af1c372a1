/*
 * Counts a level's corn up a bar, raises a reward box at each mark passed, may offer a video for
 * one more box, and then lets the player open those won. The panel moves from kCounting to
 * kChoosing to kDone, or straight to kDone without a box. The count, the skip button and the
 * video's callbacks can all end the counting, so HandleEnd acts only while that state lasts.
 */
#include "leftovers/corn_bar_panel.h"

#include <algorithm>

#include "ads/rewarded_video.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

// The stop mark follows the real ones, so that IsJustShort can read a next mark even when every
// box is won.
constexpr int kFirstMarkPercent = 50, kSecondMarkPercent = 70, kStopMark = 1'000'000;
/// The most points that a video makes up for.
constexpr int kVideoReach = 49;
constexpr Message kExtraPrize{32, 19};

constexpr int kManyPoints = 200;
constexpr float kSlowPointSeconds = 0.06f, kQuickPointSeconds = 0.006f;
constexpr float kLeadInSeconds = 1, kSecondEffectSeconds = 0.2f, kMarkSeconds = 0.4f, kSettleSeconds = 0.1f,
                kLeadOutSeconds = 1, kBoxSaveSeconds = 1, kBoxRestSeconds = 1;

constexpr float kEmptyBarPitch = 1.8f, kLastSparkFill = 0.94f;
constexpr float kShakeDegrees = 0.5f, kShakeRate = 40;
constexpr Color kUnreachedMark = Color::Grey(0.6f, 0.6f);
constexpr float kReachedMarkScale = 1.3f, kOuterBoxShift = 100;

}  // namespace

// The place of the bar's tip: a fill of 0.5 gives (23.5, 324.5). Clamping keeps it at the top when
// there is more corn than the bar holds.
Vec3 CornBarPanel::TipAt(float fill) {
    constexpr Vec3 kFoot{-10, -11, 0}, kRise{67, 671, 0};
    return kFoot + kRise * Clamp01(fill);
}

void CornBarPanel::OnFirstFrame() {
    SetState(kCounting);
    m_CornCount->SetNumber(levelCornCount);
    // Whole-number division rounds down: a maximum of 45 puts the marks at 22, 31 and 45.
    rewardPoints = {maxCornCount * kFirstMarkPercent / 100, maxCornCount * kSecondMarkPercent / 100, maxCornCount,
                    kStopMark};
    m_BoxActiveCount = 0;
    for (int box = 0; box < kBoxes; ++box) {
        // The boxes won are settled before the animation starts, so skipping it changes nothing
        // about the result.
        if (levelCornCount >= rewardPoints[box]) ++m_BoxActiveCount;
        m_RewardPointCounts[box]->SetNumber(rewardPoints[box]);
        m_RewardPointImages[box]->color = kUnreachedMark;
        if (box < std::ssize(m_RewardSprites)) m_Rewards[box]->m_RewardImage->picture = m_RewardSprites[box];
    }
    m_CornBar->fillAmount = 0;
    m_BarParticle1->Owner().position = m_BarParticle1->Owner().scale = Vec3(0);
    PauseEffects();
    HandleUnitUpgrade();
    Run(Co_Count());
    SubscribeToVideo(placement::kFreeCorn, {*this, &CornBarPanel::HandleWatchedVideo});
}

void CornBarPanel::OnFrame() {
    m_CornBarBase->Owner().rotation = {0, 0, m_ShakeBase ? kShakeDegrees * std::sin(kShakeRate * GameTime()) : 0};
}

Routine CornBarPanel::Co_Count() {
    // Large counts run ten times as fast: 150 points wait about 9 seconds in all, and 500 at most
    // about 3, besides the pauses at marks.
    const float secondsPerPoint = levelCornCount < kManyPoints ? kSlowPointSeconds : kQuickPointSeconds;
    co_await Seconds(kLeadInSeconds);
    AudioSource& sound = CountingSound();
    sound.clip = m_LoopSound;
    sound.loop = true;
    sound.SetPitch(kEmptyBarPitch);
    sound.Play();
    co_await Co_StartEffects();

    int passed = 0;
    // Runs up to and including the total, so a mark equal to it is still reached. It ends early
    // once every mark is passed.
    for (int counted = 0; counted <= levelCornCount && passed < kBoxes; ++counted) {
        ShowCount(counted);
        if (counted < rewardPoints[passed]) {
            co_await Seconds(secondsPerPoint);
            continue;
        }
        ReachRewardPoint(passed++);
        co_await Seconds(kMarkSeconds);
        // ReachRewardPoint paused the sound and stopped the effects, so both are started again
        // here.
        sound.Resume();
        co_await Co_StartEffects();
    }
    // Corn beyond the last mark is not counted down one by one, so the number is set to zero at
    // once.
    if (passed == kBoxes) m_CornCount->SetNumber(0);

    StopEffects();
    co_await Seconds(kSettleSeconds);
    // The state stays kCounting while the offer is open; watching or declining then leads to
    // HandleEnd.
    if (IsJustShort()) {
        ShowVideoPanel();
        co_return;
    }
    co_await Seconds(kLeadOutSeconds);
    HandleEnd();
}

Routine CornBarPanel::Co_StartEffects() {
    m_CornParticle1->Play();
    co_await Seconds(kSecondEffectSeconds);
    m_CornParticle2->Play();
    m_ShakeBase = true;
}

void CornBarPanel::ShowCount(int counted) {
    // The lower bound of 1 avoids dividing by zero when the maximum is 0.
    const float fill = static_cast<float>(counted) / static_cast<float>(std::max(maxCornCount, 1));
    m_CornBar->fillAmount = fill;
    m_CornCount->SetNumber(levelCornCount - counted);
    m_BarParticle1->Owner().position = TipAt(fill);
    m_BarParticle1->Owner().scale = Vec3(fill);
    if (fill > kLastSparkFill) m_BarParticle1->Stop();
    CountingSound().SetPitch(kEmptyBarPitch + fill);
}

void CornBarPanel::ReachRewardPoint(int num) {
    PauseEffects();
    CountingSound().Pause();
    m_Rewards[num]->ActivateReward(RewardPumpkin_A::kWithFanfare);
    m_RewardPointImages[num]->color = kWhite;
    m_RewardPointImages[num]->Owner().scale = Vec3(kReachedMarkScale);
}

void CornBarPanel::PauseEffects() {
    m_ShakeBase = false;
    m_CornParticle1->Stop();
    m_CornParticle2->Stop();
}

void CornBarPanel::StopEffects() {
    PauseEffects();
    m_BarParticle1->Stop();
    CountingSound().Stop();
}

bool CornBarPanel::IsJustShort() const {
    // With marks at 50, 70 and 100, a count of 60 is 10 short of the next box and gets the offer.
    // With marks at 100, 140 and 200, a count of 45 is 55 short and does not.
    const int missing = rewardPoints[m_BoxActiveCount] - levelCornCount;
    return m_BoxActiveCount < kBoxes && missing > 0 && missing <= kVideoReach;
}

// Also the way on after a video that never came.
void CornBarPanel::BtnSkip() {
    if (m_PanelState != kCounting) return;
    // The counting routine must stop first, or it would run on and reach its own ending after this
    // one.
    StopRoutines();
    StopEffects();
    if (IsJustShort()) {
        ShowVideoPanel();
    } else {
        HandleEnd();
    }
}

void CornBarPanel::BtnClose() {
    UISystem::RemoveUI(Owner());
}

void CornBarPanel::ShowVideoPanel() {
    UIMessage_B& offer =
        *UISystem::ShowMessage_B("UIMessage_B", UIMessage_B::kWatchVideoNo, MessageText(kExtraPrize.text), nullptr);
    offer.ShowPicture("MessageImage_Pumpkins", MessagePicture(kExtraPrize.picture));
    UISystem::FindImage(offer.Owner(), "MessageImage_Pumpkins_Glow")->SetActive(true);
    offer.f_Clicked_WatchVideoToUnlock = {*this, &CornBarPanel::WatchExtraCornVideo};
    offer.f_Clicked_No = offer.f_Clicked_Exit = {*this, &CornBarPanel::CancelVideo};
}

bool CornBarPanel::WatchExtraCornVideo() {
    RequestVideo(placement::kFreeCorn, {*this, &CornBarPanel::HandleWatchedVideo});
    return true;
}

bool CornBarPanel::CancelVideo() {
    HandleEnd();
    return true;
}

void CornBarPanel::HandleWatchedVideo() {
    // This handler is passed both when subscribing and with the request. The first call leaves
    // kCounting, so a second, or one after the offer was declined, adds no box.
    if (m_PanelState != kCounting) return;
    m_BoxActiveCount = std::min(m_BoxActiveCount + 1, kBoxes);
    HandleEnd();
}

void CornBarPanel::HandleEnd() {
    if (m_PanelState != kCounting) return;
    // Without a box there is nothing to choose, so the farewell comes at once.
    if (m_BoxActiveCount == 0) return SetState(kDone);

    m_CounterBase->SetActive(false);
    m_RewardsBase->Owner().position = Vec3(0);
    for (int num = 0; const auto& box : m_Rewards) {
        box->Owner().scale = Vec3(1);
        // Boxes raised during the count are left alone. This raises those that a skip passed over
        // or the video added.
        if (num++ < m_BoxActiveCount && !box->m_IsActivated) box->ActivateReward(RewardPumpkin_A::kWithFanfare);
    }
    // Moves the first and last box 100 units towards each other.
    m_Rewards.front()->Owner().position.x += kOuterBoxShift;
    m_Rewards.back()->Owner().position.x -= kOuterBoxShift;
    SetState(kChoosing);
}

void CornBarPanel::SelectBox(int num) {
    // Boxes that were not won or are already opened ignore the tap.
    if (m_PanelState == kChoosing && num < m_BoxActiveCount && !m_BoxOpened.at(num)) Run(Co_OpenBox(num));
}

Routine CornBarPanel::Co_OpenBox(int num) {
    // Marked before the first wait, so a second tap while the box opens does not open it again.
    m_BoxOpened[num] = true;
    // Only the last box to be opened ends the panel, once its own two seconds are over.
    const bool isLast = ++m_BoxOpenedCounter == m_BoxActiveCount;
    m_Rewards[num]->OpenReward();
    co_await Seconds(kBoxSaveSeconds);
    m_DataStorage.SaveData();
    co_await Seconds(kBoxRestSeconds);
    if (isLast) SetState(kDone);
}

void CornBarPanel::SetState(State state) {
    m_PanelState = state;
    // Shows the one prompt whose index equals the state, so m_Prompts must be in the order of the
    // State values.
    for (int shownIn = 0; const auto& prompt : m_Prompts) prompt->SetActive(shownIn++ == state);
    if (state == kDone) m_Farewell->SetText(Localize(m_BoxActiveCount > 0 ? "points.done" : "points.no-box"));
}

}  // namespace pelmora

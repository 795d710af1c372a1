/*
 * Runs the daily rewards: the screen marks the current day as reached and creates a card per day,
 * and a card pays once its video has been watched. A tap only stores the card's index and requests
 * the video; the payment happens later in HandleGetDailyReward. All cards subscribe to the same
 * placement, so the stored index decides which of them answers.
 */
#include "menus/progression/daily_rewards_ui.h"

#include "ads/rewarded_video.h"
#include "data/sound_gallery.h"
#include "data/time_control.h"
#include "menus/progression/reward_payment.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {

void DailyRewardsBtn::OnFirstFrame() {
    Owner().Find<Label>("text-title")->SetText(TitleOf(*m_DRData));
    ShowRewardOnRow(Owner(), m_DRData->m_Reward);
    UpdateInfo();
    SubscribeToVideo(placement::kDailyReward, {*this, &DailyRewardsBtn::HandleGetDailyReward});
}

void DailyRewardsBtn::UpdateInfo() {
    // With day 5 current, day 3 is past and shows as missed unless its reward was taken, day 5 is
    // reached and offers the button until claimed, and day 7 is neither past nor reached and shows
    // the lock.
    const bool isPast = m_DRData->m_DayNum < m_DataStorage.m_DayNumInGame;
    Owner().FindObject("img-star")->SetActive(m_DRData->m_ReachedDay);
    Owner().FindObject("BtnGetReward")->SetActive(IsClaimable());
    Owner().FindObject("img-today")->SetActive(IsClaimable());
    Owner().FindObject("img-icon-deactivate")->SetActive(!IsClaimable());
    Owner().FindObject("img-taken")->SetActive(m_DRData->m_GotReward);
    // A day taken earlier in this run is shown as taken, not as missed.
    Owner().FindObject("img-past")->SetActive(isPast && !m_DRData->m_GotReward);
    Owner().FindObject("img-lock")->SetActive(!isPast && !m_DRData->m_ReachedDay);
}

void DailyRewardsBtn::BtnClicked() {
    if (!IsClaimable()) return;
    // Stored before the request, because the handler compares it with its own index when the video
    // ends.
    m_DataStorage.m_CurrentRewardVideoRequest = m_RewardBtnCounter;
    RequestVideo(placement::kDailyReward, {*this, &DailyRewardsBtn::HandleGetDailyReward});
    SoundGallery::PlaySound("pop1");
}

void DailyRewardsBtn::HandleGetDailyReward() {
    // Checking IsClaimable again stops a second call from paying twice: after the first one
    // m_GotReward is set.
    if (m_RewardBtnCounter != m_DataStorage.m_CurrentRewardVideoRequest || !IsClaimable()) return;
    PayListedReward(m_DRData->m_Reward);
    m_DRData->m_GotReward = true;
    m_DataStorage.m_GotDailyReward = true;
    TimeControl::m_Main->m_TimeInstances.at(timer::kDailyReward)->Reset();
    // The payment, both flags and the timer are dealt with before this, so one save covers the
    // whole claim.
    m_DataStorage.SaveData();
    UpdateInfo();
    UISystem::RemoveUI("DailyRewardUI");
}

void DailyRewardsUI::OnFirstFrame() {
    for (int i = 0; i < Contents::kRewardDays; ++i) {
        DailyRewardsData& day = m_Contents.m_DailyRewards[i];
        // Assigned for every day, not just set for the current one, so yesterday's mark is
        // cleared.
        day.m_ReachedDay = day.m_DayNum == m_DataStorage.m_DayNumInGame;

        auto& row = *Instantiate(m_DRBtnPrefab, "day", *m_ContentPart).Get<DailyRewardsBtn>();
        row.m_DRData = &day;
        row.m_RewardBtnCounter = i;
        m_Btns.emplace_back(row);
    }
}

void DailyRewardsUI::BtnClose() {
    UISystem::RemoveUI(Owner());
}

}  // namespace pelmora

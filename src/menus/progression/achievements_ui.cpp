/*
 * Fills the achievements list and pays for finished entries. The screen makes one row per
 * achievement and hands it a pointer into the shared contents, so a claim made on a row changes
 * the achievement itself and is then saved. Rows read that pointer from their first frame on,
 * which is why it is set straight after the row is created.
 */
#include "menus/progression/achievements_ui.h"

#include <algorithm>

#include "data/sound_gallery.h"
#include "engine/canvas/scroll_view.h"
#include "menus/progression/reward_payment.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {

void AchievementBtn::OnFirstFrame() {
    const AchievementData& data = *m_AchData;
    Owner().Find<Image>("img-icon")->picture = data.m_Icon;
    Owner().Find<Label>("text-title")->SetText(TitleOf(data));
    Owner().Find<Label>("text-desc")->SetText(InLanguage(data.m_Description, data.m_DescriptionEnglish));
    Owner().Find<Label>("text-count")->SetText(fmt::format("{} / {}", data.Counter, data.CounterMax));
    ShowRewardOnRow(Owner(), data.m_Reward);
    ShowProgress();
    UpdateInfo();
}

void AchievementBtn::ShowProgress() {
    // Raising the maximum to at least 1 avoids a division by zero. 3 of 10 fills 0.3 of the bar;
    // 12 of 10 is cut to a full bar, though the text still reads "12 / 10".
    const float share = static_cast<float>(m_AchData->Counter) / static_cast<float>(std::max(m_AchData->CounterMax, 1));
    Owner().Find<Image>("img-bar")->fillAmount = Clamp01(share);
}

void AchievementBtn::UpdateInfo() {
    Owner().FindObject("img-star")->SetActive(m_AchData->IsFinished());
    Owner().FindObject("BtnGetReward")->SetActive(m_AchData->IsClaimable());
    Owner().FindObject("img-taken")->SetActive(m_AchData->IsFinished() && m_AchData->m_GotReward);
    // The lock and the star are exact opposites, while the tick needs both a finished achievement
    // and a collected reward.
    Owner().FindObject("img-lock")->SetActive(!m_AchData->IsFinished());
}

void AchievementBtn::BtnClicked() {
    if (!m_AchData->IsClaimable()) return;
    PayListedReward(m_AchData->m_Reward);
    // Were it not marked as achieved, its next step would offer the reward again.
    m_AchData->m_Achieved = m_AchData->m_GotReward = true;
    // Saving comes after both the payment and the marks, so the stored data cannot hold the coins
    // or gems without the record that they were collected.
    m_DataStorage.SaveData();
    UpdateInfo();
    SoundGallery::PlaySound("pop1");
}

void AchievementsUI::OnFirstFrame() {
    auto& achievements = m_Contents.m_Achievements;
    for (int i = 0; i < std::ssize(achievements); ++i) {
        auto& row = *Instantiate(m_AchBtnPrefab, "achievement", *m_ContentPart).Get<AchievementBtn>();
        // The row keeps an address inside the container, so achievements must not be added or
        // removed while the screen is open.
        row.m_AchData = &achievements[i];
        row.m_RewardBtnCounter = i;
        m_Btns.emplace_back(row);
    }
    const auto finished = std::ranges::count_if(achievements, &AchievementData::IsFinished);
    m_FinishedCount->SetText(fmt::format("{} / {}", finished, achievements.size()));

    // Scrolls to the first claimable row in list order. With none, the list stays where it is.
    const auto waiting = std::ranges::find_if(m_Btns, [](const auto& row) { return row->m_AchData->IsClaimable(); });
    if (waiting != m_Btns.end()) m_ContentPart->Get<ScrollView>()->Reveal(*(*waiting)->Owner().Get<Element>());
}

void AchievementsUI::BtnClose() {
    UISystem::RemoveUI(Owner());
}

}  // namespace pelmora

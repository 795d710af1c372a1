/*
 * Runs the lucky box screen, from shuffling the prizes to paying the chosen one. The boxes light
 * up in turn, a tap starts the opening, and the prize is paid and announced two seconds later,
 * before the screen closes itself. Box, picture and prize share one index, so the shuffle has to
 * come before the pictures are set. Every way out goes through PayChosenBox, whose flag keeps it
 * to one payment.
 */
#include "menus/progression/random_box_ui.h"

#include <algorithm>

#include "data/sound_gallery.h"
#include "engine/core/random.h"
#include "menus/progression/reward_payment.h"
#include "ui/animation/tween.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr int kSwaps = 20;
constexpr float kSecondsPerBox = 0.1f, kOpeningSeconds = 2, kRewardSeconds = 2;
constexpr float kPassedOverAlpha = 0.3f, kFadeSpeed = 4;

}  // namespace

void RandomBoxUI::OnFirstFrame() {
    Shufle();
    for (int box = 0; box < Contents::kRewardBoxes; ++box) {
        m_RewardPumpkins[box]->m_RewardImage->picture = m_Rewards[box].m_Icon;
    }
    Run(Co_LightBoxes());
}

// Swaps within the screen's own copy of the prizes, so the shared contents keep their order.
// Drawing the same index twice just leaves that prize in place.
void RandomBoxUI::Shufle() {
    for (int swap = 0; swap < kSwaps; ++swap) {
        const int first = RandomInt(0, Contents::kRewardBoxes), second = RandomInt(0, Contents::kRewardBoxes);
        std::swap(m_Rewards[first], m_Rewards[second]);
    }
}

Routine RandomBoxUI::Co_LightBoxes() {
    for (const auto& box : m_RewardPumpkins) {
        co_await Seconds(kSecondsPerBox);
        // A box tapped early was already activated by Co_OpenBox and is skipped, so its opening is
        // not disturbed.
        if (!box->m_IsActivated) box->ActivateReward(RewardPumpkin_A::kQuietly);
    }
}

void RandomBoxUI::BtnBox(int num) {
    if (m_IsSelected) return;
    // Set before the routines start, so further taps are ignored. The number is stored next
    // because both the opening and the fade read it.
    m_IsSelected = true;
    m_SelectedBoxNum = num;
    Run(Co_OpenBox());
    Run(Tween(kFadeSpeed, [this](float progress) {
        m_Hint->Get<Element>()->alpha = 1 - progress;
        for (const auto& box : m_RewardPumpkins) {
            if (box == m_RewardPumpkins[m_SelectedBoxNum]) continue;
            // Halfway through, a box that was not chosen has an alpha of 0.65, and it ends at 0.3.
            box->Owner().Get<Element>()->alpha = Lerp(1.f, kPassedOverAlpha, progress);
        }
    }));
}

Routine RandomBoxUI::Co_OpenBox() {
    RewardPumpkin_A& box = *m_RewardPumpkins.at(m_SelectedBoxNum);
    // Chosen before its turn to light up, which would otherwise break off the opening.
    if (!box.m_IsActivated) box.ActivateReward(RewardPumpkin_A::kQuietly);
    box.OpenReward();
    co_await Seconds(kOpeningSeconds);
    GetReward();
    co_await Seconds(kRewardSeconds);
    BtnClose();
}

void RandomBoxUI::GetReward() {
    if (PayChosenBox()) AnnouncePrize(m_Rewards.at(m_SelectedBoxNum));
}

// Also called when the screen is disabled or the game quits, where nothing is announced. Paying,
// using up one box and saving go together; the count stops at 0.
bool RandomBoxUI::PayChosenBox() {
    if (!m_IsSelected || m_IsPaid) return false;
    m_IsPaid = true;
    PayPrize(m_Rewards.at(m_SelectedBoxNum));
    m_DataStorage.m_RandomReward = std::max(m_DataStorage.m_RandomReward - 1, 0);
    m_DataStorage.SaveData();
    return true;
}

void RandomBoxUI::BtnClose() {
    // Pays and announces at once if the player leaves during the opening. After a normal opening
    // it finds the prize paid and does nothing.
    GetReward();
    UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora

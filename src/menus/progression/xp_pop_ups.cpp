/*
 * Plays the two pop-ups that follow a gain of experience. StartUI stops a routine still running
 * and begins Co_Show anew, which fills the texts, animates and at last removes its own screen.
 * XPUpUI draws the last gain recorded by XPBarAdd, while LevelUpUI works out from the level the
 * reward that EarnXP has paid.
 */
#include "menus/progression/xp_pop_ups.h"

#include "data/sound_gallery.h"
#include "menus/progression/xp_bar_add.h"
#include "ui/animation/base_script_anim.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr Vec2 kAboveScreen{0, 100}, kInView{0, -160};
constexpr float kSlideSeconds = 0.5f;
constexpr int kGrowthFrames = 100;

}  // namespace

void XPUpUI::StartUI() {
    StopRoutines();
    Run(Co_Show());
}

Routine XPUpUI::Co_Show() {
    const XPBarAdd& rule = *XPBarAdd::Current;
    const auto need = static_cast<float>(rule.m_MaxXP);
    // Both shares are fixed before the first wait. With 30 points before, a gain of 60 and a need
    // of 120, the bar grows from 0.25 to 0.75.
    const float before = static_cast<float>(rule.m_LastXP) / need;
    const float after = static_cast<float>(rule.m_LastXP + rule.m_LastXPAdd) / need;
    m_CurrentLevelText->SetNumber(m_PlayerData.m_PlayerLevel);
    m_NextLevelText->SetNumber(m_PlayerData.m_PlayerLevel + 1);
    m_GainText->SetText(fmt::format("+{}", rule.m_LastXPAdd));

    BaseScriptAnim::MoveUIFromTo(*m_Base, kAboveScreen, kInView, kSlideSeconds);
    SetBarShare(before);
    co_await Seconds(0.2f);
    // Growth is counted in frames, about 1.7 seconds at 60 a second. The loop stops at 99
    // hundredths of the way, so the full share is set after it.
    for (int frame = 0; frame < kGrowthFrames; ++frame) {
        SetBarShare(Lerp(before, after, static_cast<float>(frame) / kGrowthFrames));
        co_await NextFrame();
    }
    SetBarShare(after);
    co_await Seconds(0.5f);
    BaseScriptAnim::MoveUIFromTo(*m_Base, kInView, kAboveScreen, kSlideSeconds);
    // Slightly longer than the slide of 0.5 seconds, so the screen is removed once it is out of
    // view.
    co_await Seconds(0.6f);
    UISystem::RemoveUI(Owner());
}

void XPUpUI::SetBarShare(float share) {
    // A width of 0 would mean "as wide as the picture".
    m_Bar->SetActive(share > 0);
    m_Bar->layout.size = {share * kFullBar.x, kFullBar.y};
}

void LevelUpUI::StartUI() {
    StopRoutines();
    Run(Co_Show());
}

Routine LevelUpUI::Co_Show() {
    const int level = m_PlayerData.m_PlayerLevel;
    // EarnXP has already raised the level, so the old one is one less.
    m_CurrentLevelText->SetNumber(level - 1);
    m_NextLevelText->SetNumber(level);
    const LevelReward reward = RewardForReaching(level);
    m_RewardImage->picture = FindPicture(reward.gems > 0 ? "icons/gem" : "icons/coin");
    // One of the two amounts is 0, so the sum is the amount paid.
    m_RewardText->SetNumber(reward.coins + reward.gems);

    // Raises 0 to 1 and leaves a larger count as it is, so level-ups do not add up. Saving before
    // the waits keeps the box if the pop-up is cut off.
    m_DataStorage.m_RandomReward = std::max(m_DataStorage.m_RandomReward, 1);
    m_DataStorage.SaveData();

    m_NextLevelText->SetActive(false);
    m_CurrentLevelText->SetActive(true);
    co_await Seconds(1);
    m_CurrentLevelText->SetActive(false);
    m_NextLevelText->SetActive(true);
    BaseScriptAnim::Grow(m_NextLevelText->Owner(), 1);
    SoundGallery::PlaySound("level-up");
    co_await Seconds(4);
    UISystem::RemoveUI(Owner());
}

}  // namespace pelmora

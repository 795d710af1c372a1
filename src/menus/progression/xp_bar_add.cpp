/*
 * Applies the experience rule: EarnXP adds a gain, takes a level if the need is met, pays for it,
 * opens the matching pop-up and saves. The need follows from the level and is refreshed on
 * creation and each frame.
 */
#include "menus/progression/xp_bar_add.h"

#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr int kFirstNeed = 100, kNeedPerLevel = 20;
constexpr int kLevelsPerGem = 3, kLevelsPerTier = 20, kCoinsPerTier = 10;

}  // namespace

LevelReward RewardForReaching(int level) {
    const int tier = level / kLevelsPerTier + 1;
    // Level 6 pays 1 gem, level 7 pays 10 coins and level 21, in the second tier, pays 2 gems. The
    // first test keeps level 0 from counting as a multiple of 3.
    if (level >= kLevelsPerGem && level % kLevelsPerGem == 0) return {.gems = tier};
    return {.coins = tier * kCoinsPerTier};
}

void XPBarAdd::OnCreate() {
    Current = this;
    UpdateNeed();
}

// What a large gain left over becomes a level here, without a reward.
void XPBarAdd::OnFirstFrame() {
    UpdateNeed();
    TryLevelUp();
    Save();
}

void XPBarAdd::EarnXP(int xpAmount) {
    // Recorded before TryLevelUp subtracts the need, because XPUpUI draws its bar from these
    // values.
    m_LastXP = m_DataStorage.m_PlayerXP;
    m_LastXPAdd = xpAmount;
    m_DataStorage.m_PlayerXP += xpAmount;
    const bool newLevel = TryLevelUp();
    if (newLevel) HandleLevelUpReward();
    UISystem::ShowUI(newLevel ? "LevelUpUI" : "XPUpUi");
    Save();
}

void XPBarAdd::HandleLevelUpReward() {
    const LevelReward reward = RewardForReaching(m_PlayerData.m_PlayerLevel);
    m_DataStorage.Coin += reward.coins;
    m_DataStorage.Gem += reward.gems;
}

void XPBarAdd::UpdateNeed() {
    m_MaxXP = kNeedPerLevel * m_PlayerData.m_PlayerLevel + kFirstNeed;
}

bool XPBarAdd::TryLevelUp() {
    if (m_DataStorage.m_PlayerXP < m_MaxXP) return false;
    ++m_PlayerData.m_PlayerLevel;
    // The surplus carries over: 130 against a need of 120 leaves 10.
    m_DataStorage.m_PlayerXP -= m_MaxXP;
    return true;
}

void XPBarAdd::Save() {
    m_PlayerData.SaveData();
    m_DataStorage.SaveData();
}

}  // namespace pelmora

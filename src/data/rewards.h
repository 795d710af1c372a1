#pragma once

#include <string>

#include "data/prelude.h"
#include "engine/render/picture.h"

namespace pelmora {

struct RewardData {
    std::string m_TitleFarsi = "coin";
    std::string m_TitleEnglish = "coin";
    std::string m_Type = "coin";  ///< "coin", "gem" or "nothing"
    int m_Number = 0;
    int m_Count = 10;
    Picture m_Icon;
    bool m_Aquired = false;

    bool PaysCoins() const { return m_Type == "coin"; }
    bool PaysGems() const { return m_Type == "gem"; }
};

/// One day of the daily-reward cycle.
struct DailyRewardsData {
    std::string m_TitleFarsi = "none";
    std::string m_TitleEnglish = "none";
    int m_DayNum = 0;
    RewardData m_Reward;
    bool m_ReachedDay = false;
    bool m_GotReward = false;  ///< taken in this run; not saved
};

struct AchievementData {
    std::string m_TitleFarsi = "none";
    std::string m_TitleEnglish = "none";
    std::string m_Description = "none";
    std::string m_DescriptionEnglish = "none";
    Picture m_Icon;
    int CounterMax = 10;
    int Counter = 0;
    RewardData m_Reward;
    bool m_Achieved = false;
    bool m_GotReward = false;

    bool IsFinished() const { return m_Achieved || Counter == CounterMax; }
    bool IsClaimable() const { return IsFinished() && !m_GotReward; }

    /// Counts one step; the last one makes the reward claimable. Kept by the next DataStorage::SaveData().
    void AddCount() {
        if (m_Achieved) return;
        Counter = Counter < CounterMax ? Counter + 1 : CounterMax;
        if (Counter < CounterMax) return;
        m_Achieved = true;
        m_GotReward = false;
    }
};

/// The places in Contents::m_Achievements, by what each counts.
namespace achievement {

inline constexpr int kOnlineWins = 0, kFlipShots = 1, kFirstDribbles = 2, kGoals = 3, kTrophies = 4, kTechniques = 5,
                     kWheelSpins = 6, kFullUpgrades = 7, kPowerShots = 8, kSecondDribbles = 9;
inline constexpr int kCount = 10;

}  // namespace achievement

}  // namespace pelmora

#pragma once

#include <array>
#include <string>

#include "data/contents.h"
#include "data/player_data.h"
#include "data/settings.h"

namespace pelmora {

/// The player's progress and settings. Screens change the fields and then call SaveData(), which also keeps what
/// is owned, upgraded and achieved in the catalogue.
struct DataStorage {
    static constexpr int kStartingCoins = 250;
    static constexpr int kMostCoinsPerSave = 30000, kMostGemsPerSave = 1000;
    /// The most of a balance or count that the game holds: beyond any real play, and low enough to add to.
    static constexpr int kHighestCount = 100'000'000;
    static bool IsCount(int value) { return value >= 0 && value <= kHighestCount; }

    /// A balance that has risen by more than its limit since the last save falls back to the saved one.
    void SaveData();
    /// The same without the limits, for balances that came from the player's account.
    void SaveDownloadedData();
    void LoadData();
    void ResetSaveData() { SaveData(); }

    bool CheckInternet() const;

    // Each of these saves. Spending stops at zero.
    void EarnXP(int xpAmount);
    void EarnCoin(int coinAmount);
    void SpendCoin(int coinAmount);
    void EarnGem(int gemAmount);
    void SpendGem(int gemAmount);

    PlayerData& m_PlayerData = Shared<PlayerData>();
    Contents& m_Contents = Shared<Contents>();
    bool m_BazaarBuildType = Shared<Settings>().bazaar.enabled;
    bool m_MyketBuildType = Shared<Settings>().myket.enabled;

    int Coin = kStartingCoins;
    int Gem = 0;
    int m_PlayerXP = 0;  ///< within the current level

    int m_KitNumber = 0;
    SquadNumbers m_PlayersNumber{0, 1, 2};
    int m_GKGlovesNum = 0;
    int m_ShoesNum = 0;
    int m_WristNum = 0;
    int m_ArmNum = 0;
    int m_FieldNumber = 0;
    int m_BallNumber = 0;
    int m_WeatherNumber = 0;

    int m_WinCount = 0;
    bool m_ShowTapsellErrorMessage = false;  ///< a failed video request has been handled in this run; not saved
    bool MuteMusic = false;
    bool m_UnlockFriendlyOnlineGame = false;
    bool FullVersion = false;        ///< no ads but rewarded videos
    bool m_PlayerCommented = false;  ///< has gone to rate the game
    bool m_UnlockCupByVideo = false;
    bool m_UnlockAsiaCupByVideo = false;
    bool m_UnlockEuroCupByVideo = false;
    bool m_UnlockCupForEver = false;
    bool m_UnlockAsiaCupForEver = false;
    bool m_GotDailyReward = false;      ///< today's has been offered or taken
    bool m_NotFirstTimeInGame = false;  ///< the tutorial has been offered
    bool m_DailyMessageMenuUI = false;  ///< shown in this run; not saved
    bool m_DailyMatchMenuUI = false;    ///< shown in this run; not saved

    std::array<int, 5> PowerCounts{};                          ///< the stock, by power number
    std::array<int, 2> PowerNums{power::kNone, power::kNone};  ///< chosen for the next match; not saved

    int m_RewardWheelCount = 0;           ///< spins waiting
    int m_RandomReward = 0;               ///< boxes waiting
    int VideoCountSeen = 0;               ///< free-coin videos since their timer restarted
    int m_PowersVideoCountSeen = 0;       ///< free-power videos likewise
    int m_DayNumInGame = 0;               ///< the day of the daily-reward cycle
    int m_CurrentRewardVideoRequest = 0;  ///< the day whose video is being watched; not saved
    std::string m_DailyCupPrizeDate;      ///< the last day on which the daily cup paid
    std::string m_SubscribeDate;
};

}  // namespace pelmora

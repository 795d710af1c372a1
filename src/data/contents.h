#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/items.h"
#include "data/list_index.h"
#include "data/rewards.h"
#include "engine/core/curve.h"

namespace pelmora {

/// The catalogue. Saves, database rows and peers name an item by its position, so a list only ever grows at its end.
struct Contents {
    static constexpr int kRewardDays = 10, kWheelSlices = 6, kRewardBoxes = 9;

    /// Reads the game's own catalogue, or the one in a folder. Anything bad is a DataError naming file and field.
    Contents();
    explicit Contents(const std::string& folder);

    /// Whether the number is a stock picture's, or kDrawnAvatar.
    bool IsPictureNumber(int number) const { return number == kDrawnAvatar || InList(number, m_PlayerAvatars); }
    bool IsAvatar(const AvatarPartNumbers& parts) const;

    std::array<AvatarPartList, kAvatarLayers> m_AvatarPartList;
    std::array<item::Power, power::kCount> m_Powers;
    std::vector<item::Ball> m_Balls;
    std::vector<item::Kit> m_Kits;
    std::vector<item::Kit> m_GKKits;  ///< indexed like m_Kits
    std::vector<item::Player> m_Players;
    std::vector<item::Accessory> m_Accessories;  ///< entry 0 is "none"
    std::vector<item::Stadium> m_Stadiums;
    std::vector<item::Weather> m_Weathers;
    std::array<DailyRewardsData, kRewardDays> m_DailyRewards;
    std::vector<Picture> m_PlayerAvatars;
    std::array<AchievementData, achievement::kCount> m_Achievements;
    std::vector<TemplateName> m_MenuList;
    std::vector<TemplateName> Prefab_Pickup_Resource;
    std::vector<std::string> m_ChatMessages;
    std::vector<std::string> m_ChatMessagesEnglish;  ///< indexed like m_ChatMessages
    std::vector<Picture> m_ChatEmojis;
    TemplateName m_BasePlayerPrefab;
    std::array<Color, 2> m_TeamColors;
    std::array<RewardData, kWheelSlices> m_WheelRewards;
    std::array<RewardData, kRewardBoxes> m_BoxRewards;
    TemplateName m_IcePrefab1;
    TemplateName m_IceBreakPrefab1;
    std::vector<std::string> m_RandomPlayerNames;
    std::vector<std::string> m_UpgradeTitles;
    std::vector<float> m_UpgradeMax;
    std::vector<int> m_UpgradePriceStart;
    std::vector<int> m_UpgradePriceAdd;
    Curve m_CamLerp;
};

}  // namespace pelmora

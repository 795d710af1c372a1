#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_types.h"

// The records behind the JSON columns of the player tables. Entry i of a list belongs to item i of the catalogue.
// FromJson gives no record for an empty text, leaves a member that the text lacks as constructed, and throws a
// DataError for anything malformed.
namespace pelmora {

struct DataBase_PlayerSoccerData {
    std::vector<bool> m_Unlocks;

    std::string ToJson() const;
    static std::optional<DataBase_PlayerSoccerData> FromJson(std::string_view text);
};

struct DataBase_ItemUpgradeData {
    std::vector<int> m_Levels;

    std::string ToJson() const;
    static std::optional<DataBase_ItemUpgradeData> FromJson(std::string_view text);
};

struct DataBase_PlayerAvatarParts {
    std::vector<int> m_PlayerAvatarParts{0};

    /// Nothing when the list is too short for a whole face; a DataError when a part is not in the catalogue.
    std::optional<AvatarPartNumbers> WholeAvatar() const;

    std::string ToJson() const;
    static std::optional<DataBase_PlayerAvatarParts> FromJson(std::string_view text);
};

struct DataBase_SoccerPlayerNums {
    std::vector<int> m_SoccerPlayersNum{0, 0, 0};

    std::string ToJson() const;
    static std::optional<DataBase_SoccerPlayerNums> FromJson(std::string_view text);
};

struct DataBase_PlayerAchievementData {
    std::vector<int> m_AchievementCounter{0};
    std::vector<bool> m_AchievementGotReward{false};
    std::vector<bool> m_AchievementAchieved{false};

    std::string ToJson() const;
    static std::optional<DataBase_PlayerAchievementData> FromJson(std::string_view text);
};

}  // namespace pelmora

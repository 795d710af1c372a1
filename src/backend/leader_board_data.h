#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/game_types.h"

namespace pelmora {

inline constexpr int kBoardRows = 10;

/// One row of a player board. Its picture number and avatar parts are in the catalogue.
struct LeaderBoardData {
    int m_PlayerNum = 0;  ///< the place on the board, from 0
    std::string m_PlayerName;
    std::string m_PlayerEmail;
    int m_PlayerLevel = 0;
    int m_WinCount = 0;
    int m_DailyWins = 0;
    int m_PlayerAvatarNum = 0;  ///< a stock picture, or kDrawnAvatar
    AvatarPartNumbers m_AvatarData{};

    /// One player's unusable picture must not cost everyone the board: it becomes the first stock picture.
    void SetPicture(int pictureNumber, std::string_view avatarPartsJson);
};

/// Whether the phone's player is on the board.
bool HasOwnRow(const std::vector<LeaderBoardData>& board);

}  // namespace pelmora

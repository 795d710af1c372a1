#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/game_types.h"
#include "data/prelude.h"
#include "engine/render/picture.h"

namespace pelmora {

/// The other side of the next match. Never saved.
struct OpponentData {
    int m_IconNum = 0;  ///< a stock picture, or kDrawnAvatar
    std::string m_PlayerName;
    std::string m_PlayerEmail;
    int m_PlayerLevel = 0;
    std::string m_PlayerID = "00";
    SquadNumbers m_PlayersNum{0, 1, 2};
    int m_KitNum = 0;
    int m_BallNum = 0;
    int m_FieldNum = 0;
    std::vector<int> m_PlayersLevel;
    std::string m_ClanName;
    std::array<bool, kClanSize> m_MembersOnline = kEveryoneOnline;
    AvatarPartNumbers m_AvatarParts{};
    Picture m_PlayerAvatarSprite;
};

}  // namespace pelmora

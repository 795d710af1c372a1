#pragma once

#include <vector>

#include "backend/leader_board_data.h"
#include "backend/web/rank_client.h"
#include "data/player_data.h"

namespace pelmora {

/// The ten best players and the player's own rank.
class DBRanks final : public RankClient {
public:
    static inline Handle<DBRanks> m_Main;

    void GetRanks();
    void GetPlayerRank();

    bool m_PlayerIsInTop = false;
    std::vector<LeaderBoardData> m_TopPlayersList;  ///< up to ten, the best first
    int m_PlayerRank = 0;                           ///< 1 is the best; 0 until it is known

private:
    void OnCreate() override { m_Main = this; }

    PlayerData& m_PlayerData = Shared<PlayerData>();
};

}  // namespace pelmora

#pragma once

#include <string>
#include <vector>

#include "backend/web/rank_client.h"
#include "data/rozede_player_data.h"

namespace pelmora {

struct DB_RankDataRozede {
    std::string name;
    int wins = 0, totalfightwins = 0;
};

struct RozedeLeaderBoardData {
    int m_GroupNum = 0;  ///< the place on the board, from 0
    std::string m_GroupName;
    std::string m_GroupID;  ///< empty when the reply does not say
    int m_GroupWinCount = 0;
    int m_TotalWinFightCount = 0;
};

/// The first ten of the reply's records. A DataError if one of them cannot be read.
std::vector<RozedeLeaderBoardData> ReadClanBoard(std::string_view reply);

/// The ten best clans and the rank of the player's own.
class DBRanksRozede final : public RankClient {
public:
    static inline Handle<DBRanksRozede> m_Main;

    DBRanksRozede() { m_RootURL += "RozedePelmora"; }

    void GetRanks();
    /// Also brings the clan's totals into the clan cache.
    void GetTeamRank();

    bool m_TeamIsInTop = false;
    std::vector<RozedeLeaderBoardData> m_TopTeamsList;
    int m_TeamRank = 0;  ///< 1 is the best; 0 until it is known

private:
    void OnCreate() override { m_Main = this; }
    void ReadTeamRank(const std::string& reply);

    RozedePlayerData& m_RozedePlayerData = Shared<RozedePlayerData>();
};

}  // namespace pelmora

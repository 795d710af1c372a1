#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/leader_board_data.h"

// The replies of the board scripts: one to ten JSON records with "|" between them. Anything else is a DataError.
namespace engine {
class DataNode;
}

namespace pelmora {

struct DB_RankData {
    std::string name, email;
    int wins = 0, level = 0, image = 0;
    std::string avatar;  ///< the JSON of a DataBase_PlayerAvatarParts
};

struct DB_DailyCupData {
    std::string name, email;
    int wins = 0;
};

std::vector<engine::DataNode> ReadBoardRecords(std::string_view reply);
std::vector<LeaderBoardData> ReadRankBoard(std::string_view reply);
std::vector<LeaderBoardData> ReadDailyCupBoard(std::string_view reply);

/// The rank, from 1, for a reply that counts those ranked above.
int ReadRank(std::string_view reply);

}  // namespace pelmora

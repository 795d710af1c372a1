/*
 * Fetches the board of the best clans and the standing of the player's own clan, each from its own
 * script. The board arrives as JSON records separated by '|', which ReadClanBoard turns into a
 * list; the standing is one JSON object, which ReadTeamRank splits between m_TeamRank and the clan
 * cache. Both requests use the group name in the cache, so that must be filled first.
 */
#include "clans/web/db_ranks_rozede.h"

#include <algorithm>

#include "backend/web/board_reply.h"
#include "engine/core/data_file.h"

namespace pelmora {
namespace {

/// The scripts send a count as a number or as a text of digits.
int Count(const DataNode& node) {
    const int count = node.IsText() ? ReplyNumber(node.Text()) : node.Int();
    if (count < 0) node.Fail("must not be negative");
    return count;
}

}  // namespace

std::vector<RozedeLeaderBoardData> ReadClanBoard(std::string_view reply) {
    std::vector<RozedeLeaderBoardData> board;
    for (const std::string& piece : SplitReply(reply, '|')) {
        const int place = static_cast<int>(board.size());
        // Leaves before parsing, so a broken record beyond the last row of the board can't fail
        // the whole reply.
        if (place == kBoardRows) break;
        const DataNode node = DataNode::Parse(piece, fmt::format("record {}", place));
        const DB_RankDataRozede record{node["name"].Text(), Count(node["wins"]), Count(node["totalfightwins"])};
        const std::string id = node.Has("id") ? std::to_string(Count(node["id"])) : "";
        board.push_back({place, record.name, id, record.wins, record.totalfightwins});
    }
    return board;
}

void DBRanksRozede::GetRanks() {
    // Cleared before the request, so an earlier answer doesn't stand while this one is under way
    // or after it fails.
    m_TeamIsInTop = false;
    Log("starting ROZEDE");
    Ask(Post("RozedeGetRanks.php", [this](const std::string& reply) {
        Log("{}", Excerpt(reply));
        // The list is replaced only once the whole reply has been read; a DataError keeps the
        // previous one.
        m_TopTeamsList = ReadClanBoard(reply);
        m_TeamIsInTop =
            std::ranges::count(m_TopTeamsList, m_RozedePlayerData.m_GroupName, &RozedeLeaderBoardData::m_GroupName) > 0;
    }));
}

void DBRanksRozede::GetTeamRank() {
    const std::string& name = m_RozedePlayerData.m_GroupName;
    Log("Sending groupname: {}", name);
    Ask(Post("GetTeamRank.php", [this](const std::string& reply) { ReadTeamRank(reply); }, {{"groupname", name}}));
}

void DBRanksRozede::ReadTeamRank(const std::string& reply) {
    Log("team rank response: {}", Excerpt(reply));
    const DataNode node = DataNode::Parse(reply, "Error parsing JSON response");
    // An error reply leaves the rank and the cached totals as they were.
    if (node.Has("error")) return Log("Error: {}", node["error"].Text());

    // All three counts are read before the first assignment, so one that can't be read doesn't
    // leave the new rank beside old totals.
    const int above = Count(node["count"]);
    const int wins = Count(node["groupTotalWin"]), fightWins = Count(node["totalFightWinCount"]);
    Log("Count: {}, Group Total Win : {}, Total Fight Win Count: {}", above, wins, fightWins);
    m_TeamRank = ReadRank(std::to_string(above));
    m_RozedePlayerData.m_GroupTotalWin = wins;
    m_RozedePlayerData.m_GroupTotalWinFightCount = fightWins;
}

}  // namespace pelmora

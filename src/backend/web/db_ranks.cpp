/*
 * Asks the web scripts for the board of best players and for the player's own rank, both through
 * Ask, so the two share its flags.
 */
#include "backend/web/db_ranks.h"

#include "backend/web/board_reply.h"

namespace pelmora {

void DBRanks::GetRanks() {
    m_PlayerIsInTop = false;
    Ask(Post("GetPelmoraRanks.php", [this](const std::string& reply) {
        Log("{}", Excerpt(reply));
        // A malformed reply throws before the assignment, so the last board is kept.
        m_TopPlayersList = ReadRankBoard(reply);
        m_PlayerIsInTop = HasOwnRow(m_TopPlayersList);
    }));
}

void DBRanks::GetPlayerRank() {
    const auto read = [this](const std::string& reply) {
        Log("player rank : {}", Excerpt(reply));
        m_PlayerRank = ReadRank(reply);
    };
    Ask(Post("GetPlayerRank.php", read, {{"email", m_PlayerData.m_PlayerEmail}}));
}

}  // namespace pelmora

/*
 * Reads the leader board from the account table with one query and turns each row into an entry
 * with its picture. Rows keep the order of the query, and a DatabaseError gives no board rather
 * than a partial one.
 */
#include "backend/store/top_levels.h"

namespace pelmora {
namespace {

LeaderBoardData ReadBoardRow(const DatabaseRow& row, int position) {
    LeaderBoardData entry{.m_PlayerNum = position,
                          .m_PlayerName = row.Text("m_Name"),
                          .m_PlayerEmail = row.Text("m_Email"),
                          .m_PlayerLevel = row.Int("m_PlayerLevel"),
                          .m_WinCount = row.Int("m_WinCount")};
    entry.SetPicture(row.Int("m_PhotoNum"), row.Text("m_AvatarParts"));
    return entry;
}

}  // namespace

Task<std::optional<std::vector<LeaderBoardData>>> ReadTopLevels(DatabaseLink& link) {
    auto query = link.Query(
        "SELECT m_Name, m_Email, m_PlayerLevel, m_PhotoNum, m_AvatarParts, m_WinCount FROM base "
        "ORDER BY m_PlayerLevel DESC LIMIT 10");
    std::vector<LeaderBoardData> board;
    try {
        const auto rows = co_await query;
        // The size before the push is the position, so the highest level gets 0 and the tenth row
        // gets 9.
        for (const DatabaseRow& row : rows) board.push_back(ReadBoardRow(row, static_cast<int>(board.size())));
    } catch (const DatabaseError& error) {
        ReportFailedRead(error);
        co_return std::nullopt;
    }
    // Whether the player is on the board affects only this log line.
    Log("{}", HasOwnRow(board) ? "Player is already in TOP TENa" : "Player is NOT already in TOP TENs");
    co_return board;
}

}  // namespace pelmora

/*
 * Answers the ranking requests from the database. A board is up to ten rows turned into joined
 * JSON records by Board, while a single rank is worked out from the same sort keys as its board.
 * The player scripts find their row by email through PlayerWithEmail, and the clan script by name.
 * AddWin writes the daily counts that GetCupRanks reads.
 */
#include "web/rankings.h"

#include <nlohmann/json.hpp>

namespace pelmora::server::scripts {
namespace {

using Json = nlohmann::ordered_json;

/// The records joined by "|". JSON has a second spelling for that character, which a name gets instead.
std::string Board(const std::vector<DatabaseRow>& rows, Json (*record)(const DatabaseRow&)) {
    std::string board;
    for (const DatabaseRow& row : rows) {
        // A record is never empty text, so an empty board means that this is the first one. No
        // rows at all give an empty reply.
        if (!board.empty()) board += '|';
        // With `replace`, a name holding invalid UTF-8 gets a substitute character. The default
        // handler would throw, and one bad name would cost the whole board.
        for (const char character : record(row).dump(-1, ' ', false, Json::error_handler_t::replace)) {
            // JSON's own punctuation has no "|", so one can only occur inside a string, where the
            // escape is valid.
            board += character == '|' ? std::string_view("\\u007c") : std::string_view(&character, 1);
        }
    }
    return board;
}

// A request without an email is refused as bad, an unknown email as not found.
DatabaseRow PlayerWithEmail(Connection& database, const Form& form) {
    return Found(database.Query("SELECT m_ID, m_PlayerLevel, m_WinCount FROM base WHERE m_Email = @email",
                                {{"@email", form.Text("email")}}),
                 "player");
}

}  // namespace

std::string GetPlayerRanks(Connection& database, const Form&) {
    const auto rows = database.Query(
        "SELECT m_Name, m_Email, m_WinCount, m_PlayerLevel, m_PhotoNum, m_AvatarParts FROM base FORCE INDEX (board) "
        "ORDER BY m_PlayerLevel DESC, m_WinCount DESC, m_ID LIMIT 10");
    return Board(rows, [](const DatabaseRow& row) {
        return Json{{"name", row.Text("m_Name")},     {"email", row.Text("m_Email")},
                    {"wins", row.Int("m_WinCount")},  {"level", row.Int("m_PlayerLevel")},
                    {"image", row.Int("m_PhotoNum")}, {"avatar", row.Text("m_AvatarParts")}};
    });
}

std::string GetPlayerRank(Connection& database, const Form& form) {
    const DatabaseRow player = PlayerWithEmail(database, form);
    // These are the three keys that GetPlayerRanks sorts by, and a change to one order has to be
    // made in both.
    return std::to_string(database.Scalar(
        "SELECT board_place(@level, @wins, @id)",
        {{"@level", player.Int("m_PlayerLevel")}, {"@wins", player.Int("m_WinCount")}, {"@id", player.Int("m_ID")}}));
}

std::string GetCupRanks(Connection& database, const Form&) {
    // The cap is the largest 32-bit signed integer, so that the count can be read as an Int.
    // Sorting uses the uncapped column, so capped players still keep their order.
    const auto rows = database.Query(
        "SELECT m_Name, m_Email, LEAST(m_Wins, 2147483647) AS wins FROM dailywins JOIN base ON m_ID = m_PlayerID "
        "WHERE m_Day = CURRENT_DATE ORDER BY m_Wins DESC, m_PlayerID LIMIT 10");
    return Board(rows, [](const DatabaseRow& row) {
        return Json{{"name", row.Text("m_Name")}, {"email", row.Text("m_Email")}, {"wins", row.Int("wins")}};
    });
}

std::string AddWin(Connection& database, const Form& form) {
    // The first win of a day inserts a 1, and a later one collides with that row's key and adds to
    // it. As it is one statement, two wins at once cannot both start from the same old count.
    database.Execute("INSERT INTO dailywins VALUES (CURRENT_DATE, @id, 1) ON DUPLICATE KEY UPDATE m_Wins = m_Wins + 1",
                     {{"@id", PlayerWithEmail(database, form).Int("m_ID")}});
    return "ok";
}

std::string GetClanRanks(Connection& database, const Form&) {
    const auto rows = database.Query(
        "SELECT m_RozedeID, m_Name, m_TotalWinCount, m_TotalWinFightCount FROM rozedetable "
        "ORDER BY m_TotalWinCount DESC, m_TotalWinFightCount DESC, m_RozedeID LIMIT 10");
    return Board(rows, [](const DatabaseRow& row) {
        return Json{{"id", row.Int("m_RozedeID")},
                    {"name", row.Text("m_Name")},
                    {"wins", row.Int("m_TotalWinCount")},
                    {"totalfightwins", row.Int("m_TotalWinFightCount")}};
    });
}

std::string GetClanRank(Connection& database, const Form& form) {
    const auto clans =
        database.Query("SELECT m_RozedeID, m_TotalWinCount, m_TotalWinFightCount FROM rozedetable WHERE m_Name = @name",
                       {{"@name", form.Text("groupname")}});
    // An unknown clan gets a normal reply with an "error" key. A Refusal would reach the game
    // without any text.
    if (clans.empty()) return Json{{"error", "there is no such clan"}}.dump();

    const int wins = clans.front().Int("m_TotalWinCount");
    const int fights = clans.front().Int("m_TotalWinFightCount");
    // Counts the clans ahead, so the leader gets 0. For a clan with 10 wins, 3 fights and id 7,
    // one with 10, 3 and id 5 counts as above, but one with 10, 2 and id 1 does not. The
    // comparison must mirror the sort order in GetClanRanks.
    const int above = database.Scalar(
        "SELECT COUNT(*) FROM rozedetable WHERE m_TotalWinCount > @wins OR (m_TotalWinCount = @wins AND "
        "(m_TotalWinFightCount > @fights OR (m_TotalWinFightCount = @fights AND m_RozedeID < @id)))",
        {{"@wins", wins}, {"@fights", fights}, {"@id", clans.front().Int("m_RozedeID")}});
    return Json{{"count", above}, {"groupTotalWin", wins}, {"totalFightWinCount", fights}}.dump();
}

}  // namespace pelmora::server::scripts

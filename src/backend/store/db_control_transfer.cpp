/*
 * Uploads and downloads the two rows of an account and reads the board of top levels. The
 * m_DownloadPending mark ties the halves together: the account row sets it, the progress row
 * clears it, and uploads refuse in between, so a half-fetched account cannot overwrite the stored
 * one.
 */
#include "backend/store/database_link.h"
#include "backend/store/db_control.h"
#include "backend/store/player_rows.h"
#include "backend/store/top_levels.h"
#include "data/data_storage.h"

namespace pelmora {
namespace {

void RefuseUntilDownloaded() {
    // Both callers are coroutines, so this becomes the failure of their task.
    if (Shared<PlayerData>().m_DownloadPending) throw DatabaseError("the account has not been downloaded yet");
}

}  // namespace

Task<> DbControl::SaveDataToDatabaseBASEAsync(std::string email) {
    RefuseUntilDownloaded();
    const RowUpload upload = AccountRowUpload(email);
    auto update = Link().Write(upload.statement, upload.parameters);
    co_await Reported(update);
    Log("InfoSavedSuccessfully");
}

Task<> DbControl::SaveDataToDatabasePLAYERDATAAsync(int userId) {
    RefuseUntilDownloaded();
    // The values are gathered while the lambda is made, before the worker has the job, so the
    // upload is a snapshot of this moment.
    auto update = Link().Run([upload = ProgressRowUpload(userId)](Connection& connection) {
        // WriteRow fails when it matches no row, so an account without a progress row must get one
        // first.
        connection.Execute(kEnsureProgressRow, upload.parameters);
        return WriteRow(connection, upload.statement, upload.parameters);
    });
    co_await Reported(update);
    Log("InfoSavedToPlayerDataSuccessfully");
}

Task<bool> DbControl::GetDataFromDatabaseAsync(std::string email) {
    auto query = Link().Query(
        "SELECT m_ID, m_Name, m_Email, m_PhotoNum, m_AvatarParts, m_PlayerLevel, m_PlayerXP, m_Coin, m_Gem, m_WinCount "
        "FROM base WHERE m_Email = @email",
        {{"@email", email}});
    try {
        const auto rows = co_await query;
        // An unknown e-mail gives false with no dialog.
        if (rows.empty()) co_return false;
        ApplyAccountRow(rows.front());
    } catch (const std::runtime_error& error) {
        ReportFailedRead(error);
        co_return false;
    }
    // The phone now holds half of the account. The mark is saved first, so that no interruption can lose it.
    Shared<PlayerData>().m_DownloadPending = true;
    Shared<PlayerData>().SaveData();
    Shared<DataStorage>().SaveDownloadedData();
    co_return true;
}

Task<bool> DbControl::GetDataFromPlayerDataAsync(int userId) {
    auto query = Link().Query("SELECT * FROM playerdata WHERE m_ID = @userid", {{"@userid", userId}});
    try {
        // An account without this row has no progress to lose; its next upload makes one.
        const auto rows = co_await query;
        if (!rows.empty()) ApplyProgressRow(rows.front());
    } catch (const std::runtime_error& error) {
        ReportFailedRead(error);
        co_return false;
    }
    // Saved before the mark is cleared, so an interruption between the two leads to another
    // download and not to uploads of incomplete progress.
    Shared<DataStorage>().SaveData();
    PlayerData& player = Shared<PlayerData>();
    // The phone may have changed accounts during the query; then the mark belongs to the other
    // account and stays.
    if (userId == player.m_UserID) player.m_DownloadPending = false;
    player.SaveData();
    m_Current->OnIdentityChanged.Raise();
    co_return true;
}

Task<std::optional<std::vector<LeaderBoardData>>> DbControl::GetLeaderBoardDataFromDatabaseAsync() {
    // Reset first, so a failed read does not leave the answer of an earlier board.
    m_Current->m_PlayerInTopTen = false;
    const auto board = co_await ReadTopLevels(Link());
    if (!board) co_return std::nullopt;

    const bool inTopTen = HasOwnRow(*board);
    m_Current->m_PlayerInTopTen = inTopTen;
    if (!inTopTen) co_await GetThisPlayerRank(Shared<PlayerData>().m_PlayerEmail);
    co_return board;
}

// Counts the players at this level or above, this one included: with levels 9, 7, 7 and 4, both
// players at 7 get rank 3. An e-mail without a row makes the subquery NULL, which matches nothing
// and gives 0. After a failure the earlier rank stays.
Task<> DbControl::GetThisPlayerRank(std::string email) {
    auto count = Link().Run([email](Connection& connection) {
        return connection.Scalar(
            "SELECT COUNT(*) FROM base WHERE m_PlayerLevel >= (SELECT m_PlayerLevel FROM base WHERE m_Email = @email)",
            {{"@email", email}});
    });
    try {
        const int rank = co_await count;
        m_Current->m_MainPlayerRank = rank;
    } catch (const DatabaseError& error) {
        ReportFailedRead(error);
    }
}

}  // namespace pelmora

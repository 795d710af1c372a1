/*
 * Runs the SQL for clans over one shared database link, as coroutines that their callers await.
 * Rows and counts come back as results, and what the screens share goes into the clan cache or
 * into the fields and events of m_Current. An operation can outlive its scene, so m_Current is
 * tested before each use. UpdateDataAsync, DeleteDataAsync and RemoveMemberAsync take the clan's
 * id from the cache, which must therefore hold the intended clan when they are called.
 */
#include "clans/store/db_control_rozede.h"

#include "backend/store/database_link.h"
#include "backend/store/top_levels.h"
#include "data/player_data.h"
#include "data/rozede_player_data.h"

namespace pelmora {
namespace {

// A type of its own, so that Shared keeps a separate link for it and CloseDBConnections aborts
// only the work on this one.
struct ClanDatabase : DatabaseLink {};

DatabaseLink& Link() {
    return Shared<ClanDatabase>();
}

/// A write that has done its work also when its row is gone.
Task<WriteResult> Execute(std::string statement, SqlParameters parameters) {
    // Captured by copy: the task can still be waiting to run when this function has returned and
    // its parameters are gone.
    return Reported(Link().Run([=](Connection& connection) { return connection.Execute(statement, parameters); }));
}

// A vacant slot may be NULL, which RemoveMemberAsync leaves behind, or an empty text. The outer
// parentheses matter because callers join the result to other conditions with AND, which binds
// tighter than OR.
std::string IsFree(const std::string& slotName) {
    return fmt::format("({0} IS NULL OR {0} = '')", slotName);
}

// Starts at slot 1 because slot 0 is the founder's and can't be joined. With five slots it accepts
// m_GroupMember_2 to m_GroupMember_5.
bool IsJoinersSlot(const std::string& slotName) {
    for (int slot = 1; slot < kClanSize; ++slot) {
        if (slotName == DbControlRozede::SlotName(slot)) return true;
    }
    return false;
}

void CacheClanRow(const DatabaseRow& row, const std::string& clanId) {
    // Works on a copy of the cache and moves it back at the end, so a column that throws leaves
    // the cache whole. Fields that the row doesn't fill, such as the members' names, keep their
    // cached values.
    RozedePlayerData read = Shared<RozedePlayerData>();
    for (int slot = 0; slot < kClanSize; ++slot) {
        read.m_MembersEmails[slot] = row.Text(DbControlRozede::SlotName(slot));
        read.m_MembersIds[slot] = row.Text(DbControlRozede::SlotName(slot) + "_ID");
    }
    read.m_GroupLevelLimit = row.Int("m_LevelNumLimit");
    read.m_GroupName = row.Text("m_Name");
    read.m_GroupID = clanId;
    Shared<RozedePlayerData>() = std::move(read);
}

}  // namespace

void DbControlRozede::CloseDBConnections() {
    Link().Abort();
}

Task<bool> DbControlRozede::CheckInWar(std::string clanId) {
    auto query = Link().Query("SELECT m_InWar FROM rozedetable WHERE m_RozedeID = @groupid", {{"@groupid", clanId}});
    const auto rows = co_await query;
    // An unknown clan gives no rows and counts as not in war.
    const bool inWar = !rows.empty() && rows.front().NonNullText("m_InWar") == "1";
    if (inWar) Log("Group is In War 1");
    co_return inWar;
}

Task<bool> DbControlRozede::CheckRepeatedGroupName(std::string name) {
    auto query = Link().Query("SELECT m_Name FROM rozedetable WHERE m_Name = @name", {{"@name", name}});
    // The database does the comparing, so the collation of the column decides whether "Lions" and
    // "lions" are the same name.
    const bool taken = !(co_await query).empty();
    if (taken) Log("Repeated Group Name! {}", name);
    co_return taken;
}

Task<bool> DbControlRozede::CheckGroupCapacity(std::string clanId) {
    // Joins one vacancy test for each slot from the second on; the founder's slot is left out, as
    // nobody can join there.
    std::string anyFree = IsFree(SlotName(1));
    for (int slot = 2; slot < kClanSize; ++slot) anyFree += " OR " + IsFree(SlotName(slot));
    auto query = Link().Query("SELECT m_RozedeID FROM rozedetable WHERE m_RozedeID = @m_RozedeID AND (" + anyFree + ")",
                              {{"@m_RozedeID", clanId}});
    const auto rows = co_await query;
    // No row means either that the clan doesn't exist or that it is full; the two aren't told
    // apart.
    if (rows.empty()) co_return false;

    // MySQL compares a numeric column with "007" as the number 7, so clan 7 would be found.
    // Comparing the texts rejects it.
    const bool found = rows.front().Text("m_RozedeID") == clanId;
    Log("{}", found ? "Found Group with available capacity! " + clanId : "Group id is Wrong! ");
    co_return found;
}

Task<int> DbControlRozede::GetLastRozedeUSerID(int /*unused*/) {
    // MAX over an empty table is NULL, which IFNULL turns into 0.
    return Link().Run(
        [](Connection& connection) { return connection.Scalar("SELECT IFNULL(MAX(m_RozedeID), 0) FROM rozedetable"); });
}

// Asks for the table's own counter, which doesn't go back when rows are deleted: after ids 1 to 7
// and the deletion of 7, the highest id is 6 but the next clan gets 8.
Task<int> DbControlRozede::NextClanId() {
    return Link().Run([](Connection& connection) {
        return connection.Scalar(
            "SELECT AUTO_INCREMENT FROM information_schema.TABLES "
            "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'rozedetable'");
    });
}

Task<> DbControlRozede::InsertDataAsync(std::string name, int levelLimit, std::string founderEmail,
                                        std::string founderId) {
    auto insert = Execute(
        "INSERT INTO rozedetable (m_Name, m_LevelNumLimit, m_GroupMember_1, m_GroupMember_1_ID) "
        "VALUES (@name, @levellimit, @member1, @member1ID)",
        {{"@name", name}, {"@levellimit", levelLimit}, {"@member1", founderEmail}, {"@member1ID", founderId}});
    // A duplicate name throws here, before the cache is touched, so a failed founding leaves the
    // cached clan as it was.
    const WriteResult result = co_await insert;

    // The other slots may still hold the members of a clan that the player only looked at.
    RozedePlayerData& clan = Shared<RozedePlayerData>();
    clan.m_GroupID = std::to_string(result.insertedId);
    clan.m_MembersEmails = {founderEmail};
    clan.m_MembersNames = {Shared<PlayerData>().m_PlayerName};
    clan.m_MembersIds = {founderId};
    if (m_Current) m_Current->OnInsertedData.Raise();
    Log("info saved");
}

Task<> DbControlRozede::UpdateDataAsync(std::string name, int levelLimit) {
    // Doesn't go through Execute, which accepts a missing row as work done. The cache isn't
    // changed here either: it keeps the old name and limit until something else writes them.
    auto update = Link().Write(
        "UPDATE rozedetable SET m_Name = @newname, m_LevelNumLimit = @newlevelnumlimit WHERE m_RozedeID = @groupid",
        {{"@newname", name}, {"@newlevelnumlimit", levelLimit}, {"@groupid", Shared<RozedePlayerData>().m_GroupID}});
    co_await Reported(update);
    Log("info saved");
}

Task<> DbControlRozede::DeleteDataAsync() {
    // Only the row goes; the cache still holds the deleted clan's id and members afterwards.
    auto deletion = Execute("DELETE FROM rozedetable WHERE m_RozedeID = @groupid",
                            {{"@groupid", Shared<RozedePlayerData>().m_GroupID}});
    co_await deletion;
    Log("info deleted");
}

Task<> DbControlRozede::RemoveMemberAsync(std::string email) {
    std::string statement = "UPDATE rozedetable SET ";
    for (int slot = 0; slot < kClanSize; ++slot) {
        // NULLIF gives NULL where the column equals the value and otherwise the column itself, so
        // one statement empties the right slot without knowing which it is. Each piece ends in a
        // comma because the member count always follows as the last assignment.
        statement +=
            fmt::format("{0} = NULLIF({0}, @memberEmail), {0}_ID = NULLIF({0}_ID, @memberID), ", SlotName(slot));
    }
    auto update = Execute(statement + "m_MemberCount = m_MemberCount - 1 WHERE m_RozedeID = @groupid",
                          {{"@groupid", Shared<RozedePlayerData>().m_GroupID},
                           {"@memberEmail", email},
                           {"@memberID", std::to_string(Shared<PlayerData>().m_UserID)}});
    co_await update;
    Log("Member removed or set to NULL");
}

Task<bool> DbControlRozede::AddGroupMembersAsync(std::string clanName, std::string slotName, std::string memberId) {
    // The slot's name becomes part of the statement, so it must be one of the four known ones.
    if (!IsJoinersSlot(slotName)) {
        LogError("Error: Invalid member specified.");
        co_return false;
    }
    // The vacancy test is part of the UPDATE itself, so when two players go for one slot, the
    // second matches no row instead of overwriting the first.
    auto update = Execute(
        fmt::format("UPDATE rozedetable SET {0} = @newMember, {0}_ID = @newMemberID, m_MemberCount = m_MemberCount + 1 "
                    "WHERE m_Name = @groupname AND {1}",
                    slotName, IsFree(slotName)),
        {{"@groupname", clanName}, {"@newMember", Shared<PlayerData>().m_PlayerEmail}, {"@newMemberID", memberId}});
    const bool ran = co_await Succeeds(update);
    // No matched row means that the slot is taken or the clan's name is unknown. The result is
    // read only after a success.
    const bool added = ran && update.Result().matchedRows > 0;
    if (added) Log("Group member added");
    co_return added;
}

Task<> DbControlRozede::ZeroRozedeIDToBase(std::string memberId) {
    // Changes the player's row in `base` alone; the clan's row keeps its member until another call
    // removes it.
    auto update = Execute("UPDATE base SET m_RozedeID = 0 WHERE m_ID = @playerid", {{"@playerid", memberId}});
    co_await update;
    Log("rozede id added to base");
}

Task<bool> DbControlRozede::GetGroupMembersAsync(std::string clanId) {
    auto query = Link().Query("SELECT * FROM rozedetable WHERE m_RozedeID = @groupid", {{"@groupid", clanId}});
    bool cached = false;
    try {
        const auto rows = co_await query;
        if (!rows.empty()) CacheClanRow(rows.front(), clanId);
        // Set after the caching, so a DatabaseError thrown while the columns are read still
        // answers false.
        cached = !rows.empty();
    } catch (const DatabaseError& error) {
        ReportFailedRead(error);
    }
    // Raised after a failure or a missing row too, so listeners aren't left waiting. Only the
    // returned value tells whether the cache was filled.
    if (m_Current) m_Current->OnDownloaddData.Raise();
    co_return cached;
}

Task<std::optional<std::vector<LeaderBoardData>>> DbControlRozede::GetLeaderBoardDataFromDatabaseAsync() {
    const auto board = co_await ReadTopLevels(Link());
    if (!board) co_return std::nullopt;

    const bool inTopTen = HasOwnRow(*board);
    if (m_Current) m_Current->m_PlayerInTopTen = inTopTen;
    // The second query is needed only when the board lacks the player's own row. GetTeamRank
    // handles its own DatabaseError, so a failure there doesn't cost the caller the board.
    if (!inTopTen) co_await GetTeamRank(Shared<RozedePlayerData>().m_GroupName);
    co_return board;
}

Task<> DbControlRozede::GetTeamRank(std::string clanName) {
    auto count = Link().Run([clanName](Connection& connection) {
        // Counts the clans with at least as many wins, itself included, so ties share the lower
        // place: with wins of 9, 7, 7 and 4, both clans with 7 get rank 3. For an unknown name the
        // subquery is NULL, no row compares true and the rank is 0.
        return connection.Scalar(
            "SELECT COUNT(*) FROM rozedetable "
            "WHERE m_TotalWinCount >= (SELECT m_TotalWinCount FROM rozedetable WHERE m_Name = @groupname)",
            {{"@groupname", clanName}});
    });
    try {
        const int rank = co_await count;
        if (m_Current) m_Current->m_MainPlayerRank = rank;
    } catch (const DatabaseError& error) {
        ReportFailedRead(error);
    }
}

}  // namespace pelmora

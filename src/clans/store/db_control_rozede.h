#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/store/db_control.h"

namespace pelmora {

/// The clan table. The operations are static because they go on when the scene ends; they run in the order asked, and
/// a task fails with a DatabaseError unless said otherwise. They write the clan cache but never save it.
class DbControlRozede final : public Component {
public:
    static inline Handle<DbControlRozede> m_Current;

    static Task<bool> CheckInWar(std::string clanId);
    static Task<bool> CheckRepeatedGroupName(std::string name);
    /// Whether a clan has exactly this id, "007" not being 7, and a free slot.
    static Task<bool> CheckGroupCapacity(std::string clanId);
    /// The highest clan id, 0 when there is none.
    static Task<int> GetLastRozedeUSerID(int unused = 0);
    /// The id that the next clan to be founded will be given, which is not always the highest plus one.
    static Task<int> NextClanId();

    // The table keeps names unique: one that is taken fails these two with a duplicate key.
    static Task<> InsertDataAsync(std::string name, int levelLimit, std::string founderEmail, std::string founderId);
    static Task<> UpdateDataAsync(std::string name, int levelLimit);

    static Task<> DeleteDataAsync();
    static Task<> RemoveMemberAsync(std::string email);
    /// Does not fail: false when the slot has been taken meanwhile, or after an error.
    static Task<bool> AddGroupMembersAsync(std::string clanName, std::string slotName, std::string memberId);
    static Task<> ZeroRozedeIDToBase(std::string memberId);

    /// Reads a clan into the cache. Does not fail: it shows the error dialog, and answers whether the row came.
    static Task<bool> GetGroupMembersAsync(std::string clanId);

    /// The ten highest player levels; nothing after a failure.
    static Task<std::optional<std::vector<LeaderBoardData>>> GetLeaderBoardDataFromDatabaseAsync();
    static Task<> GetTeamRank(std::string clanName);

    /// Fails every operation that is under way, at once.
    static void CloseDBConnections();

    /// The column of a member's e-mail. Slots count from 0, which is the founder's.
    static std::string SlotName(int slot) { return fmt::format("m_GroupMember_{}", slot + 1); }

    Del_DBDelegate OnInsertedData, OnUploaddData, OnDownloaddData;
    bool m_PlayerInTopTen = false;
    int m_MainPlayerRank = 0;

private:
    void OnCreate() override { m_Current = this; }
};

}  // namespace pelmora

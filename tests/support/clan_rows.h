#pragma once

#include <string>
#include <vector>

#include "clans/store/db_control_rozede.h"
#include "engine/database/connection.h"

namespace pelmora::test {

/// Makes an account of that name and gives its id.
inline int AddAccount(Connection& sql, const std::string& name) {
    return sql.Execute("INSERT INTO base (m_Name, m_Email) VALUES (@name, UUID())", {{"@name", name}}).insertedId;
}

/// Slots count from 0.
inline void Seat(Connection& sql, int clanId, int slot, int playerId) {
    sql.Execute(fmt::format("UPDATE rozedetable, base SET {0} = m_Email, {0}_ID = m_ID, base.m_RozedeID = @clan "
                            "WHERE rozedetable.m_RozedeID = @clan AND m_ID = @player",
                            DbControlRozede::SlotName(slot)),
                {{"@clan", clanId}, {"@player", playerId}});
}

/// Makes a clan of those players, the leader first, and gives its id.
inline int AddClan(Connection& sql, const std::string& name, const std::vector<int>& members) {
    const int id = sql.Execute("INSERT INTO rozedetable (m_Name, m_MemberCount) VALUES (@name, @count)",
                               {{"@name", name}, {"@count", static_cast<int>(members.size())}})
                       .insertedId;
    for (int slot = 0; const int member : members) Seat(sql, id, slot++, member);
    return id;
}

}  // namespace pelmora::test

/*
 * Reads clan membership from the five slot columns, either the members of a given row or the row
 * that holds a given player.
 */
#include "web/clans.h"

#include <fmt/core.h>

#include "engine/core/parse.h"

namespace pelmora::server {
namespace {

constexpr int kSlotCount = 5;

}  // namespace

std::vector<int> MemberIds(const DatabaseRow& clan) {
    std::vector<int> ids;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // Text that is no number counts as a free slot, so the result has five entries in slot
        // order.
        ids.push_back(engine::ParseInt(clan.Text(fmt::format("m_GroupMember_{}_ID", slot))).value_or(0));
    }
    return ids;
}

std::optional<DatabaseRow> ClanOfPlayer(Connection& database, int playerId) {
    // A player may be in the slots of several clans: the one that `base` names comes first,
    // otherwise the one with the highest id.
    const auto clans = database.Query(
        "SELECT * FROM rozedetable WHERE m_GroupMember_1_ID = @text OR m_GroupMember_2_ID = @text "
        "OR m_GroupMember_3_ID = @text OR m_GroupMember_4_ID = @text OR m_GroupMember_5_ID = @text "
        "ORDER BY m_RozedeID = (SELECT base.m_RozedeID FROM base WHERE m_ID = @id) DESC, m_RozedeID DESC LIMIT 1",
        {{"@text", std::to_string(playerId)}, {"@id", playerId}});
    if (clans.empty()) return std::nullopt;
    return clans.front();
}

}  // namespace pelmora::server

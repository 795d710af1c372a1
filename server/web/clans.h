#pragma once

#include <optional>

#include "web/script.h"

namespace pelmora::server {

/// The user ids in a clan row's five slots, 0 for a free one.
std::vector<int> MemberIds(const DatabaseRow& clan);

/// The row of the clan that has this player in a slot. The slots are the truth; `base.m_RozedeID` follows them.
std::optional<DatabaseRow> ClanOfPlayer(Connection& database, int playerId);

}  // namespace pelmora::server

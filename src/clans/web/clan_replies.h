#pragma once

#include <string_view>

#include "data/rozede_player_data.h"

// The dotted replies of the clan scripts, written into the clan cache. A field that is missing, or is no number where
// one belongs, leaves its target as it was. A reply whose first field is no number is a DataError and changes nothing.
namespace pelmora {

/// "0", or "id1.id2.id3.id4.id5.fight.active.side.clan".
void ApplyClanReply(std::string_view reply, int ownUserId, RozedePlayerData& clan);
/// "id1.id2.id3.id4.id5.name"; the name may hold dots of its own.
void ApplyOpponentReply(std::string_view reply, RozedePlayerData& clan);
/// "points1.points2.clan1.clan2.ended.halfHours".
void ApplyFightReply(std::string_view reply, RozedePlayerData& clan);

}  // namespace pelmora

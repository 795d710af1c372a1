#pragma once

#include "game/players.h"

/// Quick matches and matches between friends. Each request comes from a player who is not in a match.
namespace pelmora::server::lobby {

void FindMatch(Players& players, Player& player, Time now);
void InviteFriend(Players& players, Player& player, std::string_view friendId, Time now);
void AcceptInvitation(Players& players, Player& player);

}  // namespace pelmora::server::lobby

#pragma once

#include "game/players.h"

/// Pairs clans for a fight, and their members for its matches, by what the cards say. The fight's record is the web
/// scripts' business. Each request comes from a player who is not in a match.
namespace pelmora::server::clan_lobby {

void Enter(Player& player);
void FindClan(Players& players, Player& leader);
void InviteClan(Players& players, Player& leader);
void AcceptInvitation(Players& players, Player& leader);
void FindMatch(Players& players, Player& player, std::string_view opponentId);

}  // namespace pelmora::server::clan_lobby

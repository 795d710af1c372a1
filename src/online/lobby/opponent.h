#pragma once

#include <string_view>

#include "online/protocol/player_data_message.h"

// What the quick-match lobby and the clan lobby both do between finding an opponent and kick-off.
namespace pelmora {

/// Makes the card's player the opponent, but for his id, and dresses the opponent's squad preview.
void TakeOpponent(const PlayerDataMessage& card);

/// Dresses the menu's second squad preview as the opponent.
void ShowOpponentSquad();

/// The side that the server names; nothing, with a log line, for anything but 0 and 1.
std::optional<int> ReadSide(std::string_view data);

/// Both phones play in side 0's stadium with side 1's ball.
void TakeSide(int side);

/// Loads the match scene for a friendly in that mode.
void LoadOnlineMatch(GameModes mode = GameModes::Multiplayer);

}  // namespace pelmora

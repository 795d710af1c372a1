#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelmora::server {

/// What pairing needs of a player's card. An id of 0 means none.
struct Card {
    std::string json;  ///< as it came, for the opponent
    std::string name;
    int playerId = 0;
    int clanId = 0;
    int leaderId = 0;
    int opponentClanId = 0;
};

std::optional<Card> ReadCard(std::string_view json);

}  // namespace pelmora::server

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::server {

/// How many of each item the game's catalogue holds: a card may name only those.
struct Catalogue {
    /// The catalogue of the game that is built beside the server.
    static Catalogue OfGame();

    int players = 0, kits = 0, balls = 0, stadiums = 0, stockPictures = 0;
    std::vector<int> avatarParts;  ///< of each layer
};

/// What pairing needs of a player's card. An id of 0 means none.
struct Card {
    std::string json;  ///< as it came, for the opponent
    std::string name;
    int playerId = 0;
    int clanId = 0;
    int leaderId = 0;
    int opponentClanId = 0;
};

/// Takes a card only as the game would have written it: names no longer than a player may choose, and items that
/// the catalogue has. Returns the reason otherwise.
struct CardOrReason {
    std::optional<Card> card;
    std::string reason;
};
CardOrReason ReadCard(std::string_view json, const Catalogue& catalogue);

}  // namespace pelmora::server

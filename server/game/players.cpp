/*
 * Numbers connections with seats and pairs two players by setting up both sides alike.
 */
#include "game/players.h"

#include <fmt/core.h>

namespace pelmora::server {

void Player::Tell(std::string_view code) const {
    peer->Send(fmt::format("n*{}", code));
}

void Player::Tell(std::string_view code, std::string_view payload) const {
    peer->Send(fmt::format("n*{}%{}", code, payload));
}

Player& Players::Add(Peer& peer, Card card) {
    // The first seat is 1, as 0 is kNobody; rising seats keep the map in order of arrival.
    const Seat seat = ++m_LastSeat;
    return m_BySeat.emplace(seat, Player{seat, &peer, std::move(card)}).first->second;
}

Player* Players::At(Seat seat) {
    const auto entry = m_BySeat.find(seat);
    return entry == m_BySeat.end() ? nullptr : &entry->second;
}

void StartMatch(Player& sideZero, Player& sideOne, std::string_view foundCode, std::string_view startCode) {
    const auto start = [&](Player& player, const Player& other, std::string_view side) {
        player.opponent = other.seat;
        player.peer->Link(other.peer);
        player.matchDecided = false;
        // Voids old offers: whoever accepts an invitation this player sent earlier now finds
        // invitedFriend at kNobody and gets "fnf".
        player.plans = {};
        player.Tell(foundCode, other.card.json);
        player.Tell(startCode, side);
    };
    start(sideZero, sideOne, "0");
    start(sideOne, sideZero, "1");
}

}  // namespace pelmora::server

#pragma once

#include <chrono>
#include <cstdint>
#include <map>

#include "game/card.h"
#include "transport/endpoints.h"

namespace pelmora::server {

using Time = std::chrono::steady_clock::time_point;

/// Names a connection. It is never given twice, so one that is kept after its player has left finds nobody.
using Seat = std::uint64_t;
constexpr Seat kNobody = 0;

/// A connection that has sent its card.
struct Player {
    Seat seat;
    Peer* peer;
    Card card;

    Seat opponent = kNobody;
    bool matchDecided = false;
    Time invitationCredit;  ///< the later, the fewer invitations this player may send now

    /// What the player has asked for or been offered; a match ends all of it.
    struct Plans {
        Time searchingUntil;
        Seat invitedFriend = kNobody;
        Seat invitedBy = kNobody;
        bool inClanLobby = false;
        Seat foundLeader = kNobody;
        Seat invitedLeader = kNobody;
        Seat invitingLeader = kNobody;
    } plans;

    bool IsFree() const { return opponent == kNobody; }
    /// Sends a frame of the lobby channel.
    void Tell(std::string_view code) const;
    void Tell(std::string_view code, std::string_view payload) const;
};

class Players {
public:
    Player& Add(Peer& peer, Card card);
    void Remove(Seat seat) { m_BySeat.erase(seat); }
    Player* At(Seat seat);

    /// The longest-connected player who passes the test and came after `after`.
    template <class Test>
    Player* First(Test test, Seat after = kNobody) {
        for (auto entry = m_BySeat.upper_bound(after); entry != m_BySeat.end(); ++entry) {
            if (test(entry->second)) return &entry->second;
        }
        return nullptr;
    }

    std::map<Seat, Player>& All() { return m_BySeat; }

private:
    std::map<Seat, Player> m_BySeat;
    Seat m_LastSeat = kNobody;
};

/// Tells each player the other's card under `foundCode` and then the own side under `startCode`.
void StartMatch(Player& sideZero, Player& sideOne, std::string_view foundCode, std::string_view startCode);

}  // namespace pelmora::server

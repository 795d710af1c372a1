#pragma once

#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <unordered_set>

#include "engine/net/text_frame.h"
#include "game/players.h"

namespace pelmora::server {

/// The game's websocket: takes cards, passes requests to the two lobbies and relays matches. It may be called on
/// several threads at once: matches are relayed side by side through the links between their peers, and everything
/// else one at a time.
class GameServer final : public SocketEndpoint {
public:
    explicit GameServer(std::string version, std::function<Time()> clock = std::chrono::steady_clock::now,
                        Catalogue catalogue = Catalogue::OfGame())
        : m_Version(std::move(version)), m_Clock(std::move(clock)), m_Catalogue(std::move(catalogue)) {}

    void Opened(Peer& peer) override {
        const std::scoped_lock lock(m_Mutex);
        m_Seats[&peer] = nullptr;
    }
    void Received(Peer& peer, std::string_view text) override;
    void Closed(Peer& peer) override;

    std::size_t ClientCount() const {
        const std::shared_lock lock(m_Mutex);
        return m_Seats.size();
    }

private:
    void TakeCard(Peer& peer, std::string_view json);
    void EndMatch(Player& player, std::string_view text);
    void HandleLobbyRequest(Player& player, const engine::TextFrame& frame);
    void LeaveMatch(Player& player);

    mutable std::shared_mutex m_Mutex;
    std::string m_Version;
    std::function<Time()> m_Clock;
    Catalogue m_Catalogue;
    std::unordered_map<const Peer*, Player*> m_Seats;  ///< none until the card has come
    std::unordered_set<const Peer*> m_Refused;         ///< whose refused card has been logged
    Players m_Players;
};

}  // namespace pelmora::server

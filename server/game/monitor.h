#pragma once

#include <mutex>
#include <set>

#include "game/game_server.h"

namespace pelmora::server {

/// Tells registered monitors how many clients the game server has.
class Monitor final : public SocketEndpoint {
public:
    explicit Monitor(const GameServer& game) : m_Game(game) {}

    void Received(Peer& peer, std::string_view text) override;
    void Closed(Peer& peer) override {
        const std::scoped_lock lock(m_Mutex);
        m_Registered.erase(&peer);
    }

private:
    const GameServer& m_Game;
    std::mutex m_Mutex;
    std::set<const Peer*> m_Registered;
};

}  // namespace pelmora::server

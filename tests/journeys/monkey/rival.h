#pragma once

#include <optional>
#include <string>

#include "data/prelude.h"
#include "engine/core/random.h"
#include "engine/net/websocket_client.h"
#include "journeys/monkey/trail.h"
#include "support/local_services.h"

namespace pelmora::test {

/// Another player on the game server, as erratic as the monkey: he searches, invites, accepts, scores and hangs up,
/// and in a match repeats what he is told.
class Rival {
public:
    Rival(LocalServices& services, Random& random, Trail& trail)
        : m_Services(services), m_Random(random), m_Trail(trail) {}

    void Step();
    /// Makes him the leader of a new clan, and the monkey's player of another unless he has one. Needs the database.
    void FoundClans();

private:
    void Hear(const WebSocketEvent& event);
    std::string AnyFrame();

    LocalServices& m_Services;
    Random& m_Random;
    Trail& m_Trail;
    std::optional<WebSocketClient> m_Socket;
    int m_Id = 1, m_ClanId = 0, m_OpponentClanId = 0;
    bool m_InClanLobby = false, m_InMatch = false;
};

}  // namespace pelmora::test

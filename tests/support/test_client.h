#pragma once

#include <deque>
#include <string>

#include "engine/net/websocket_client.h"

namespace pelmora::test {

/// The frame with which a phone introduces itself. An id of 0 stands for none.
std::string CardFrame(int playerId, int clanId = 0, int leaderId = 0, int opponentClanId = 0);

/// A websocket that a test speaks through by hand, in place of a second game.
class TestClient {
public:
    static constexpr const char* kClosed = "(closed)";

    /// Returns once the connection is open.
    explicit TestClient(const std::string& url, engine::WebSocketLimits limits = {});

    void Send(std::string text) { m_Socket.Send(std::move(text)); }
    /// Waits for the next frame; kClosed when the connection ends instead.
    std::string Next();
    engine::WebSocketClient& Socket() { return m_Socket; }

private:
    engine::WebSocketEvent NextEvent();

    engine::WebSocketClient m_Socket;
    std::deque<engine::WebSocketEvent> m_Events;
};

}  // namespace pelmora::test

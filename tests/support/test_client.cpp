/*
 * Lets a test exchange single websocket frames by hand. The socket hands over its events in
 * batches, which NextEvent queues and gives out one by one. The constructor uses up the first,
 * which must report the opening, so Next starts with what follows it.
 */
#include "support/test_client.h"

#include <stdexcept>

#include <fmt/core.h>

#include "support/sockets.h"

namespace pelmora::test {

using Kind = engine::WebSocketEvent::Kind;

// CardFrame(7) has the ID "7" and empty clan fields. The name holds a star, a percent sign and
// letters beyond ASCII, the first two of which also occur in the frame's prefix. Doubled braces
// stand for single ones in the result.
std::string CardFrame(int playerId, int clanId, int leaderId, int opponentClanId) {
    const auto text = [](int id) { return id == 0 ? "" : std::to_string(id); };
    return fmt::format(R"(p*gpd%{{"Nm":"علی*100%{0}","Em":"p{0}@example.org","ID":"{0}","Lv":3,"Pl":[0,1,2],"PLv":[],)"
                       R"("Ki":1,"Ba":0,"Fi":0,"Av":0,"Avp":[0,0,0,0,0,0,0,0,0,0],"CN":"","CID":"{1}","CLID":"{2}",)"
                       R"("COpp":"{3}"}})",
                       playerId, text(clanId), text(leaderId), text(opponentClanId));
}

TestClient::TestClient(const std::string& url, engine::WebSocketLimits limits) : m_Socket(url, limits) {
    m_Socket.Connect();
    const engine::WebSocketEvent first = NextEvent();
    if (first.kind != Kind::Open) throw std::runtime_error(url + " did not open: " + first.text);
}

std::string TestClient::Next() {
    engine::WebSocketEvent event = NextEvent();
    // Every event that is not a message counts as the end of the connection.
    return event.kind == Kind::Message ? std::move(event.text) : kClosed;
}

engine::WebSocketEvent TestClient::NextEvent() {
    const bool arrived = Eventually([this] {
        // Events beyond the first wait in m_Events for later calls.
        for (engine::WebSocketEvent& event : m_Socket.TakeEvents()) m_Events.push_back(std::move(event));
        return !m_Events.empty();
    });
    if (!arrived) throw std::runtime_error("nothing came over the websocket");
    engine::WebSocketEvent event = std::move(m_Events.front());
    m_Events.pop_front();
    return event;
}

}  // namespace pelmora::test

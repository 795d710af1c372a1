/*
 * Registers peers that ask for it and reports the client count, as a JSON string, to registered
 * ones only.
 */
#include "game/monitor.h"

#include <fmt/core.h>

#include "engine/core/data_file.h"

namespace pelmora::server {
namespace {

std::string TypeOf(std::string_view envelope) {
    try {
        return engine::DataNode::Parse(envelope, "envelope")["t"].Text();
    } catch (const engine::DataError&) {
        // Matches neither type in Received, so a bad envelope is ignored.
        return "";
    }
}

}  // namespace

void Monitor::Received(Peer& peer, std::string_view text) {
    const std::string type = TypeOf(text);
    const std::scoped_lock lock(m_Mutex);
    if (type == "SetAsLogClient") m_Registered.insert(&peer);
    if (type == "ClientsCount" && m_Registered.contains(&peer)) {
        // Counts open peers, with or without a card.
        peer.Send(fmt::format(R"({{"t":"ClientsCount","d":"{}"}})", m_Game.ClientCount()));
    }
}

}  // namespace pelmora::server

/*
 * Sorts what peers send into match relays, cards, match ends and lobby requests. Relays use the
 * peers' links without m_Mutex; the rest holds it alone, as it changes seats, pairings and links.
 * A peer has a null seat until its card is accepted, then a Player until Closed. StartMatch ties
 * two players together, and LeaveMatch unties both sides.
 */
#include "game/game_server.h"

#include "engine/core/log.h"
#include "game/clan_lobby.h"
#include "game/lobby.h"

namespace pelmora::server {

void GameServer::Received(Peer& peer, std::string_view text) {
    const std::optional<engine::TextFrame> frame = engine::ReadFrame(text);
    if (!frame) return;
    // The frames of a match change nothing here but its end.
    if (frame->channel == "g" && frame->code != "eg") return peer.SendToLinked(text);

    const std::scoped_lock lock(m_Mutex);
    Player* player = m_Seats.at(&peer);
    // Until its card is accepted a peer gets nowhere but with "p*gpd"; afterwards another card is
    // ignored.
    if (!player) {
        if (frame->channel == "p" && frame->code == "gpd") TakeCard(peer, frame->payload);
    } else if (frame->channel == "g") {
        EndMatch(*player, text);
    } else if (frame->channel == "n") {
        HandleLobbyRequest(*player, *frame);
    }
}

void GameServer::Closed(Peer& peer) {
    const std::scoped_lock lock(m_Mutex);
    if (Player* player = m_Seats.at(&peer)) {
        if (const Player* opponent = m_Players.At(player->opponent)) opponent->Tell("od");
        // Comes before Remove, so that the opponent's link no longer names this peer when Closed
        // returns and the peer may go.
        LeaveMatch(*player);
        m_Players.Remove(player->seat);
    }
    m_Seats.erase(&peer);
    m_Refused.erase(&peer);
}

void GameServer::TakeCard(Peer& peer, std::string_view json) {
    CardOrReason read = ReadCard(json, m_Catalogue);
    if (!read.card) {
        if (m_Refused.insert(&peer).second) engine::Log("A card is refused: {}", read.reason);
        return;
    }
    Player& player = m_Players.Add(peer, std::move(*read.card));
    // The pointer stays valid while others come and go, as a std::map does not move its entries.
    m_Seats[&peer] = &player;
    player.Tell("vn", m_Version);
}

void GameServer::EndMatch(Player& player, std::string_view text) {
    Player* opponent = m_Players.At(player.opponent);
    if (!opponent) return;
    // Both may now ask the lobby for something new, but the pairing and the links stay until one
    // of them asks or disconnects.
    player.matchDecided = opponent->matchDecided = true;
    opponent->peer->Send(text);
}

void GameServer::HandleLobbyRequest(Player& player, const engine::TextFrame& frame) {
    // Phones repeat their requests, so one may still be on its way when the match starts.
    if (!player.IsFree() && !player.matchDecided) return;
    // Frees the opponent too. For a free player it changes nothing, since no seat equals kNobody.
    LeaveMatch(player);

    if (frame.code == "fm") return lobby::FindMatch(m_Players, player, m_Clock());
    if (frame.code == "fi") return lobby::InviteFriend(m_Players, player, frame.payload, m_Clock());
    if (frame.code == "fai") return lobby::AcceptInvitation(m_Players, player);
    if (frame.code == "scs") return clan_lobby::Enter(player);
    if (frame.code == "fc") return clan_lobby::FindClan(m_Players, player);
    if (frame.code == "ci") return clan_lobby::InviteClan(m_Players, player);
    if (frame.code == "cai") return clan_lobby::AcceptInvitation(m_Players, player);
    if (frame.code == "ccm") return clan_lobby::FindMatch(m_Players, player, frame.payload);
}

void GameServer::LeaveMatch(Player& player) {
    if (Player* opponent = m_Players.At(player.opponent)) {
        opponent->opponent = kNobody;
        opponent->peer->Link(nullptr);
    }
    player.opponent = kNobody;
    player.peer->Link(nullptr);
}

}  // namespace pelmora::server

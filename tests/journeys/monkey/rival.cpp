/*
 * Plays a second client on the game server, one step at a time. A step connects if need be,
 * handles the events that have come in, then mostly sends one random frame that suits the lobby or
 * the match. What Hear learns from the server decides which frames AnyFrame may pick.
 */
#include "journeys/monkey/rival.h"

#include "data/player_data.h"
#include "engine/core/parse.h"
#include "journeys/monkey/hands.h"
#include "support/clan_rows.h"
#include "support/test_client.h"

namespace pelmora::test {
namespace {

constexpr int kStepsPerConnection = 60;
constexpr std::array kMatchFrames{"g*sc%0",   "g*sc%1",   "g*pow%0",    "g*pow%1", "g*pow%2", "g*pow%3", "g*pow%4",
                                  "g*gb%0x1", "g*gb%1x2", "g*gb%-1x-1", "g*eg%0",  "g*eg%1",  "g*eg%2"};

}  // namespace

void Rival::Step() {
    // Besides replacing a closed socket, about one step in 60 hangs up and starts over, even in a
    // match.
    if (!m_Socket || m_Socket->State() == WebSocketState::Closed || m_Random.Int(0, kStepsPerConnection) == 0) {
        m_Trail.Note("    connects anew");
        m_Socket.emplace(m_Services.GameServerUrl()).Connect();
        m_InClanLobby = m_ClanId != 0 && m_Random.Int(0, 2);
        m_InMatch = false;
    }
    for (const WebSocketEvent& event : m_Socket->TakeEvents()) Hear(event);
    // In a match four steps of five send nothing.
    if (m_InMatch && m_Random.Int(0, 5)) return;
    const std::string frame = AnyFrame();
    m_Trail.Note("    " + frame);
    m_Socket->Send(frame);
}

void Rival::Hear(const WebSocketEvent& event) {
    const std::string& frame = event.text;
    // The card goes out as soon as the socket opens, and carries the ids that FoundClans has set.
    if (event.kind == WebSocketEvent::Kind::Open) m_Socket->Send(CardFrame(m_Id, m_ClanId, m_Id, m_OpponentClanId));
    if (frame.starts_with("n*sm") || frame.starts_with("n*scm")) m_InMatch = true;
    if (frame.starts_with("n*od")) m_InMatch = false;
    // The number is whatever follows the first dot; a text that is no number throws.
    if (frame.starts_with("n*cfi")) m_OpponentClanId = ParseInt(frame.substr(frame.find('.') + 1)).value();
    if (frame.starts_with("g*") && m_Random.Int(0, 2)) m_Socket->Send(frame);
}

std::string Rival::AnyFrame() {
    if (m_InMatch) return AnyOf(kMatchFrames, m_Random);
    const std::string player = std::to_string(Shared<PlayerData>().m_UserID);
    // The invitation by id stands twice among the plain requests below, which gives it half of the
    // draws.
    const std::array<std::string, 4> clanRequests{"n*fc", "n*ci", "n*cai", "n*ccm%" + player};
    const std::array<std::string, 4> requests{"n*fm", "n*fai", "n*fi%" + player, "n*fi%" + player};
    return AnyOf(m_InClanLobby ? clanRequests : requests, m_Random);
}

void Rival::FoundClans() {
    Connection& sql = m_Services.Sql();
    const auto found = [&](int leader) {
        const int member = AddAccount(sql, "member");
        return AddClan(sql, fmt::format("Clan {}", member), {leader, member});
    };
    m_Id = AddAccount(sql, "rival");
    m_ClanId = found(m_Id);
    m_OpponentClanId = 0;
    // Dropped so that the next step connects anew and its card shows the new account and clan.
    m_Socket.reset();

    const int player = Shared<PlayerData>().m_UserID;
    // Only a player who is in the table with m_RozedeID at 0 gets a clan, so repeated calls do not
    // give him several.
    if (sql.Scalar("SELECT COUNT(*) FROM base WHERE m_ID = @id AND m_RozedeID = 0", {{"@id", player}}) > 0)
        found(player);
}

}  // namespace pelmora::test

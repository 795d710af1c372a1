#include "game/lobby.h"

#include "engine/core/parse.h"

namespace pelmora::server::lobby {
namespace {

/// A searching phone asks every second and says nothing when it stops.
constexpr std::chrono::milliseconds kSearchLasts{1500};

}  // namespace

void FindMatch(Players& players, Player& player, Time now) {
    Player* waiting =
        players.First([&](const Player& other) { return &other != &player && now < other.plans.searchingUntil; });
    if (waiting) return StartMatch(*waiting, player, "fom", "sm");
    player.plans.searchingUntil = now + kSearchLasts;
}

void InviteFriend(Players& players, Player& player, std::string_view friendId) {
    const int id = engine::ParseInt(friendId).value_or(0);
    Player* invited = players.First([&](const Player& other) {
        return id > 0 && other.card.playerId == id && &other != &player && other.IsFree() && !other.plans.inClanLobby;
    });
    if (!invited) return player.Tell("fnf");

    player.plans.invitedFriend = invited->seat;
    invited->plans.invitedBy = player.seat;
    invited->Tell("fi", player.card.name);
}

void AcceptInvitation(Players& players, Player& player) {
    Player* inviter = players.At(player.plans.invitedBy);
    if (!inviter || inviter->plans.invitedFriend != player.seat) return player.Tell("fnf");
    StartMatch(*inviter, player, "fom", "sm");
}

}  // namespace pelmora::server::lobby

#include "game/lobby.h"

#include "engine/core/parse.h"

namespace pelmora::server::lobby {
namespace {

/// A searching phone asks every second, gives up a second after its last request and says nothing when it stops.
/// More than half a second keeps two searchers from missing each other; less than a second, with time left for
/// the way there and back, keeps a pairing from reaching a phone that has given up and would pay for a match
/// whose opponent has already gone.
constexpr std::chrono::milliseconds kSearchLasts{600};
/// A phone invites once each time its player asks: a few at once, to mend a typing error, but more would flood the
/// invited player.
constexpr std::chrono::seconds kBetweenInvitations{1};
constexpr int kInvitationsAtOnce = 3;

}  // namespace

void FindMatch(Players& players, Player& player, Time now) {
    Player* waiting =
        players.First([&](const Player& other) { return &other != &player && now < other.plans.searchingUntil; });
    if (waiting) return StartMatch(*waiting, player, "fom", "sm");
    player.plans.searchingUntil = now + kSearchLasts;
}

void InviteFriend(Players& players, Player& player, std::string_view friendId, Time now) {
    const Time credit = std::max(player.invitationCredit, now - kInvitationsAtOnce * kBetweenInvitations);
    if (credit + kBetweenInvitations > now) return;
    player.invitationCredit = credit + kBetweenInvitations;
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

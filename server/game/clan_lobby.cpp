/*
 * Brings two clans into a fight and then their members into matches. A leader searches, invites
 * the leader found, and the other accepts; the seats noted in the players' plans link these steps.
 * Everything may have changed between two messages, so each step checks both leaders again. Once a
 * fight is announced, the clans' cards name each other, which bars them from further fights and
 * lets FindMatch pair their members.
 */
#include "game/clan_lobby.h"

#include <fmt/core.h>

#include "engine/core/parse.h"

namespace pelmora::server::clan_lobby {
namespace {

// Takes null, so the result of a lookup by seat can be passed straight in. Ids of 0 are ruled out
// first, or a player without an id would pass for the leader of a clan without one.
bool CanStartFight(const Player* player) {
    if (!player || !player->plans.inClanLobby) return false;
    const Card& card = player->card;
    return card.clanId != 0 && card.playerId != 0 && card.playerId == card.leaderId && card.opponentClanId == 0;
}

// Both cards must name the other's clan. Without the checks for 0, two players with no clan and no
// opponent would count as being at war.
bool AreAtWar(const Card& one, const Card& other) {
    return one.clanId != 0 && other.clanId != 0 && one.opponentClanId == other.clanId &&
           other.opponentClanId == one.clanId;
}

/// No card is sent again after the pairing, so the opponent is noted in the ones that are here.
void AnnounceFight(Players& players, int clanId, int side, int opponentClanId) {
    // Members outside the lobby have their card changed too, though they are told nothing, so they
    // can be matched once they enter.
    for (auto& [seat, member] : players.All()) {
        if (member.card.clanId != clanId) continue;
        member.card.opponentClanId = opponentClanId;
        if (member.plans.inClanLobby) member.Tell("cfi", fmt::format("{}.{}", side, opponentClanId));
    }
}

// If clan 7 invited clan 9, members of 7 in the lobby are told "0.9" and those of 9 "1.7".
void StartFight(Players& players, const Player& inviter, const Player& invited) {
    AnnounceFight(players, inviter.card.clanId, 0, invited.card.clanId);
    AnnounceFight(players, invited.card.clanId, 1, inviter.card.clanId);
}

}  // namespace

void Enter(Player& player) {
    player.plans.inClanLobby = true;
}

void FindClan(Players& players, Player& leader) {
    Enter(leader);
    if (!CanStartFight(&leader)) return;

    // Searching again offers the next clan, so one that does not answer keeps nobody from the rest.
    const auto isRival = [&](const Player& other) {
        return CanStartFight(&other) && other.card.clanId != leader.card.clanId;
    };
    const Player* rival = players.First(isRival, leader.plans.foundLeader);
    // Nobody was found beyond the last leader offered, so the search starts over and may offer the
    // same clan again.
    if (!rival) rival = players.First(isRival);
    if (!rival) return;
    leader.plans.foundLeader = rival->seat;
    leader.Tell("foc", std::to_string(rival->card.clanId));
}

void InviteClan(Players& players, Player& leader) {
    // The leader found earlier may be gone or have an opponent by now.
    Player* rival = players.At(leader.plans.foundLeader);
    if (!CanStartFight(&leader) || !CanStartFight(rival)) return;
    // A phone that has invited ignores invitations, so two that invite each other would wait for ever.
    if (rival->plans.invitedLeader == leader.seat) return StartFight(players, *rival, leader);

    leader.plans.invitedLeader = rival->seat;
    // A later invitation from another clan overwrites this, so an acceptance answers the latest
    // one.
    rival->plans.invitingLeader = leader.seat;
    rival->Tell("ci", std::to_string(leader.card.clanId));
}

void AcceptInvitation(Players& players, Player& leader) {
    const Player* inviter = players.At(leader.plans.invitingLeader);
    // The inviter must still be waiting for this very leader: if it has invited another since, the
    // acceptance has no effect.
    if (!CanStartFight(&leader) || !CanStartFight(inviter) || inviter->plans.invitedLeader != leader.seat) return;
    StartFight(players, *inviter, leader);
}

void FindMatch(Players& players, Player& player, std::string_view opponentId) {
    Enter(player);
    // Text that is no number leaves this empty, which equals no player's id, so nobody is found.
    const std::optional<int> id = engine::ParseInt(opponentId);
    Player* opponent = players.First([&](const Player& other) {
        return other.card.playerId == id && &other != &player && other.plans.inClanLobby &&
               AreAtWar(player.card, other.card);
    });
    // With no opponent here yet, the player simply stays in the lobby, where the opponent's own
    // search can find them.
    if (opponent) StartMatch(player, *opponent, "focm", "scm");
}

}  // namespace pelmora::server::clan_lobby

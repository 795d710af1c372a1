#pragma once

#include <optional>

#include "web/script.h"

/// A fight runs until every member has played every opponent, or for a day. It then stays with each of its clans until
/// the members have collected their rewards. Every change is one transaction that first locks what it decides by.
namespace pelmora::server::fights {

struct Fight {
    int id;
    int clans[2];   ///< by fight side
    int points[2];  ///< likewise
    int matchesLeft;
    int halfHours;
    bool ended;
};

/// Returns the fight's id; that of the running one if these two clans are at war already.
int Start(Connection& database, int firstClan, int secondClan);

/// Ends the fight first if its time is up.
Fight Read(Connection& database, int fightId);

/// As Read, for a member of the clan; nothing for one who joined after it began.
std::optional<Fight> ShowTo(Connection& database, int fightId, int clanId, int playerId);

void AddMatch(Connection& database, int fightId, int firstPoints, int secondPoints);

/// The request does not say who collects, so it counts for any one member who has been shown the end. A repeated
/// request therefore cannot use up the reward of a member who is still to come.
void CollectReward(Connection& database, int clanId);

/// Ends the clan's fight as it stands and frees the clan for the next.
void Abandon(Connection& database, int clanId);

/// Ends the fights whose time is up, and frees the clans that have waited a day for their last members to collect.
void Tidy(Connection& database);

}  // namespace pelmora::server::fights

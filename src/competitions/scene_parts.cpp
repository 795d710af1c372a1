/*
 * Links a match to the competitions: it asks for the two Asia cup kits through callbacks, and its
 * result goes to the competition found for the current match mode, or nowhere if there is none.
 */
#include "competitions/scene_parts.h"

#include "competitions/rules/league_collection.h"
#include "match/soccer_game_control.h"

namespace pelmora {
namespace {

void HandOver(MatchScores scores) {
    LeagueControl* competition = Shared<LeagueCollection>().Find(Shared<GameplayData>().m_MatchMode);
    if (competition) competition->TakeResult(scores);
}

}  // namespace

void ConnectCompetitions(SoccerGameControl& match) {
    const LeagueControl& asia = Shared<LeagueCollection>().m_Asia_OfflineCup;
    // The callbacks read the pairing when they are called, not now.
    match.m_AsiaCupKit = [&asia]() -> const item::Kit& { return asia.KitOf(asia.m_TeamData1); };
    match.m_AsiaCupRivalKit = [&asia]() -> const item::Kit& { return asia.KitOf(asia.m_TeamData2); };
    match.m_OnCompetitionResult.Subscribe({match, &HandOver});
}

}  // namespace pelmora

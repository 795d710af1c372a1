/*
 * Runs a league of six in which the player meets the other five in turn while the rest of the week
 * is simulated. m_Teams1 stays in the order in which CreateLeague fills it, so the next opponent
 * is the entry at m_Level + 1. The standings are read from m_TeamsSorted, which has to be sorted
 * again after a booking.
 */
#include "competitions/rules/round_robin_league.h"

#include "engine/core/random.h"

namespace pelmora {
namespace {

constexpr int kWinPoints = 2, kDrawPoints = 1, kMostSimulatedGoals = 2;

// Goals conceded decide the outcome but are not kept: 2-1 gives one side 2 points, a win and 2
// goals, the other a loss and 1 goal.
void Book(LeagueTeamData& team, int scored, int conceded) {
    team.m_Goals += scored;
    if (scored > conceded) {
        team.m_Score += kWinPoints;
        ++team.m_Wins;
    } else if (scored == conceded) {
        team.m_Score += kDrawPoints;
    } else {
        ++team.m_Loses;
    }
}

void BookMatch(LeagueTeamData& first, LeagueTeamData& second, MatchScores scores) {
    Book(first, scores[0], scores[1]);
    Book(second, scores[1], scores[0]);
}

int SimulatedGoals() {
    return RandomInt(0, kMostSimulatedGoals + 1);
}

}  // namespace

RoundRobinLeague::RoundRobinLeague(MatchModes type, std::string title, std::string logo,
                                   const std::array<int, kTeamCount>& kits)
    : LeagueControl(type, std::move(title), std::move(logo)) {
    m_TableOnly = true;
    m_InitTeamCount = kTeamCount;
    m_MainTeams.assign(kits.begin(), kits.end());
}

void RoundRobinLeague::CreateLeague() {
    LeagueControl::CreateLeague();
    m_Teams1.push_back({.m_TeamNum = m_PlayerTeamID, .m_PlayerTeam = true});
    for (int team = 0; team < kTeamCount; ++team) {
        if (team != m_PlayerTeamID) m_Teams1.push_back({.m_TeamNum = team});
    }
    m_TeamsSorted = m_Teams1;
}

void RoundRobinLeague::CalculateNextMatch() {
    // After the fifth match m_Level is 5 and there is no entry 6, so the last pairing stays.
    if (m_Level >= RoundCount()) return;
    m_TeamData1 = m_Teams1.at(0);
    m_TeamData2 = m_Teams1.at(m_Level + 1);
}

void RoundRobinLeague::HandleMatchEnd(MatchScores scores) {
    const int opponent = m_Level + 1;
    BookMatch(m_Teams1.at(0), m_Teams1.at(opponent), scores);

    // Pairs up the four sides left over: in week 2 the opponent is entry 2, so 1 meets 3 and 4
    // meets 5.
    LeagueTeamData* waiting = nullptr;
    for (int entry = 1; entry < kTeamCount; ++entry) {
        if (entry == opponent) continue;
        if (waiting) BookMatch(*waiting, m_Teams1[entry], {SimulatedGoals(), SimulatedGoals()});
        waiting = waiting ? nullptr : &m_Teams1[entry];
    }
    SortTeams();
    ++m_Level;
    // IsWon needs both the new order and the new m_Level, so this comes last.
    m_PlayerEliminated = m_Level == RoundCount() && !IsWon();
}

bool RoundRobinLeague::RestoreRun() {
    if (m_PlayerTeamInList != 0 || !InList(m_PlayerTeamID, m_MainTeams) || !AreValidTeams(m_Teams1)) return false;
    // Set before the sort, because IsWon looks for the flag in the sorted table.
    m_Teams1.front().m_PlayerTeam = true;
    SortTeams();
    m_PlayerEliminated = m_Level == RoundCount() && !IsWon();
    return true;
}

}  // namespace pelmora

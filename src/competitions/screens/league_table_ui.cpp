/*
 * Shows a league's sorted table and fields real clubs for its matches. Both sides of a match get
 * their footballers from the kit's default players: the player's club is written into his own
 * stored squad, the opponent's goes into a fresh one.
 */
#include "competitions/screens/league_table_ui.h"

#include <algorithm>

#include "menus/squad/wear_kit.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

/// A place that the kit names nobody for stays as it is in `squad`.
SquadNumbers WithDefaultPlayers(int kit, SquadNumbers squad) {
    const std::vector<int>& players = Shared<Contents>().m_Kits.at(kit).m_DefaultPlayers;
    // Copies no more than the shorter of the two holds, so a kit may name too few or too many
    // players.
    std::copy_n(players.begin(), std::min(players.size(), squad.size()), squad.begin());
    return squad;
}

}  // namespace

void TakeOverClub(const RoundRobinLeague& league) {
    const int kit = league.KitNumberOf(league.m_PlayerTeamID);
    SquadNumbers& squad = Shared<DataStorage>().m_PlayersNumber;
    // The old squad goes in as a copy and fills the places that the kit leaves open.
    squad = WithDefaultPlayers(kit, squad);
    WearKit(kit);
}

void LeagueTableUI::ShowStandings() {
    for (int place = 0; place < std::ssize(m_TableRows); ++place) {
        // Rows stand for places, not for sides, so the sorted table needs an entry for each row.
        const LeagueTeamData& team = m_LeagueControl.m_TeamsSorted.at(place);
        const item::Kit& kit = m_LeagueControl.KitOf(team);
        LeagueTableRow& row = *m_TableRows[place];
        row.m_TeamIcon->picture = kit.m_Icon;
        row.m_TeamName->SetText(TitleOf(kit));
        row.m_TeamScore->SetNumber(team.m_Score);
        row.m_TeamWins->SetNumber(team.m_Wins);
        row.m_TeamGoals->SetNumber(team.m_Goals);
        if (team.m_PlayerTeam) row.m_RowBackImage->picture = row.m_PlayerRowBack;
    }
    // m_Level equals the rounds played: at 2 the first two marks are lit. The layout has to have
    // made a mark for each round, or at() throws.
    for (int round = 0; round < m_LeagueControl.m_Level; ++round) m_RoundMarks.at(round)->color = kWhite;
    m_Celebration->SetActive(m_LeagueControl.IsWon());
}

std::string LeagueTableUI::DescribeLoss() const {
    const LeagueTeams& table = m_LeagueControl.m_TeamsSorted;
    // Turns the index into a place: the player at index 2 came 3rd.
    return Localize("league.lost", std::ranges::find(table, true, &LeagueTeamData::m_PlayerTeam) - table.begin() + 1);
}

void LeagueTableUI::FieldOwnSide() {
    TakeOverClub(m_LeagueControl);
}

ComputerSide LeagueTableUI::NextOpponent() const {
    const int kit = m_LeagueControl.KitNumberOf(m_LeagueControl.m_TeamData2.m_TeamNum);
    // Starts from an empty squad, so the player's own footballers cannot slip into the opponent's
    // open places.
    return {kit, WithDefaultPlayers(kit, {})};
}

}  // namespace pelmora

/*
 * Lays out a league's page inside the common frame: the emblem with its round marks on the left,
 * the table on the right. Headings and rows are separate widgets, so their columns line up only
 * through the shared widths, padding and order of calls. Rows are built blank, one for each place,
 * and LeagueTableUI fills them from the sorted table.
 */
#include "competitions/screens/league_table_ui.h"
#include "engine/render/particle_emitter.h"

namespace pelmora {
namespace {

constexpr float kFigureWidth = 140, kRowPadding = 20;
constexpr Color kUnplayed = Color::Hex(0x44508c);

void AddEmblem(LeagueTableUI& ui, Widget standings) {
    const LeagueControl& league = ui.Competition();
    const Widget side = standings.Column(18).Width(440).SlideIn(-400, 0);
    const Widget emblem = side.Stack();
    emblem.Rays(680);
    emblem.Icon(league.m_LeagueLogo, 360).Float();
    // Overhangs the emblem's lower corner through negative margins, and is shown for a won league.
    const Widget celebration = emblem.Icon("competitions/trophy", 220).Overlay().At(Anchor::BottomEnd);
    AddParticles(celebration.Margin(0, 0, -40, -10).PopIn().Owner(), "glitter");
    ui.m_Celebration = celebration;

    const Widget rounds = side.Panel(Surface::Pill).AsRow(10).Height(76).Padding(26, 0, 26, 4);
    // ShowStandings lights these by round number, so their count has to follow RoundCount, which
    // is 5 for six sides.
    for (int round = 0; round < league.RoundCount(); ++round) {
        ui.m_RoundMarks.push_back(rounds.Icon("icons/ball", 50).Tint(kUnplayed));
    }
}

void AddHeadings(Widget table) {
    const Widget headings = table.Row().Size(kFill, 44).Padding(kRowPadding, 0);
    // The 160 matches what precedes the name in a row: 60 for the rank, then 16 + 66 + 18 for the
    // crest and its margins.
    headings.Caption("league.team").Width(kFill).TextAtStart().Margin(160, 0, 0, 0).Tint(theme::kMuted);
    // Same order as the figures in AddRow; a column moved in one place has to move in the other.
    for (const char* textId : {"league.wins", "league.goals", "league.points"}) {
        headings.Caption(textId).Width(kFigureWidth).Tint(theme::kMuted);
    }
}

LeagueTableRow& AddRow(Widget table, int place) {
    const Widget card = table.Panel(Surface::Card).Size(kFill, 78).AsRow().Padding(kRowPadding, 0, kRowPadding, 4);
    auto& row = card.Add<LeagueTableRow>();
    // The card is its own background picture, which ShowStandings swaps for m_PlayerRowBack on the
    // player's row.
    row.m_RowBackImage = card;
    row.m_PlayerRowBack = PictureOf(Surface::ChosenCard);
    const Widget rank = card.Stack().Width(60);
    // The leader gets a trophy instead of a number; place 1 is the second row and reads 2.
    if (place == 0) {
        rank.Icon("icons/trophy", 52);
    } else {
        rank.Title("", 36).Says(std::to_string(place + 1));
    }
    row.m_TeamIcon = card.Icon("", 66).Margin(16, 0, 18, 0);
    row.m_TeamName = card.Title("", 36).Width(kFill).TextAtStart();
    row.m_TeamWins = card.Title("", 36).Width(kFigureWidth);
    row.m_TeamGoals = card.Title("", 36).Width(kFigureWidth);
    row.m_TeamScore = card.Title("", 46).Width(kFigureWidth).Tint(theme::kGold);
    return row;
}

}  // namespace

void BuildLeagueTable(LeagueTableUI& ui) {
    const Widget standings = BuildCompetitionPage(ui).AsRow(20);
    AddEmblem(ui, standings);
    // Height is tight: headings of 44, six rows of 78, six gaps of 5 and 18 of padding take 560 of
    // the 570 that the page gives.
    const Widget table = standings.Panel(Surface::Well).Fill().AsColumn(5).Padding(14, 6, 14, 12).PopIn();
    AddHeadings(table);
    for (int place = 0; place < std::ssize(ui.m_TableRows); ++place) ui.m_TableRows[place] = AddRow(table, place);
}

}  // namespace pelmora
